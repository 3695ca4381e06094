#pragma once

#include "foundation/CKoordinate.h"
#include "simulation/NorveltAPI.h"
#include "simulation/map/CBauFlaechenIterator.h"

#include <cstddef>
#include <vector>

// Walks the ring of a build area: the fields on its four edges, in the row order of the plain walk
// (not round the ring). Made from an area already grown by one field on every side, it walks the
// fields around the original area.
class NORVELT_API CRundHerumStrassenBauFlaechenIterator : public CBauFlaechenIterator
{
public:
  explicit CRundHerumStrassenBauFlaechenIterator(const CBauFlaechenIterator & flaeche);
  CRundHerumStrassenBauFlaechenIterator(const CRundHerumStrassenBauFlaechenIterator &) = default;
  CRundHerumStrassenBauFlaechenIterator & operator=(const CRundHerumStrassenBauFlaechenIterator &) = default;
  ~CRundHerumStrassenBauFlaechenIterator() override = default;

  void Anfang() override;
  // After the last ring field the walk is finished and the position stays.
  void Weiter() override;
  bool istFertig() const override;

  const std::vector<CKoordinate> & getRing() const { return mRing; }

private:
  std::vector<CKoordinate> mRing;
  std::size_t mAktuell = 0; // index into the ring; its size when the walk is finished
};
