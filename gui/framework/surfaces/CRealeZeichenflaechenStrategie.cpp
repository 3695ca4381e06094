/*
 * Supplies the opaque variant of the real surface; the base strategy calls produziere and does the
 * clearing and the subscription.
 */
#include "gui/framework/surfaces/CRealeZeichenflaechenStrategie.h"

#include "gui/framework/surfaces/ARealeZeichenflaeche.h"
#include "gui/framework/surfaces/CZeichenflaechenFabrik.h"

IZeichenflaechenStrategie * CRealeZeichenflaechenStrategie::clone() const
{
  return new CRealeZeichenflaechenStrategie(*this);
}

bool CRealeZeichenflaechenStrategie::anDieserStelleDurchsichtig(const CIntvector2D &) { return false; }

ARealeZeichenflaeche & CRealeZeichenflaechenStrategie::produziere(int breite, int hoehe)
{
  // The cast is not checked at run time: the factory must return a surface derived from
  // ARealeZeichenflaeche.
  return static_cast<ARealeZeichenflaeche &>(
    getZeichenflaechenFabrik()->produziereRealeZeichenflaeche(breite, hoehe, mSkalierung));
}
