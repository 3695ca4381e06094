#pragma once

#include "foundation/CKoordinate.h"
#include "foundation/CRechteck.h"
#include "simulation/NorveltAPI.h"
#include "simulation/map/CMapAusschnittIterator.h"

class CMap;

// A rectangular section of a map with its own section iterator; the rectangle is the iterator's.
class NORVELT_API CMapAusschnitt
{
public:
  explicit CMapAusschnitt(CMap * map);
  CMapAusschnitt(CMap * map, const CRechteck & ausschnitt);
  CMapAusschnitt(const CMapAusschnitt &) = default;
  CMapAusschnitt & operator=(const CMapAusschnitt &) = default;
  virtual ~CMapAusschnitt() = default;

  const CMapAusschnittIterator & getIterator() const { return mIterator; }
  // Left <= x < left + width and top <= y < top + height.
  bool istPositionInAusschnitt(const CKoordinate & position) const;

private:
  CMapAusschnittIterator mIterator;
};
