/*
 * Hands out a random but lasting offset per guest, keyed by the guest's pointer, and replaces the
 * whole table when too many stale entries have gathered.
 */
#include "gui/drawing/CUrlauberVersatzVerwaltung.h"

#include "simulation/core/IUrlaubsWelt.h"
#include "simulation/guests/CUrlauberFabrik.h"
#include "simulation/paths/IWegeSystem.h"

#include <cstdlib>

CUrlauberVersatz::CUrlauberVersatz()
{
  mVersatz.setZufaelligRand(getRadius());
  mRichtung = std::rand() % 4;
}

float CUrlauberVersatz::getRadius()
{
  float radius = mcMaxOrtsVariationUrlauber;
  if (existiertSimulationsParameter() && getUrlaubsWelt() != nullptr && getUrlaubsWelt()->istTiefseeWelt())
    radius /= 2.0f;
  return radius;
}

CUrlauberVersatz & CUrlauberVersatzVerwaltung::getVersatz(CUrlauber * urlauber)
{
  // With 200 living guests the table may hold 300 entries; the 301st makes the next request clean
  // up first.
  if (existiertWegeSystem() && getWegeSystem().getUrlauberFabrik().getProduktListe().size() + 100 < mVersaetze.size())
    raeumeAuf();
  return mVersaetze[urlauber];
}

void CUrlauberVersatzVerwaltung::raeumeAuf()
{
  if (!existiertWegeSystem())
    return;
  std::map<CUrlauber *, CUrlauberVersatz> neu;
  for (CUrlauber * urlauber : getWegeSystem().getUrlauberFabrik().getProduktListe())
  {
    const auto alt = mVersaetze.find(urlauber);
    if (alt != mVersaetze.end())
      neu.emplace(urlauber, alt->second);
    else
      neu.emplace(urlauber, CUrlauberVersatz());
  }
  // The old table dies with neu, so references handed out by getVersatz earlier must not be used
  // after a cleanup.
  mVersaetze.swap(neu);
}
