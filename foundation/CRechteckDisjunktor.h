#pragma once

#include "foundation/BrodminAPI.h"
#include "foundation/CRechteck.h"

#include <list>

// A set of pairwise disjoint rectangles covering everything inserted into it: the regions to redraw.
class BRODMIN_API CRechteckDisjunktor
{
public:
  CRechteckDisjunktor() = default;
  CRechteckDisjunktor(const CRechteckDisjunktor &) = default;
  CRechteckDisjunktor & operator=(const CRechteckDisjunktor &) = default;
  virtual ~CRechteckDisjunktor() = default;

  // Adds what the rectangle covers beyond the set, cutting the new rectangle (or an old one) so that
  // nothing overlaps. Each insertion examines every listed rectangle once, taking it from the front
  // and putting it back at the end, so the list order rotates.
  void RechteckEinfuegen(const CRechteck & neues);
  std::list<CRechteck> & getRechteckListe() { return mRechtecke; }
  const std::list<CRechteck> & getRechteckListe() const { return mRechtecke; }

private:
  std::list<CRechteck> mRechtecke;
};
