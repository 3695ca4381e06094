#pragma once

#include "simulation/NorveltAPI.h"

// Whether the running game is played together with people at other machines right now.
//
// The scenario's kind ("TypMultiPlayer") names the maps and rules a game was made for; it stays with
// the game, in its save too, and ranks its players. What a player may do at his own machine (save,
// load, change the speed, pause) depends on something else: whether anybody else plays along at
// this moment. A network game whose last other human left or was taken out is a game of this
// machine alone, and a saved network game loads as one. Every such rule asks here, not the
// scenario's kind.
class NORVELT_API CNetzwerkSpielStand
{
public:
  // True while the installed command broker plays in step with at least one other human.
  static bool istNetzwerkSpiel();
  // The dictionary key of why the running game cannot be saved now, or null when it can.
  static const char * warumNichtGespeichertWird();
};
