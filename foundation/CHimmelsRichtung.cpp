/*
 * Turns, compares and draws directions held as the numbers 0 to 7 on a ring, where 7 and 0 are
 * neighbours. The turning methods wrap at both ends and expect a value in that range. The priority
 * iterator reuses them to fan out from its start direction: Anfang() resets it, Weiter() swings to
 * the other side, and istFertig() measures the angle back to the start.
 */
#include "foundation/CHimmelsRichtung.h"

#include "foundation/ZufallSimu.h"

#include <cstdlib>

int CHimmelsRichtung::getDifferenzInGrad(const CHimmelsRichtung & andere) const
{
  // More than four steps one way is shorter the other way round: 1 and 7 differ by 6, so 8 - 6 = 2
  // steps, 90 degrees.
  const int d = std::abs(static_cast<int>(mRichtung) - static_cast<int>(andere.mRichtung));
  return (d < 5 ? d : 8 - d) * 45;
}

unsigned char CHimmelsRichtung::getBitWert4() const
{
  switch (mRichtung)
  {
  case 0:
  case 7:
    return 8;
  case 1:
  case 2:
    return 1;
  case 3:
  case 4:
    return 2;
  case 5:
  case 6:
    return 4;
  default:
    return 0;
  }
}

unsigned char CHimmelsRichtung::getBitWert8() const
{
  if (mRichtung == 0)
    return 128;
  if (mRichtung <= 7)
    return static_cast<unsigned char>(1u << (mRichtung - 1));
  return 0;
}

void CHimmelsRichtung::setDrehenMitUhrzeiger() { mRichtung = mRichtung == 0 ? 7 : mRichtung - 1; }

void CHimmelsRichtung::setDrehenGegenUhrzeiger() { mRichtung = mRichtung == 7 ? 0 : mRichtung + 1; }

void CHimmelsRichtung::setDrehenInRichtung(const CHimmelsRichtung & ziel)
{
  if (mRichtung == ziel.mRichtung)
    return;
  // The sign of c picks the side, so a way of five or more steps is replaced by its complement:
  // from 7 to 0, c = 7 becomes -1, one turn anticlockwise.
  int c = static_cast<int>(mRichtung) - static_cast<int>(ziel.mRichtung);
  const int d = std::abs(c);
  if (d >= 5)
    c += c < 0 ? 8 : -8;
  if (d == 4)
  {
    if (std::rand() % 2 == 1)
      setDrehenMitUhrzeiger();
    else
      setDrehenGegenUhrzeiger();
  }
  else if (c > 0)
    setDrehenMitUhrzeiger();
  else
    setDrehenGegenUhrzeiger();
}

void CHimmelsRichtung::setEntgegengesetzt() { mRichtung = mRichtung < 4 ? mRichtung + 4 : mRichtung - 4; }

void CHimmelsRichtung::setSimuZufaellig()
{
  mRichtung = static_cast<std::uint8_t>(getNaechsterZufallSimu("CHimmelsRichtung::setSimuZufaellig") % 8);
}

void CHimmelsRichtung::setRandZufaellig() { mRichtung = static_cast<std::uint8_t>(std::rand() % 8); }

CHimmelsrichtungPrioritaetsIterator::CHimmelsrichtungPrioritaetsIterator(const CHimmelsRichtung & start,
                                                                         int maximalerWinkel)
  : CHimmelsRichtung(start), mStartRichtung(start), mMaximalerWinkel(maximalerWinkel)
{
}

void CHimmelsrichtungPrioritaetsIterator::Anfang()
{
  // The qualified call replaces only the direction and leaves the iterator's own start, limit and
  // counters alone.
  CHimmelsRichtung::operator=(mStartRichtung);
  mNaechsteSeite = std::rand() % 2;
  mSchrittZahl = 0;
}

void CHimmelsrichtungPrioritaetsIterator::Weiter()
{
  // Each swing is one step longer than the last, because it crosses the start to reach the other
  // side. From 0 with side 1 first, the walk gives 0, 1, 7, 2, 6, 3, 5, 4.
  ++mSchrittZahl;
  if (mNaechsteSeite == 1)
  {
    mNaechsteSeite = 0;
    for (int i = 0; i < mSchrittZahl; ++i)
      setDrehenGegenUhrzeiger();
  }
  else
  {
    mNaechsteSeite = 1;
    for (int i = 0; i < mSchrittZahl; ++i)
      setDrehenMitUhrzeiger();
  }
}

bool CHimmelsrichtungPrioritaetsIterator::istFertig() const
{
  // After seven steps every direction has come once; the eighth would repeat the opposite one.
  return getDifferenzInGrad(mStartRichtung) > mMaximalerWinkel || mSchrittZahl > 7;
}
