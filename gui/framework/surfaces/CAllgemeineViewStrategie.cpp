/*
 * Forwards the strategies' requests to the served view and finds the module's services through the
 * manager. Nothing is cached here: the manager pointer is read anew at each call.
 */
#include "gui/framework/surfaces/CAllgemeineViewStrategie.h"

#include "gui/framework/views/APavrinManagerKlient.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/framework/views/CTView.h"

CPavrinManager * CAllgemeineViewStrategie::getPavrinManager() { return APavrinManagerKlient::mpPavrinManager; }

// Needs a manager to be set already; AZeichenflaechenStrategie calls this from its constructors,
// so that holds from the moment such a strategy is made.
CZeichenflaechenFabrik * CAllgemeineViewStrategie::getZeichenflaechenFabrik()
{
  return &getPavrinManager()->getZeichenflaechenFabrik();
}

std::list<IUnterView *> & CAllgemeineViewStrategie::getUnterViewListe() const { return mpView->getUnterViewListe(); }

void CAllgemeineViewStrategie::ZeichenflaecheWurdeNeuFestgelegt() const { mpView->ZeichenflaecheWurdeNeuFestgelegt(); }

void CAllgemeineViewStrategie::loescheZeichenflaeche() const { mpView->loescheZeichenflaeche(); }

bool CAllgemeineViewStrategie::sindUnterviewsAnDieserStelleDurchsichtig(const CIntvector2D & stelle) const
{
  return mpView->sindUnterviewsAnDieserStelleDurchsichtig(stelle);
}

CAllgemeineViewStrategie::TBewegungsBehandler *
CAllgemeineViewStrategie::getPositionDerRealenZeichenFlaecheHatSichGeaendert() const
{
  return mpView->getPositionDerRealenZeichenFlaecheHatSichGeaendert();
}

// Const because it changes the view and not the strategy. ARealeZeichenflaechenStrategie passes
// nullptr to drop the old handler before the old surface goes back.
void CAllgemeineViewStrategie::setPositionDerRealenZeichenFlaecheHatSichGeaendert(TBewegungsBehandler * behandler) const
{
  mpView->setPositionDerRealenZeichenFlaecheHatSichGeaendert(behandler);
}
