/*
 * Copies both end positions out of the edge, so an entry stays usable after that edge has been
 * deleted.
 */
#include "simulation/paths/CBewegteMobileListe.h"

#include "simulation/mobiles/CMobil.h"
#include "simulation/paths/CWegeKante.h"
#include "simulation/paths/CWegeKnoten.h"

void CBewegteMobileListe::merkeMobil(CMobil * mobil)
{
  const CWegeKante & kante = mobil->getWegeKante();
  mEintraege.push_back({kante.getQuelle().getAbsolutePixelKoordinate(), kante.getZiel().getAbsolutePixelKoordinate(), mobil});
}
