/*
 * Ties a rectangle of positions to one iterator that stores it, so the walk and the containment
 * test use the same bounds.
 */
#include "simulation/map/CMapAusschnitt.h"

CMapAusschnitt::CMapAusschnitt(CMap * map) : mIterator(map) {}

CMapAusschnitt::CMapAusschnitt(CMap * map, const CRechteck & ausschnitt) : mIterator(map)
{
  mIterator.setAusschnitt(ausschnitt);
}

bool CMapAusschnitt::istPositionInAusschnitt(const CKoordinate & position) const
{
  return mIterator.getAusschnitt().istIntvector2DInRechteck(CIntvector2D(position.getSpalte(), position.getZeile()));
}
