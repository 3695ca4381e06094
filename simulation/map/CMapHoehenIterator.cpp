/*
 * Moves over the corner points of a map, where the point (x, y) has the fields (x-1, y), (x+1, y),
 * (x, y-1) and (x, y+1) around it. A walk runs Anfang, then Weiter until istFertig; both Weiter
 * and istFertig decide by asking the map whether a field next to the point lies off it. Heights
 * and water levels are not held here but read from and written to the map at the current position.
 * The raising and lowering methods change one corner unchecked, so istHebbar and istSenkbar have
 * to be asked first.
 */
#include "simulation/map/CMapHoehenIterator.h"

#include "foundation/Arithmetik.h"
#include "foundation/CHelfer.h"
#include "foundation/CLog.h"
#include "foundation/ZufallSimu.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CMap.h"

#include <istream>
#include <ostream>

CMapHoehenIterator::CMapHoehenIterator() : CMapHoehenIterator(CMap::getSimulationsMap()) {}

CMapHoehenIterator::CMapHoehenIterator(CMap * map) : mpMap(map), mPosition(0, 0), mFehlerPosition(0, 0) {}

bool CMapHoehenIterator::istRandfeld(const CKoordinate & feld) const { return mpMap->istRandfeld(feld); }

void CMapHoehenIterator::Anfang() { mPosition = CKoordinate(2, 1); }

void CMapHoehenIterator::Weiter()
{
  Rechts();
  if (istRandfeld(getFeldKoordinateRechts()))
  {
    // An even row starts at column 1 and an odd row at column 2, which puts the left field in
    // column 0 or 1: row 2 starts at (1, 2), row 3 at (2, 3).
    const int zeile = mPosition.getZeile() + 1;
    mPosition = CKoordinate(SafeMod(zeile, 2) + 1, zeile);
  }
}

bool CMapHoehenIterator::istFertig() const
{
  // After row R-2 Weiter steps to row R-1, whose lower field would be in row R and so off the map;
  // that ends the walk.
  return istRandfeld(getFeldKoordinateRechts()) || istRandfeld(getFeldKoordinateUnten());
}

void CMapHoehenIterator::PositionWeiter(const CHimmelsRichtung & richtung)
{
  mPosition = mPosition.getBenachbarteKoordinate(richtung);
}

CKoordinate CMapHoehenIterator::getBenachbartePosition(const CHimmelsRichtung & richtung) const
{
  return mPosition.getBenachbarteKoordinate(richtung);
}

std::uint8_t CMapHoehenIterator::getBenachbarteHoehe(const CHimmelsRichtung & richtung) const
{
  return mpMap->getHoehe(getBenachbartePosition(richtung));
}

std::uint8_t CMapHoehenIterator::getBenachbartenWasserSpiegel(const CHimmelsRichtung & richtung) const
{
  return mpMap->getWasserSpiegel(getBenachbartePosition(richtung));
}

float CMapHoehenIterator::getBenachbarteHoeheFeldMitte(const CHimmelsRichtung & richtung) const
{
  // A direction that getMapIterator does not handle yields the centre height of field (0, 0)
  // instead of an error.
  return getMapIterator(richtung).getHoeheFeldMitte();
}

CFeld * CMapHoehenIterator::getFeldLinks() const { return mpMap->getFeld(getFeldKoordinateLinks()); }
CFeld * CMapHoehenIterator::getFeldRechts() const { return mpMap->getFeld(getFeldKoordinateRechts()); }
CFeld * CMapHoehenIterator::getFeldOben() const { return mpMap->getFeld(getFeldKoordinateOben()); }
CFeld * CMapHoehenIterator::getFeldUnten() const { return mpMap->getFeld(getFeldKoordinateUnten()); }

CMapIterator CMapHoehenIterator::getMapIterator(const CHimmelsRichtung & richtung) const
{
  switch (richtung())
  {
  case 0:
    return getMapIteratorLinks();
  case 2:
    return getMapIteratorUnten();
  case 4:
    return getMapIteratorRechts();
  case 6:
    return getMapIteratorOben();
  default:
    return CMapIterator(mpMap, CKoordinate(0, 0));
  }
}

std::uint8_t CMapHoehenIterator::getHoehe() const { return mpMap->getHoehe(mPosition); }

std::uint8_t CMapHoehenIterator::getWasserSpiegel() const { return mpMap->getWasserSpiegel(mPosition); }

void CMapHoehenIterator::setWasserSpiegel(std::uint8_t wasserSpiegel) const
{
  mpMap->setWasserSpiegel(mPosition, wasserSpiegel);
}

// Just the low byte is stored: raising 255 would give 0 and lowering 0 would give 255.
void CMapHoehenIterator::setHoehe(int hoehe) const { mpMap->setHoehe(mPosition, static_cast<std::uint8_t>(hoehe)); }

void CMapHoehenIterator::hebeOhneUmgebungOhneTest() const { setHoehe(getHoehe() + 1); }

void CMapHoehenIterator::senkOhneUmgebungOhneTest() const { setHoehe(getHoehe() - 1); }

bool CMapHoehenIterator::istHebbar() const
{
  const int h = getHoehe();
  if (istGlobalesFlagGesetzt("Editieren"))
    return h < mcMaximaleHoehe - 1;
  // A corner at mcMaximaleHoehe - 2 may still rise once, to mcMaximaleHoehe - 1, where raising
  // ends in both modes.
  return h > 0 && h < mcMaximaleHoehe - 1;
}

bool CMapHoehenIterator::istSenkbar() const
{
  const int h = getHoehe();
  // Height 2 may sink to 1 in either mode, but going from 1 to 0 needs edit mode.
  return istGlobalesFlagGesetzt("Editieren") ? h > 0 : h > 1;
}

void CMapHoehenIterator::ZufaelligePosition()
{
  // Both counts are divisors in the draws below, so a zero has to be turned away first.
  const int spalten = mpMap->getAnzahlSpalten(), zeilen = mpMap->getAnzahlZeilen();
  // A corner lies within the columns and rows only when there are two of one of them; otherwise
  // every draw would give a field and the search would never end.
  if (spalten < 1 || zeilen < 1 || spalten + zeilen < 3)
  {
    CLog::fehler("CMapHoehenIterator::ZufaelligePosition: keine Ecke auf einer Map mit " + std::to_string(spalten) +
                 " Spalten und " + std::to_string(zeilen) + " Zeilen");
    return;
  }
  // (1, 1) is a field and not a corner, so the loop draws at least once.
  CKoordinate kandidat(1, 1);
  while (kandidat.istGueltig())
  {
    // The row is drawn before the column; swapping the two lines would give other positions from
    // the same random sequence.
    const int y = getNaechsterZufallSimu("CMapHoehenIterator::ZufaelligePosition") % zeilen;
    const int x = getNaechsterZufallSimu("CMapHoehenIterator::ZufaelligePosition") % spalten;
    kandidat = CKoordinate(x, y);
  }
  mPosition = kandidat;
}

void CMapHoehenIterator::ZufaelligeRichtungWeiter(const CHimmelsRichtung & richtung, int n)
{
  if (n < 3)
  {
    CLog::fehler("CMapHoehenIterator::ZufaelligeRichtungWeiter: Weite " + std::to_string(n) + " ist kleiner als 3");
    return;
  }
  // n = 5 gives 2, 3 or 4 steps and n = 3 gives exactly 2; n = 2 would divide by zero, which the
  // test above prevents.
  const int k = 2 + getNaechsterZufallSimu("CMapHoehenIterator::ZufaelligeRichtungWeiter") % (n - 2);
  for (int i = 0; i < k; ++i)
    PositionWeiter(richtung);
}

std::ostream & operator<<(std::ostream & aus, const CMapHoehenIterator & iterator)
{
  aus << iterator.mPosition << " " << iterator.mFehlerPosition << " " << "{ ";
  for (const CMapHoehenIterator & eintrag : iterator.mIteratorListe)
    aus << eintrag << " ";
  return aus << " }" << " ";
}

std::istream & operator>>(std::istream & ein, CMapHoehenIterator & iterator)
{
  iterator.mpMap = CMap::getSimulationsMap();
  char zeichen = 0;
  ein >> iterator.mPosition >> iterator.mFehlerPosition >> zeichen;
  while (ein >> zeichen && zeichen != '}')
  {
    // The character read in search of '}' already belongs to the next entry, so it goes back
    // before that entry reads itself, including its own nested list.
    ein.putback(zeichen);
    CMapHoehenIterator eintrag(iterator.mpMap);
    if (!(ein >> eintrag))
      break;
    iterator.mIteratorListe.push_back(eintrag);
  }
  return ein;
}
