#pragma once

#include "foundation/ATakt.h"
#include "foundation/CEreignisVerbindung0.h"
#include "foundation/CTaktgeber.h"
#include "simulation/NorveltAPI.h"

#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

// The simulation clock: stepped once per simulation step, never while the game is paused. Besides
// the wheels per period it has the path system's tick source, which fires in every step before any
// other connection, so that the path system has moved and planned before anyone looks at the map.
// While it exists it is the clock of every ASimulationsTaktKlient.
//
// The end points of the path networks (sources and sinks) fire right after the path system's own
// handlers, in the order of a rank made of what the save holds (building, node, factory), never in
// the order they subscribed: a game read from a save makes them in another order than the game that
// was saved, and which sink takes a guest first decides what happens next.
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

  // Building number, own node number (0: none), factory name, 1 for a sink: smaller fires first.
  using TEndpunktRang = std::tuple<std::uint32_t, std::uint32_t, std::string, int>;
  // Fires from the next step on; asked for its rank whenever the set of end points has changed, so
  // references read after the subscription count. Subscribed from an end point's handler, it joins
  // once the pass has ended.
  void anmeldenEndpunkt(CEreignisVerbindung0 * verbindung, std::function<TEndpunktRang()> rang);
  // At once, also during the pass.
  void abmeldenEndpunkt(CEreignisVerbindung0 * verbindung);

  CTaktgeber & getWegeSystemTaktgeber() { return mWegeSystemTakt; }
  // Over every wheel and the path system's source; a connection on two wheels counts twice.
  int getAnzahlVerbindungenZuTakten();

private:
  struct SEndpunkt
  {
    CEreignisVerbindung0 * mpVerbindung;
    std::function<TEndpunktRang()> mRang;
    std::uint64_t mNummer; // subscription order, the last tie-breaker
  };
  void feuereEndpunkte();

  CTaktgeber mWegeSystemTakt;
  std::vector<SEndpunkt> mEndpunkte;
  std::vector<SEndpunkt> mNeueEndpunkte; // subscribed during the pass
  std::uint64_t mNaechsteNummer = 0;
  bool mEndpunkteSortiert = true;
  bool mFeuertEndpunkte = false;
};
