/*
 * Collects the edge fields once in the constructor, then walks that stored list by index and keeps
 * mPosition in step.
 */
#include "simulation/paths/CRundHerumStrassenBauFlaechenIterator.h"

CRundHerumStrassenBauFlaechenIterator::CRundHerumStrassenBauFlaechenIterator(const CBauFlaechenIterator & flaeche)
  : CBauFlaechenIterator(flaeche)
{
  // A plain iterator does the collecting, because this class's own walk runs over mRing, which is
  // still empty here.
  CBauFlaechenIterator flach(flaeche);
  for (flach.Anfang(); !flach.istFertig(); flach.Weiter())
    if (flach.istAufIrgendeinerKante())
      mRing.push_back(flach.getKoordinate());
  Anfang();
}

void CRundHerumStrassenBauFlaechenIterator::Anfang()
{
  mAktuell = 0;
  if (!mRing.empty())
    mPosition = mRing.front();
}

void CRundHerumStrassenBauFlaechenIterator::Weiter()
{
  if (istFertig())
    return;
  ++mAktuell;
  if (mAktuell < mRing.size())
    mPosition = mRing[mAktuell];
}

bool CRundHerumStrassenBauFlaechenIterator::istFertig() const { return mAktuell >= mRing.size(); }
