/*
 * Walks a rectangle of a map in positions relative to its upper left corner, from Anfang through
 * Weiter until the position leaves the rectangle.
 */
#include "simulation/map/CMapAusschnittIterator.h"

#include "simulation/map/CMap.h"

CMapAusschnittIterator::CMapAusschnittIterator(CMap * map)
  : CMapIterator(map), mAusschnitt(0, 0, map->getAnzahlSpalten(), map->getAnzahlZeilen())
{
}

CKoordinate CMapAusschnittIterator::getRelativePosition() const
{
  return mPosition - CKoordinate(mAusschnitt.getPosition());
}

void CMapAusschnittIterator::setRelativePosition(const CKoordinate & position)
{
  mPosition = CKoordinate(mAusschnitt.getPosition()) + position;
}

void CMapAusschnittIterator::Anfang() { setRelativePosition(CKoordinate(0, 0)); }

void CMapAusschnittIterator::Weiter()
{
  const CKoordinate kandidat = mPosition + CKoordinate(2, 0);
  if (kandidat.istInnerhalbVon(mAusschnitt))
  {
    mPosition = kandidat;
    return;
  }
  const int zeile = getRelativeZeile();
  // Row starts alternate between columns 1 and 0 to keep the parity: after row 0 comes (1, 1),
  // then (0, 2). After the last row this lands below the rectangle, which istFertig detects.
  setRelativePosition(CKoordinate(zeile % 2 == 0 ? 1 : 0, zeile + 1));
}

bool CMapAusschnittIterator::istFertig() const
{
  return !mAusschnitt.istIntvector2DInRechteck(CIntvector2D(getAbsoluteSpalte(), getAbsoluteZeile()));
}
