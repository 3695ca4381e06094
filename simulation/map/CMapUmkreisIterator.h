#pragma once

#include "foundation/CKoordinate.h"
#include "simulation/NorveltAPI.h"
#include "simulation/map/CMapIterator.h"

#include <list>
#include <vector>

// Walks outwards from a centre, ring after ring up to a maximum ring, in a random order inside each
// ring: searches for the nearest suitable place find equally near candidates in a different order
// every time, the same on every machine. Ring r holds the 8r fields r neighbour steps away.
// Positions off the map are visited too.
class NORVELT_API CMapUmkreisIterator : public CMapIterator
{
public:
  // Finished until Anfang.
  CMapUmkreisIterator(CMap * map, const CKoordinate & zentrum, int maximalerRing);
  CMapUmkreisIterator(const CMapUmkreisIterator &) = default;
  CMapUmkreisIterator & operator=(const CMapUmkreisIterator &) = default;
  ~CMapUmkreisIterator() override = default;

  // The centre; a walk under way starts over.
  void Anfang() override;
  void Weiter() override;
  bool istFertig() const override { return mRing == 0; }

private:
  void baueRing(int ring);
  // Swaps each element with one drawn from those before it (simulation generator).
  static void mische(std::vector<CKoordinate> & folge);

  CKoordinate mZentrum;
  std::list<CKoordinate> mAusstehend;
  int mRing = 0;
  int mMaxRing;
};
