/*
 * Gathers the bordering fields into a list once, in the constructor, and afterwards only moves an
 * index over it. Later changes to the area therefore do not reach a running walk.
 */
#include "simulation/map/CBauFlaecheNachbarIterator.h"

#include "simulation/map/CBauFlaeche.h"

#include <algorithm>

CBauFlaecheNachbarIterator::CBauFlaecheNachbarIterator(CMap * map, const CBauFlaeche & flaeche) : CMapIterator(map)
{
  const CKoordinate anfang = flaeche.getFeldKoordinate();
  const int no = std::max(flaeche.getAusdehnungNO(), 0);
  const int so = std::max(flaeche.getAusdehnungSO(), 0);
  auto feld = [&anfang](int i, int j) {
    return anfang + CBauFlaechenIterator::getSchrittNO() * i + CBauFlaechenIterator::getSchrittSO() * j;
  };
  const int m = std::max(no, so);
  mNachbarFelder.reserve(static_cast<std::size_t>(2 * (no + so)));
  // The two sides take turns until the shorter one runs out: extents 2 (NO) and 1 (SO) at (10,10)
  // give (9,11), (11,11), (12,10).
  for (int k = 0; k < m; ++k)
  {
    if (k < so)
      mNachbarFelder.push_back(feld(-1, so - 1 - k));
    if (k < no)
      mNachbarFelder.push_back(feld(k, so));
  }
  for (int k = 0; k < m; ++k)
  {
    if (k < so)
      mNachbarFelder.push_back(feld(no, k));
    if (k < no)
      mNachbarFelder.push_back(feld(no - 1 - k, -1));
  }
  stelleAufIndex();
}

void CBauFlaecheNachbarIterator::stelleAufIndex()
{
  // After the last field the position stays on it; istFertig alone marks the end.
  if (!istFertig())
    mPosition = mNachbarFelder[mIndex];
}

void CBauFlaecheNachbarIterator::Anfang()
{
  mIndex = 0;
  stelleAufIndex();
}

void CBauFlaecheNachbarIterator::Weiter()
{
  if (mIndex < mNachbarFelder.size())
    ++mIndex;
  stelleAufIndex();
}
