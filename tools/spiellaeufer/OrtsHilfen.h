#pragma once

#include "foundation/CKoordinate.h"

#include <cstddef>
#include <random>
#include <vector>

class CBauarbeiter;
class CMap;
class CSimulation;
class IGebaeude;

// What the runner's drawn resorts need to know of the map and the builders. Where guests can walk the
// runner asks the game's own answer (CUrlauber::getGaesteNetz and the questions beside it), so that
// its word and the game's come from the same code.

// Every field of the map: rows, and in each the columns of its parity.
std::vector<CKoordinate> alleFelder(const CMap & map);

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
