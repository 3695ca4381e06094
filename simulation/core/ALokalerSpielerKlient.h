#pragma once

#include "foundation/CEreignis0.h"
#include "foundation/CEreignisVerbindung0.h"
#include "simulation/NorveltAPI.h"

class CLokalerSpieler;

// Service access to the player sitting at this machine. Whoever keeps a reference to the local
// player listens to lokalerSpielerWirdZerstoert, which fires before the player goes away.
class NORVELT_API ALokalerSpielerKlient
{
public:
  ALokalerSpielerKlient(const ALokalerSpielerKlient &) = default;
  ALokalerSpielerKlient & operator=(const ALokalerSpielerKlient &) { return *this; }
  virtual ~ALokalerSpielerKlient() = default;

  // A new local player replaces the one there is, which the list of all players destroys, except
  // in the editor; null announces that the local player goes away. Then the pointer is taken. The
  // pointer never owns the player.
  static void setLokalerSpieler(CLokalerSpieler * spieler);
  // Destroys the local player through the list of all players; one owned elsewhere is only let go.
  static void loescheLokalenSpieler();
  static CLokalerSpieler & getLokalerSpieler() { return *mpLokalerSpieler; }
  static bool existiertLokalerSpieler() { return mpLokalerSpieler != nullptr; }

protected:
  ALokalerSpielerKlient() = default;


  static void anmeldenAnLokalerSpielerWirdZerstoert(CEreignisVerbindung0 * verbindung);
  static void abmeldenVonLokalerSpielerWirdZerstoert(CEreignisVerbindung0 * verbindung);

  // The class-wide event, created on first use.
  static CEreignis0 & lokalerSpielerWirdZerstoert();

private:
  static CLokalerSpieler * mpLokalerSpieler;
};
