/*
 * Puts a view on a window of its parent's surface. A null parent leaves everything as it is;
 * otherwise the present surface is given up first, the factory makes the window, and the new
 * surface is announced last.
 */
#include "gui/framework/surfaces/CVirtuelleZeichenflaechenStrategie.h"

#include "foundation/CViewRechteck.h"
#include "gui/framework/surfaces/CZeichenflaechenFabrik.h"
#include "gui/framework/views/CTView.h"

CVirtuelleZeichenflaechenStrategie::CVirtuelleZeichenflaechenStrategie(CTView * view) : AZeichenflaechenStrategie(view) {}

IZeichenflaechenStrategie * CVirtuelleZeichenflaechenStrategie::clone() const
{
  return new CVirtuelleZeichenflaechenStrategie(*this);
}

void CVirtuelleZeichenflaechenStrategie::erstelleZeichenflaeche(CZeichenflaeche & mutterZeichenflaeche)
{
  if (mutterZeichenflaeche.istNullZeichenflaeche())
    return;
  gibZeichenflaecheZurueck();
  // The factory's list owns the window; the pointer kept here is only borrowed.
  mpZeichenflaeche = &getZeichenflaechenFabrik()->produziereVirtuelleZeichenflaeche(
    mutterZeichenflaeche, getView()->getViewRechteck(), mSkalierung);
  ZeichenflaecheWurdeNeuFestgelegt();
}

bool CVirtuelleZeichenflaechenStrategie::anDieserStelleDurchsichtig(const CIntvector2D &) { return false; }
