/*
 * Manages the borrowed surface of a view strategy. It starts on the factory's null surface, so
 * getZeichenflaeche() has something to return before erstelleZeichenflaeche has run.
 */
#include "gui/framework/surfaces/AZeichenflaechenStrategie.h"

#include "gui/framework/surfaces/CZeichenflaechenFabrik.h"

AZeichenflaechenStrategie::AZeichenflaechenStrategie(CTView * view)
  : CAllgemeineViewStrategie(view), mpZeichenflaeche(&getZeichenflaechenFabrik()->getNullZeichenflaeche())
{
}

AZeichenflaechenStrategie::AZeichenflaechenStrategie(const AZeichenflaechenStrategie & vorlage)
  : CAllgemeineViewStrategie(vorlage), IZeichenflaechenStrategie(vorlage),
    mpZeichenflaeche(&getZeichenflaechenFabrik()->getNullZeichenflaeche()), mSkalierung(vorlage.mSkalierung)
{
}

// Goes through the manager to the factory, so both must still exist when a strategy ends.
AZeichenflaechenStrategie::~AZeichenflaechenStrategie() { gibZeichenflaecheZurueck(); }

void AZeichenflaechenStrategie::gibZeichenflaecheZurueck()
{
  // Passes the address of the member, which lets the factory replace the pointer as well as take
  // the surface.
  getZeichenflaechenFabrik()->recycleZeichenflaeche(&mpZeichenflaeche);
}

void AZeichenflaechenStrategie::setSkalierung(const CFloatVektor2D & skalierung)
{
  mSkalierung.setX(skalierung.getX());
  mSkalierung.setY(skalierung.getY());
}

CZeichenflaeche & AZeichenflaechenStrategie::getZeichenflaeche() { return *mpZeichenflaeche; }

const CFloatVektor2D & AZeichenflaechenStrategie::getSkalierung() const { return mSkalierung; }
