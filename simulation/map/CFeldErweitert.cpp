/*
 * Takes a snapshot of the field under a map iterator, together with its position and corner
 * values, and answers questions about it without going back to the map. Highest and lowest corner
 * are searched on each call.
 */
#include "simulation/map/CFeldErweitert.h"

#include "simulation/buildings/CNullGebaeude.h"
#include "simulation/map/CMapIterator.h"

#include <algorithm>

// Both lists must keep the order left, right, top, bottom, because the getters index them with
// mcLinks (0) to mcUnten (3).
CFeldErweitert::CFeldErweitert(const CMapIterator & iterator)
  : CFeld(*iterator.getElement()), mKoordinate(iterator.getAbsoluteSpalte(), iterator.getAbsoluteZeile()),
    mWasserSpiegelEcken{static_cast<std::uint8_t>(iterator.getWasserSpiegelLinks()),
                        static_cast<std::uint8_t>(iterator.getWasserSpiegelRechts()),
                        static_cast<std::uint8_t>(iterator.getWasserSpiegelOben()),
                        static_cast<std::uint8_t>(iterator.getWasserSpiegelUnten())},
    mHoeheEcken{static_cast<std::uint8_t>(iterator.getHoeheLinks()), static_cast<std::uint8_t>(iterator.getHoeheRechts()),
                static_cast<std::uint8_t>(iterator.getHoeheOben()), static_cast<std::uint8_t>(iterator.getHoeheUnten())}
{
}

bool CFeldErweitert::hatKeinGebaeude() const { return &getGebaeude() == &CNullGebaeude::getExemplar(); }

CFeldErweitert::CFeldErweitert() : mKoordinate(0, 0) {}

std::uint8_t CFeldErweitert::getMaxHoehe() const { return *std::max_element(mHoeheEcken.begin(), mHoeheEcken.end()); }

std::uint8_t CFeldErweitert::getMinHoehe() const { return *std::min_element(mHoeheEcken.begin(), mHoeheEcken.end()); }
