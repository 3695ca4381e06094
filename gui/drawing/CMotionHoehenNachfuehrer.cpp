/*
 * Answers getHoehe from a cache entry of the current step, or else computes terrain height plus
 * slope correction and stores it under the motion's address.
 */
#include "gui/drawing/CMotionHoehenNachfuehrer.h"

#include "simulation/core/ISimulationExtern.h"
#include "simulation/factories/CAnimationsFabrik.h"
#include "simulation/factories/CMotion.h"
#include "simulation/map/CMapIterator.h"

#include <algorithm>

std::uint32_t CMotionHoehenNachfuehrer::getSchritt() const
{
  // Without a game the step is 0, the same as in a new entry; berechnet tells the two apart.
  return existiertSimulation() ? getSimulation().getZeitInSchritten() : 0u;
}

// Example: links 3, rechts 2, oben 1, unten 2 give -3 at breite 46 but -8 at 45.
float CMotionHoehenNachfuehrer::getKorrektur(int links, int rechts, int oben, int unten, int breite)
{
  if (links == rechts)
    return 0.0f;
  const bool breit = breite > 45;
  if (links > rechts)
    return oben < unten ? (breit ? -3.0f : -8.0f) : (breit ? -9.0f : 2.0f);
  return oben < unten ? (breit ? 14.0f : -2.0f) : (breit ? 9.0f : 8.0f);
}

float CMotionHoehenNachfuehrer::getHoehe(CMotion * motion)
{
  // With 50 live motions the 151st entry triggers this. It must run before the reference below is
  // taken, as the cleanup replaces the map's entries.
  if (mpFabrik->getMotionListe().size() + 100 < mCache.size())
    raeumeCacheAuf();
  const std::uint32_t schritt = getSchritt();
  SEintrag & eintrag = mCache[motion];
  if (eintrag.berechnet && eintrag.schritt == schritt)
    return eintrag.hoehe;
  const CMapIterator & feld = motion->getMapIterator();
  float hoehe = feld.getHoeheFeldPosition(motion->getPositionInFeld()) * mcRealeHoehenStufe;
  hoehe += getKorrektur(feld.getHoeheLinks(), feld.getHoeheRechts(), feld.getHoeheOben(), feld.getHoeheUnten(),
                        motion->getBreite());
  eintrag.hoehe = hoehe;
  eintrag.schritt = schritt;
  eintrag.berechnet = true;
  return hoehe;
}

void CMotionHoehenNachfuehrer::raeumeCacheAuf()
{
  const std::uint32_t schritt = getSchritt();
  const std::list<CMotion *> & lebende = mpFabrik->getMotionListe();
  std::map<CMotion *, SEintrag> neu;
  // The pointer is only compared, never followed, so an entry of a motion that is gone does no
  // harm here.
  for (const auto & [motion, eintrag] : mCache)
    if (eintrag.berechnet && eintrag.schritt == schritt &&
        std::find(lebende.begin(), lebende.end(), motion) != lebende.end())
      neu.emplace(motion, eintrag);
  mCache.swap(neu);
}
