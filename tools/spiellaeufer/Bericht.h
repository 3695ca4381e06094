#pragma once

// The lines the runner prints about the game: a week's line, a line per player, the medal.

#include <string>

class CMap;
class CSimulation;

// "Woche N <date> Schritt S | <player>: <money> ... | Urlauber N | Gebaeude N"
std::string wochenZeile(CSimulation & simulation);
// Fields whose road holds water: the deep sea floods open footpath tubes; elsewhere none.
int felderUnterWasser(const CMap & map);
int urlauberInHotels();
// One line per player: what a player reads off his resort at the end of a week.
std::string spielerZeilen();
// The best category the game has announced as won; the daily check decides, as in the game.
std::string medaille();
