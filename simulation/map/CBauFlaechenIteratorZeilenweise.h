#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/map/CBauFlaechenIterator.h"

// Walks the fields of a build area screen row by screen row, from the north corner down to the
// south corner, each row from west to east: the order in which the scene draws them.
class NORVELT_API CBauFlaechenIteratorZeilenweise : public CBauFlaechenIterator
{
public:
  // The same area; finished until Anfang.
  explicit CBauFlaechenIteratorZeilenweise(const CBauFlaechenIterator & iterator);
  CBauFlaechenIteratorZeilenweise(const CBauFlaechenIteratorZeilenweise &) = default;
  CBauFlaechenIteratorZeilenweise & operator=(const CBauFlaechenIteratorZeilenweise &) = default;
  ~CBauFlaechenIteratorZeilenweise() override = default;

  // The north corner; an area without fields stays finished.
  void Anfang() override;
  void Weiter() override;
  bool istFertig() const override { return mFertig; }

private:
  // The westernmost field of the row: on the north-west edge above the anchor's row, on the
  // south-west edge from it down.
  void setAufZeilenAnfang(int zeile);

  bool mFertig = true;
};
