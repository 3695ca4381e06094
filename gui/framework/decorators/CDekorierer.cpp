#include "gui/framework/decorators/CDekorierer.h"

#include "foundation/CLog.h"
#include "foundation/CViewRechteck.h"

CDekorierer::CDekorierer(IUnterView & view) : CTView(view.getViewRechteck()), mpDekorierteView(&view) {}

CDekorierer::~CDekorierer()
{
  if (mpPositionsVerbindung)
    mpDekorierteView->getAenderungDerPosition().abmelden(mpPositionsVerbindung.get());
}

bool CDekorierer::istSichtbar() const { return mpDekorierteView->istSichtbar(); }

bool CDekorierer::anDieserStelleDurchsichtig(const CIntvector2D & stelle)
{
  return sindUnterviewsAnDieserStelleDurchsichtig(stelle);
}

void CDekorierer::fuegeZu(IUnterView * view)
{
  // A second child or a second subscription would leave the decorator following two views.
  if (view != mpDekorierteView || mpPositionsVerbindung)
  {
    CLog::fehler("Dekorierer: nur die dekorierte View wird einmal zugefuegt");
    return;
  }
  view->setPosition(CIntvector2D(0, 0));
  CTView::fuegeZu(view);
  mpPositionsVerbindung = std::make_unique<CEreignisBehandler1<CDekorierer, const CIntvector2D &>>(
    this, &CDekorierer::wennPositionDerDekoriertenViewHatSichGeaendert);
  mpDekorierteView->getAenderungDerPosition().anmelden(mpPositionsVerbindung.get());
}

void CDekorierer::wennPositionDerDekoriertenViewHatSichGeaendert(const CIntvector2D & position)
{
  // A copy: the argument may be the decorated view's own position, which is reset next.
  const CIntvector2D neu = position;
  setPosition(neu);
  mpDekorierteView->setPositionOhneNachricht(CIntvector2D(0, 0));
}
