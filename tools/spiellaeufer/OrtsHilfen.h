#pragma once

#include "foundation/CKoordinate.h"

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

// The finished building whose anchor is that field, or null (also for a site).
IGebaeude * fertigesGebaeude(CSimulation & simulation, const CKoordinate & feld);

// The local player's builders who hold no site and no demolition site and are not dismissed.
std::vector<CBauarbeiter *> freieBauarbeiter(CSimulation & simulation);
