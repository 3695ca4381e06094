/*
 * Creates surfaces, records each in the list of its kind and deletes them on return. Callers get
 * references while the lists keep ownership; giving a surface back swaps the caller's pointer for
 * the null surface. That null surface is also handed to each window as its fallback, so it is
 * built first and destroyed last.
 */
#include "gui/framework/surfaces/CZeichenflaechenFabrik.h"

#include "graphics/CGrafikObjekt.h"
#include "graphics/CGrafikObjektFabrik.h"
#include "graphics/IGrafik.h"
#include "gui/framework/surfaces/CBackbufferZeichenflaeche.h"
#include "gui/framework/surfaces/CNullZeichenflaeche.h"
#include "gui/framework/surfaces/CRealeZeichenflaeche.h"
#include "gui/framework/surfaces/CRealeZeichenflaecheARGB.h"
#include "gui/framework/surfaces/CVirtuelleZeichenflaeche.h"
#include "gui/framework/views/CPavrinManager.h"

#include <algorithm>

CZeichenflaechenFabrik::CZeichenflaechenFabrik(CPavrinManager & manager) : mpPavrinManager(&manager)
{
  mpNullZeichenflaeche = std::make_unique<CNullZeichenflaeche>(manager);
  // The manager must already have its engine here, since the pointer is used at once.
  CGrafikObjektFabrik * bilder = manager.getGrafikEngine()->getGrafikObjektFabrik();
  IGrafikObjekt * rueckpuffer = bilder->getBackbufferGrafikObjekt();
  // Without a back-buffer picture the null picture stands in, because a surface needs a picture to
  // refer to.
  mpBackbufferZeichenflaeche =
    std::make_unique<CBackbufferZeichenflaeche>(manager, rueckpuffer ? *rueckpuffer : bilder->getNullGrafikObjekt());
}

CZeichenflaechenFabrik::~CZeichenflaechenFabrik()
{
  if (!mVirtuelleZeichenflaechen.empty() || !mRealeZeichenflaechen.empty() || !mRealeZeichenflaechenARGB.empty())
    recycleAlleZeichenflaechen();
  mpBackbufferZeichenflaeche.reset();
  mpNullZeichenflaeche.reset();
}

CZeichenflaeche & CZeichenflaechenFabrik::produziereRealeZeichenflaeche(int breite, int hoehe,
                                                                       const CFloatVektor2D & skalierung)
{
  auto * flaeche = new CRealeZeichenflaeche(*mpPavrinManager, breite, hoehe, skalierung);
  mRealeZeichenflaechen.push_back(flaeche);
  return *flaeche;
}

CZeichenflaeche & CZeichenflaechenFabrik::produziereRealeZeichenflaecheARGB(int breite, int hoehe,
                                                                           const CFloatVektor2D & skalierung)
{
  auto * flaeche = new CRealeZeichenflaecheARGB(*mpPavrinManager, breite, hoehe, skalierung);
  mRealeZeichenflaechenARGB.push_back(flaeche);
  return *flaeche;
}

CZeichenflaeche & CZeichenflaechenFabrik::produziereVirtuelleZeichenflaeche(CZeichenflaeche & fremd,
                                                                           const CRechteck & rechteck,
                                                                           const CFloatVektor2D & skalierung)
{
  auto * flaeche = new CVirtuelleZeichenflaeche(fremd, rechteck, skalierung, *mpNullZeichenflaeche);
  mVirtuelleZeichenflaechen.push_back(flaeche);
  return *flaeche;
}

void CZeichenflaechenFabrik::recycleZeichenflaeche(CZeichenflaeche ** ppZeichenflaeche)
{
  CZeichenflaeche * flaeche = *ppZeichenflaeche;
  // A null pointer is accepted too and comes back pointing at the null surface.
  if (flaeche == nullptr || flaeche->istNullZeichenflaeche())
  {
    *ppZeichenflaeche = mpNullZeichenflaeche.get();
    return;
  }
  // The back-buffer surface belongs to a unique_ptr and stays alive, yet the caller's pointer is
  // still reset below.
  if (!flaeche->istBackbufferZeichenflaeche())
  {
    // A surface sits in one list, so the other two calls find nothing. It leaves the list before
    // its destructor fires the destruction event.
    std::erase(mRealeZeichenflaechen, flaeche);
    std::erase(mRealeZeichenflaechenARGB, flaeche);
    std::erase(mVirtuelleZeichenflaechen, flaeche);
    delete flaeche;
  }
  *ppZeichenflaeche = mpNullZeichenflaeche.get();
}

void CZeichenflaechenFabrik::recycleAlleZeichenflaechen()
{
  // Windows may stand on other windows. Detaching them all first makes the order of deletion
  // irrelevant, even when a foreign window was made, and so is deleted, before the window on it.
  // The cast holds because only produziereVirtuelleZeichenflaeche fills this list.
  for (CZeichenflaeche * flaeche : mVirtuelleZeichenflaechen)
    static_cast<CVirtuelleZeichenflaeche *>(flaeche)->wennFremdZeichenflaecheZerstoertWird();
  for (CZeichenflaeche * flaeche : mVirtuelleZeichenflaechen)
    delete flaeche;
  mVirtuelleZeichenflaechen.clear();
  for (CZeichenflaeche * flaeche : mRealeZeichenflaechen)
    delete flaeche;
  mRealeZeichenflaechen.clear();
  for (CZeichenflaeche * flaeche : mRealeZeichenflaechenARGB)
    delete flaeche;
  mRealeZeichenflaechenARGB.clear();
}
