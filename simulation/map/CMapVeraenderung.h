#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/map/CFeldErweitert.h"
#include "simulation/map/CMapIterator.h"

// One changed field: the field as it was before the change and an iterator on the changed map at
// its position, through which a listener sees the present state. Take the snapshot before the
// change, change the field, then make the record from iterator and snapshot.
class NORVELT_API CMapVeraenderung
{
public:
  CMapVeraenderung(const CMapIterator & iterator, const CFeldErweitert & feldVorher)
    : mFeldVorher(feldVorher), mIterator(iterator)
  {
  }
  CMapVeraenderung(const CMapVeraenderung &) = default;
  CMapVeraenderung & operator=(const CMapVeraenderung &) = default;
  virtual ~CMapVeraenderung() = default;

  CFeldErweitert mFeldVorher;
  CMapIterator mIterator;
};
