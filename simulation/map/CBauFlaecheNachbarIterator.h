#pragma once

#include "foundation/CKoordinate.h"
#include "simulation/NorveltAPI.h"
#include "simulation/map/CMapIterator.h"

#include <vector>

class CBauFlaeche;
class CMap;

// Walks the fields that share an edge with a build area from outside: first the south-west and the
// south-east side from their south ends, then the north-east and the north-west side from their
// north ends. The four fields that touch the area only at a corner are not on the walk; fields off
// the map are.
class NORVELT_API CBauFlaecheNachbarIterator : public CMapIterator
{
public:
  CBauFlaecheNachbarIterator(CMap * map, const CBauFlaeche & flaeche);
  CBauFlaecheNachbarIterator(const CBauFlaecheNachbarIterator &) = default;
  CBauFlaecheNachbarIterator & operator=(const CBauFlaecheNachbarIterator &) = default;
  ~CBauFlaecheNachbarIterator() override = default;

  void Anfang() override;
  // Never beyond the last field.
  void Weiter() override;
  bool istFertig() const override { return mIndex >= mNachbarFelder.size(); }

private:
  void stelleAufIndex();

  std::vector<CKoordinate> mNachbarFelder;
  unsigned int mIndex = 0;
};
