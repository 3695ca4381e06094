/*
 * Supplies the variant with alpha: produziere fetches the surface for the base strategy, and hit
 * questions go to the view's children.
 */
#include "gui/framework/surfaces/CRealeZeichenflaechenStrategieARGB.h"

#include "gui/framework/surfaces/ARealeZeichenflaeche.h"
#include "gui/framework/surfaces/CZeichenflaechenFabrik.h"

IZeichenflaechenStrategie * CRealeZeichenflaechenStrategieARGB::clone() const
{
  return new CRealeZeichenflaechenStrategieARGB(*this);
}

bool CRealeZeichenflaechenStrategieARGB::anDieserStelleDurchsichtig(const CIntvector2D & stelle)
{
  return sindUnterviewsAnDieserStelleDurchsichtig(stelle);
}

ARealeZeichenflaeche & CRealeZeichenflaechenStrategieARGB::produziere(int breite, int hoehe)
{
  // Takes the scaling held at this moment; the cast needs the factory's surface to derive from
  // ARealeZeichenflaeche.
  return static_cast<ARealeZeichenflaeche &>(
    getZeichenflaechenFabrik()->produziereRealeZeichenflaecheARGB(breite, hoehe, mSkalierung));
}
