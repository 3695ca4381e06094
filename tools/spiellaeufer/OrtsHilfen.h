#pragma once

#include "foundation/CKoordinate.h"

#include <cstddef>
#include <random>
#include <set>
#include <vector>

class CBauarbeiter;
class CMap;
class CMobilTyp;
class CSimulation;
class CWegeKnoten;
class IGebaeude;

// What the runner's drawn resorts need to know of the map, the builders and the guests' footpaths.
// The footpaths are worked out by the guests' own rules and apart from the game's answers, so that a
// test can hold those answers against them.

// Every field of the map: rows, and in each the columns of its parity.
std::vector<CKoordinate> alleFelder(const CMap & map);

// The path nodes a guest of the type can walk to from `start`: over rails his type may use, not
// through flooded ones, through information offices but into no other building (whose node is
// reached, and the walk ends there).
std::set<const CWegeKnoten *> gastErreichbareKnoten(const CMobilTyp & gast, const CWegeKnoten & start);

// Whether a guest of the type could walk from the building `von` into the building `nach` by those rules.
bool gehbar(const CMobilTyp & gast, const IGebaeude & von, const IGebaeude & nach);

// The building whose anchor is that field, a site too, or null.
IGebaeude * gebaeudeAuf(CSimulation & simulation, const CKoordinate & feld);
// The finished building whose anchor is that field, or null (also for a site).
IGebaeude * fertigesGebaeude(CSimulation & simulation, const CKoordinate & feld);

// The local player's builders who hold no site and no demolition site and are not dismissed.
std::vector<CBauarbeiter *> freieBauarbeiter(CSimulation & simulation);

// A number drawn evenly from 0 to anzahl - 1 (0 when anzahl is 0).
inline std::size_t zieheAus(std::mt19937 & zufall, std::size_t anzahl)
{
  return anzahl == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, anzahl - 1)(zufall);
}
