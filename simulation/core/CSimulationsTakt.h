#pragma once

#include "foundation/ATakt.h"
#include "foundation/CEreignisVerbindung0.h"
#include "foundation/CTaktgeber.h"
#include "simulation/NorveltAPI.h"

// The simulation clock: stepped once per simulation step, never while the game is paused. Besides
// the wheels per period it has the path system's tick source, which fires in every step before any
// other connection, so that the path system has moved and planned before anyone looks at the map.
// While it exists it is the clock of every ASimulationsTaktKlient.
class NORVELT_API CSimulationsTakt : public ATakt
{
public:
  CSimulationsTakt();
  ~CSimulationsTakt() override;
  // Its wheels own their connections' slots; a copy would share or lose them.
  CSimulationsTakt(const CSimulationsTakt &) = delete;
  CSimulationsTakt & operator=(const CSimulationsTakt &) = delete;

  // Nothing while stopped; else the path system's source, then the wheels in ascending period.
  void schritt() override;

  // Fires from the next step on, in every step.
  void anmeldenAnWegeSystemTakt(CEreignisVerbindung0 * verbindung);
  // Joins once the source has finished its current (or else its next) firing.
  void anmeldenAnWegeSystemTaktVerspaetet(CEreignisVerbindung0 * verbindung);
  // At once, also while the source is firing.
  void abmeldenVonWegeSystemTakt(CEreignisVerbindung0 * verbindung);

  CTaktgeber & getWegeSystemTaktgeber() { return mWegeSystemTakt; }
  // Over every wheel and the path system's source; a connection on two wheels counts twice.
  int getAnzahlVerbindungenZuTakten();

private:
  CTaktgeber mWegeSystemTakt;
};
