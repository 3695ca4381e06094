#pragma once

#include "foundation/BrodminAPI.h"
#include "foundation/IIterator.h"

#include <cstdint>

// One of the eight compass directions of the map, and at the same time an iterator over all eight.
// 0 points left on the screen, 2 down, 4 right, 6 up; a larger value turns anticlockwise.
class BRODMIN_API CHimmelsRichtung : public IIterator
{
public:
  CHimmelsRichtung() = default;
  CHimmelsRichtung(unsigned char richtung) : mRichtung(richtung) {}
  CHimmelsRichtung(const CHimmelsRichtung &) = default;
  CHimmelsRichtung & operator=(const CHimmelsRichtung &) = default;
  ~CHimmelsRichtung() override = default;

  unsigned char operator()() const { return mRichtung; }
  void setRichtung(unsigned char richtung) { mRichtung = richtung; }

  bool operator==(const CHimmelsRichtung & andere) const { return mRichtung == andere.mRichtung; }
  bool operator!=(const CHimmelsRichtung & andere) const { return mRichtung != andere.mRichtung; }
  bool operator<(const CHimmelsRichtung & andere) const { return mRichtung < andere.mRichtung; }

  void Anfang() override { mRichtung = 0; }
  void Weiter() override { ++mRichtung; }
  bool istFertig() const override { return mRichtung > 7; }

  // The angle between the two directions: 0 to 180 in steps of 45.
  int getDifferenzInGrad(const CHimmelsRichtung & andere) const;
  // The direction's bit in a mask of the four diagonal neighbours: 0 and 7 give 8, 1 and 2 give 1,
  // 3 and 4 give 2, 5 and 6 give 4.
  unsigned char getBitWert4() const;
  // The direction's bit in a mask of all eight: 0 gives 128, v in 1..7 gives 2 to the power v - 1.
  unsigned char getBitWert8() const;

  void setDrehenMitUhrzeiger();
  void setDrehenGegenUhrzeiger();
  // One step toward the target, the shorter way round; for the opposite direction rand() picks the side.
  void setDrehenInRichtung(const CHimmelsRichtung & ziel);
  void setEntgegengesetzt();
  void setSimuZufaellig();
  // From rand(): for what only the local user sees.
  void setRandZufaellig();

private:
  unsigned char getRichtung() const { return mRichtung; }

  std::uint8_t mRichtung = 0;
};

// Walks the directions outward from a start: the start, then its neighbours alternating sides (the
// first side drawn with rand()), until the angle to the start exceeds the maximum.
class BRODMIN_API CHimmelsrichtungPrioritaetsIterator : public CHimmelsRichtung
{
public:
  CHimmelsrichtungPrioritaetsIterator(const CHimmelsRichtung & start, int maximalerWinkel);
  CHimmelsrichtungPrioritaetsIterator(const CHimmelsrichtungPrioritaetsIterator &) = default;
  CHimmelsrichtungPrioritaetsIterator & operator=(const CHimmelsrichtungPrioritaetsIterator &) = default;
  ~CHimmelsrichtungPrioritaetsIterator() override = default;

  void Anfang() override;
  void Weiter() override;
  // Also ends once all eight directions have been visited, so a maximum of 180 or more still ends.
  bool istFertig() const override;

private:
  CHimmelsRichtung mStartRichtung;
  std::int32_t mMaximalerWinkel = 0;
  int mNaechsteSeite = 0;
  std::int32_t mSchrittZahl = 0;
};
