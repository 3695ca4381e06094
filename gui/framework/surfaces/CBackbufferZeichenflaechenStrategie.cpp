/*
 * Points a view at the factory's shared back buffer surface, ignoring both the mother surface and
 * the strategy's scaling.
 */
#include "gui/framework/surfaces/CBackbufferZeichenflaechenStrategie.h"

#include "gui/framework/surfaces/CZeichenflaechenFabrik.h"

IZeichenflaechenStrategie * CBackbufferZeichenflaechenStrategie::clone() const
{
  return new CBackbufferZeichenflaechenStrategie(*this);
}

void CBackbufferZeichenflaechenStrategie::erstelleZeichenflaeche(CZeichenflaeche &)
{
  // Must come before the assignment, which would otherwise lose the pointer to the earlier
  // surface.
  gibZeichenflaecheZurueck();
  mpZeichenflaeche = &getZeichenflaechenFabrik()->getBackbufferZeichenflaeche();
}

bool CBackbufferZeichenflaechenStrategie::anDieserStelleDurchsichtig(const CIntvector2D &) { return false; }
