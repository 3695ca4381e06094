/*
 * Visits the centre and then ring after ring around it, each ring built and shuffled when the
 * queue of pending positions runs empty. mRing holds the next ring to build, with 0 meaning
 * finished, so Anfang has to come before Weiter.
 */
#include "simulation/map/CMapUmkreisIterator.h"

#include "foundation/ZufallSimu.h"

#include <utility>

CMapUmkreisIterator::CMapUmkreisIterator(CMap * map, const CKoordinate & zentrum, int maximalerRing)
  : CMapIterator(map, zentrum), mZentrum(zentrum), mMaxRing(maximalerRing)
{
}

void CMapUmkreisIterator::Anfang()
{
  // Positions left from a walk broken off early would otherwise come before ring 1.
  mAusstehend.clear();
  mPosition = mZentrum;
  mRing = 1;
}

void CMapUmkreisIterator::Weiter()
{
  if (mAusstehend.empty())
  {
    // With a maximum ring of 0 the walk ends right after the centre; the position stays on the
    // last one visited.
    if (mMaxRing < mRing)
    {
      mRing = 0;
      return;
    }
    baueRing(mRing);
    ++mRing;
  }
  mPosition = mAusstehend.front();
  mAusstehend.pop_front();
}

void CMapUmkreisIterator::baueRing(int r)
{
  const int cx = mZentrum.getSpalte(), cy = mZentrum.getZeile();
  std::vector<CKoordinate> achsen = {{cx - 2 * r, cy}, {cx + 2 * r, cy}, {cx, cy - 2 * r}, {cx, cy + 2 * r}};
  std::vector<CKoordinate> kanten;
  // Four edges of 2r-1 fields without the tips; with the four tips that makes 8r, for r = 2 12 + 4
  // = 16.
  kanten.reserve(static_cast<std::size_t>(8 * r - 4));
  for (int i = 1; i <= 2 * r - 1; ++i)
    kanten.emplace_back(cx + i, cy - 2 * r + i);
  for (int i = 1; i <= 2 * r - 1; ++i)
    kanten.emplace_back(cx - 2 * r + i, cy + i);
  for (int i = 1; i <= 2 * r - 1; ++i)
    kanten.emplace_back(cx - i, cy - 2 * r + i);
  for (int i = 1; i <= 2 * r - 1; ++i)
    kanten.emplace_back(cx + 2 * r - i, cy + i);
  // Tips are shuffled before edges, and this order decides which random draws each gets.
  mische(achsen);
  mische(kanten);
  // Edges are queued before the tips, so the random order holds within each group and the tips
  // come last.
  mAusstehend.insert(mAusstehend.end(), kanten.begin(), kanten.end());
  mAusstehend.insert(mAusstehend.end(), achsen.begin(), achsen.end());
}

void CMapUmkreisIterator::mische(std::vector<CKoordinate> & folge)
{
  for (std::size_t k = 1; k < folge.size(); ++k)
  {
    const auto j = static_cast<std::size_t>(getNaechsterZufallSimuBeschraenkt(static_cast<int>(k + 1)));
    std::swap(folge[k], folge[j]);
  }
}
