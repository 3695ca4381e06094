/*
 * Walks a map field by field and answers questions about the field under the position, fetching
 * fields, heights and water levels from the map at each call. The walk visits coordinates whose
 * column and row add up to an even number; the corners lie one step left, right, above and below,
 * where the sum is odd. Heights belong to the corners, so slopes, water, the centre height and the
 * height at a point are all derived from those four values. Weiter leaves the position off the map
 * after the last field, which is what istFertig tests.
 */
#include "simulation/map/CMapIterator.h"

#include "foundation/CHelfer.h"
#include "simulation/core/CSpielstandPruefung.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CMap.h"

#include <algorithm>
#include <istream>
#include <ostream>

namespace
{
// Height of a field's centre in half steps above its lowest corner, by the corners' heights above
// that lowest corner (0..2 each) in the order Links, Unten, Rechts, Oben.
constexpr std::uint8_t ckMittenHoehe[3][3][3][3] = {
  {{{0, 0, 2}, {0, 1, 2}, {2, 2, 2}}, {{0, 0, 2}, {1, 2, 2}, {2, 2, 2}}, {{2, 2, 2}, {2, 2, 2}, {2, 2, 2}}},
  {{{0, 1, 2}, {0, 2, 2}, {2, 2, 2}}, {{1, 2, 2}, {2, 2, 2}, {2, 2, 2}}, {{2, 2, 2}, {2, 2, 2}, {2, 2, 2}}},
  {{{2, 2, 2}, {2, 2, 2}, {2, 2, 2}}, {{2, 2, 2}, {2, 2, 2}, {2, 2, 2}}, {{2, 2, 2}, {2, 2, 2}, {2, 2, 2}}},
};

// Neighbouring corners differ by one step at most, so no corner lies more than two above the
// lowest; a damaged map may break that, and the table must still not be left.
int tabellenIndex(int hoehe, int minimum) { return std::min(hoehe - minimum, 2); }
} // namespace

CMapIterator::CMapIterator() : CMapIterator(CMap::getSimulationsMap()) {}

CMapIterator::CMapIterator(CMap * map) : mpMap(map), mPosition(0, 0) {}

CMapIterator::CMapIterator(CMap * map, const CKoordinate & position) : mpMap(map), mPosition(position) {}

CMapIterator::CMapIterator(std::istream & ein) : CMapIterator() { ein >> *this; }

void CMapIterator::Anfang() { mPosition = CKoordinate(0, 0); }

// A map one column wide has no field in its odd rows, so the walk may have to pass several rows;
// it stops in row R at the latest.
void CMapIterator::Weiter()
{
  Rechts();
  while (istRandfeld() && getAbsoluteZeile() < getAnzahlZeilen())
  {
    // The start column is the parity of the row, which keeps the sum of column and row even: on a
    // map five columns wide, (4, 0) is followed by (1, 1).
    const int zeile = getAbsoluteZeile() + 1;
    mPosition = CKoordinate(zeile % 2, zeile);
  }
}

bool CMapIterator::istFertig() const { return istRandfeld(); }

void CMapIterator::Ende() { mPosition = CKoordinate(getAnzahlSpalten() - 1, getAnzahlZeilen() - 1); }

void CMapIterator::Bewegung(const CHimmelsRichtung & richtung)
{
  mPosition = mPosition.getBenachbarteKoordinate(richtung);
}

bool CMapIterator::istRandfeld() const { return mpMap->istRandfeld(mPosition); }

CFloatVektor2D CMapIterator::getAbsolutePixelPosition() const { return mpMap->Koordinate2PixelFloat(mPosition); }

unsigned int CMapIterator::getAnzahlFelder() const { return mpMap->getAnzahlFelder(); }
int CMapIterator::getAnzahlSpalten() const { return mpMap->getAnzahlSpalten(); }
int CMapIterator::getAnzahlZeilen() const { return mpMap->getAnzahlZeilen(); }
int CMapIterator::getZeilenBreite() const { return mpMap->getZeilenBreite(); }
int CMapIterator::getSpaltenLaenge() const { return mpMap->getSpaltenLaenge(); }

CFeld * CMapIterator::getElement() const { return mpMap->getFeld(mPosition); }

CFeld * CMapIterator::getElement(const CHimmelsRichtung & richtung) const
{
  // Looks at the neighbour while the iterator itself stays where it is.
  return mpMap->getFeld(mPosition.getBenachbarteKoordinate(richtung));
}

void CMapIterator::setElement(const CFeld * feld)
{
  // Off the map the pointer is not even dereferenced; on the map it must not be null.
  if (!istRandfeld())
    mpMap->setFeld(*feld, mPosition);
}

std::uint8_t CMapIterator::getUntergrund() const { return getElement()->getUntergrund(); }
std::uint8_t CMapIterator::getBaumArt() const { return getElement()->getBaumArt(); }
void CMapIterator::setUntergrund(std::uint8_t untergrund) { getElement()->setUntergrund(untergrund); }
void CMapIterator::incUntergrundVariation() { getElement()->incUntergrundVariation(); }
void CMapIterator::setBaumArt(std::uint8_t baumArt) { getElement()->setBaumArt(baumArt); }
void CMapIterator::incBaumVariation() { getElement()->incBaumVariation(); }

int CMapIterator::getHoeheOben() const { return mpMap->getHoehe(getEckeOben()); }
int CMapIterator::getHoeheRechts() const { return mpMap->getHoehe(getEckeRechts()); }
int CMapIterator::getHoeheUnten() const { return mpMap->getHoehe(getEckeUnten()); }
int CMapIterator::getHoeheLinks() const { return mpMap->getHoehe(getEckeLinks()); }
int CMapIterator::getWasserSpiegelOben() const { return mpMap->getWasserSpiegel(getEckeOben()); }
int CMapIterator::getWasserSpiegelRechts() const { return mpMap->getWasserSpiegel(getEckeRechts()); }
int CMapIterator::getWasserSpiegelUnten() const { return mpMap->getWasserSpiegel(getEckeUnten()); }
int CMapIterator::getWasserSpiegelLinks() const { return mpMap->getWasserSpiegel(getEckeLinks()); }
const CFeldEcke & CMapIterator::getFeldEckeOben() const { return mpMap->getFeldEckeConst(getEckeOben()); }
const CFeldEcke & CMapIterator::getFeldEckeRechts() const { return mpMap->getFeldEckeConst(getEckeRechts()); }
const CFeldEcke & CMapIterator::getFeldEckeUnten() const { return mpMap->getFeldEckeConst(getEckeUnten()); }
const CFeldEcke & CMapIterator::getFeldEckeLinks() const { return mpMap->getFeldEckeConst(getEckeLinks()); }
// A corner is shared, so setting it reshapes the neighbours too: the upper corner of field (x, y)
// is also the lower corner of (x, y-2), the right corner of (x-1, y-1) and the left corner of
// (x+1, y-1).
void CMapIterator::setHoeheOben(int hoehe) { mpMap->setHoehe(getEckeOben(), static_cast<std::uint8_t>(hoehe)); }
void CMapIterator::setHoeheRechts(int hoehe) { mpMap->setHoehe(getEckeRechts(), static_cast<std::uint8_t>(hoehe)); }
void CMapIterator::setHoeheUnten(int hoehe) { mpMap->setHoehe(getEckeUnten(), static_cast<std::uint8_t>(hoehe)); }
void CMapIterator::setHoeheLinks(int hoehe) { mpMap->setHoehe(getEckeLinks(), static_cast<std::uint8_t>(hoehe)); }

int CMapIterator::getMaxHoehe() const
{
  return std::max({getHoeheLinks(), getHoeheOben(), getHoeheRechts(), getHoeheUnten()});
}

int CMapIterator::getMinHoehe() const
{
  return std::min({getHoeheLinks(), getHoeheOben(), getHoeheRechts(), getHoeheUnten()});
}

int CMapIterator::getMaxWasserSpiegel() const
{
  return std::max({getWasserSpiegelLinks(), getWasserSpiegelOben(), getWasserSpiegelRechts(), getWasserSpiegelUnten()});
}

int CMapIterator::getMinWasserSpiegel() const
{
  return std::min({getWasserSpiegelLinks(), getWasserSpiegelOben(), getWasserSpiegelRechts(), getWasserSpiegelUnten()});
}

bool CMapIterator::hatWasser() const
{
  // Equality counts as water: level 2 at height 2 is enough, level 1 at height 2 is not.
  return getWasserSpiegelLinks() >= getHoeheLinks() || getWasserSpiegelOben() >= getHoeheOben() ||
         getWasserSpiegelRechts() >= getHoeheRechts() || getWasserSpiegelUnten() >= getHoeheUnten();
}

bool CMapIterator::istEben() const
{
  const int l = getHoeheLinks();
  return l == getHoeheOben() && l == getHoeheUnten() && l == getHoeheRechts();
}

// The four ramp tests name the low edge first and the high edge second. Here the left and lower
// corners form the low south-west edge and the upper and right corners lie exactly one step
// higher, as with l = u = 2 and o = r = 3; a rise of two steps is no ramp.
bool CMapIterator::istRampeSWNO() const
{
  const int l = getHoeheLinks(), o = getHoeheOben(), r = getHoeheRechts(), u = getHoeheUnten();
  return l == u && o == l + 1 && r == o;
}

bool CMapIterator::istRampeSONW() const
{
  // Low edge right and below, high edge left and above.
  const int l = getHoeheLinks(), o = getHoeheOben(), r = getHoeheRechts(), u = getHoeheUnten();
  return r == u && o == r + 1 && l == o;
}

bool CMapIterator::istRampeNOSW() const
{
  // Low edge above and right, high edge left and below.
  const int l = getHoeheLinks(), o = getHoeheOben(), r = getHoeheRechts(), u = getHoeheUnten();
  return l == u && l == o + 1 && r == o;
}

bool CMapIterator::istRampeNWSO() const
{
  // Low edge left and above, high edge right and below.
  const int l = getHoeheLinks(), o = getHoeheOben(), r = getHoeheRechts(), u = getHoeheUnten();
  return l == o && u == l + 1 && r == u;
}

bool CMapIterator::istHebbar() const
{
  const CFeld & feld = getFeld();
  // A building or a road forbids the change even in edit mode; edit mode lifts just the ban on
  // rock.
  if (!feld.hatKeinGebaeude() || feld.hatStrasse())
    return false;
  return istGlobalesFlagGesetzt("Editieren") || feld.getUntergrund() != mcUA_Fels;
}

// Height limits play no part here; CMapHoehenIterator tests them for the single corner.
bool CMapIterator::istSenkbar() const { return istHebbar(); }

float CMapIterator::getHoeheFeldMitte() const
{
  if (istRandfeld())
    return 0.0f;
  const int m = getMinHoehe();
  // The index order has to match the table: left, lower, right, upper. With lowest corner 3, a
  // single corner at 4 leaves the centre at 3.0, a ramp with right and upper at 4 has table value
  // 1 and so 3.5, and three corners at 4 give 4.0.
  const int stufe = ckMittenHoehe[tabellenIndex(getHoeheLinks(), m)][tabellenIndex(getHoeheUnten(), m)]
                                 [tabellenIndex(getHoeheRechts(), m)][tabellenIndex(getHoeheOben(), m)];
  return static_cast<float>(m) + 0.5f * static_cast<float>(stufe);
}

float CMapIterator::getHoeheFeldPosition(const CFloatVektor2D & punkt) const
{
  if (punkt.getX() > 1000.0f)
    return 0.0f;
  const float l = static_cast<float>(getHoeheLinks()), o = static_cast<float>(getHoeheOben()),
              r = static_cast<float>(getHoeheRechts()), u = static_cast<float>(getHoeheUnten());
  // With four equal corners the surface is level, so no interpolation is needed.
  if (l == o && o == r && r == u)
    return l;
  // Scales the pixel offset to -1..1: x runs from 0 at the left corner over 74 at the centre to
  // 148 at the right corner, y from -44 at the upper corner to 44 at the lower one. Nothing is
  // clamped, so a point outside the diamond is extrapolated.
  const float qx = punkt.getX() / 74.0f - 1.0f;
  const float qy = punkt.getY() / 44.0f;
  // All four triangles share this centre value, so they meet without a step where qx or qy changes
  // sign.
  const float c = getHoeheFeldMitte();
  // Each formula yields the corner height at its corner: qx = -1 and qy = 0 give c - (c - l) = l.
  // For a ramp with l = u = 3 and o = r = 4 the centre is 3.5, and x = 111, y = 0 gives qx = 0.5
  // and the height 3.5 + 0.5 * 0.5 = 3.75.
  if (qx < 0.0f)
    return qy <= 0.0f ? c + (c - l) * qx + (c - o) * qy : c + (c - l) * qx + (u - c) * qy;
  return qy < 0.0f ? c + (r - c) * qx + (c - o) * qy : c + (r - c) * qx + (u - c) * qy;
}

bool CMapIterator::ueberpruefeAufMeerWirdZuAnderemUntergrund()
{
  // One corner above 0 is enough to turn sea into earth.
  if (getUntergrund() != mcUA_Meer || getMaxHoehe() <= 0)
    return false;
  setUntergrund(mcUA_Erde);
  return true;
}

bool CMapIterator::ueberpruefeAufUntergrundWirdZuMeer()
{
  // The counterpart of the test above: all four corners must be at 0. The height conditions
  // exclude each other, so calling both in a row cannot change the ground back.
  if (getUntergrund() == mcUA_Meer || getMaxHoehe() > 0)
    return false;
  setUntergrund(mcUA_Meer);
  return true;
}

std::ostream & operator<<(std::ostream & aus, const CMapIterator & iterator)
{
  return aus << iterator.getAbsolutePosition() << ' ';
}

std::istream & operator>>(std::istream & ein, CMapIterator & iterator)
{
  // The text form holds no map, so any map the iterator had before is replaced, even when reading
  // the position then fails.
  iterator.mpMap = CMap::getSimulationsMap();
  // A save names the fields of its map before the map itself: each is held to the largest map.
  if (ein >> iterator.mPosition && CSpielstandPruefung::istAktiv())
    CSpielstandPruefung::pruefeFeld(ein, iterator.mPosition, "Karte");
  return ein;
}
