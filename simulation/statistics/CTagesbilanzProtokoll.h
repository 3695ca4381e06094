#pragma once

#include "foundation/CEreignisBehandler0.h"
#include "simulation/NorveltAPI.h"

#include <memory>

// A network game keeps no save, so at the start of each of its days the log takes what a player
// would read in the statistics of every player: "Tagesbilanz Tag <days played>: <name> | Kontostand
// <balance> | Einnahmen <income of the whole game> | Gaeste <guests checked in now> | Buchungen
// <bookings in all>", in the order of the player list. Every machine steps the same game, so the
// lines agree from window to window; a game of this machine alone keeps quiet. One per program; it
// listens to the game calendar, which announces days only while a game steps.
class NORVELT_API CTagesbilanzProtokoll
{
public:
  CTagesbilanzProtokoll();
  CTagesbilanzProtokoll(const CTagesbilanzProtokoll &) = delete;
  CTagesbilanzProtokoll & operator=(const CTagesbilanzProtokoll &) = delete;
  ~CTagesbilanzProtokoll();

  // The lines of the day begun now, whether or not the game is played with others.
  static void protokolliere();

private:
  void wennNeuerTag();

  std::unique_ptr<CEreignisBehandler0<CTagesbilanzProtokoll>> mpTagBehandler;
};
