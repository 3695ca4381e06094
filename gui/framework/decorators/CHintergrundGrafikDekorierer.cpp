/*
 * Draws the background by way of a scale of picture size over decorator size, computed on each
 * axis separately. The constructor gives it to the surface strategy, and setHintergrundGrafik
 * renews it for a new picture. zeigeDich sorts out the cases with nothing to draw, so
 * zeigeHintergrund may use the picture pointer without checking it.
 */
#include "gui/framework/decorators/CHintergrundGrafikDekorierer.h"

#include "foundation/CFloatVektor2D.h"
#include "gui/framework/surfaces/CZeichenflaeche.h"

#include "foundation/CFloatVektor2D.h"
#include "foundation/CRechteck.h"
#include "graphics/IGrafik.h"
#include "graphics/IGrafikObjekt.h"
#include "gui/framework/surfaces/CVirtuelleZeichenflaechenStrategie.h"

CHintergrundGrafikDekorierer::CHintergrundGrafikDekorierer(IUnterView & view, IGrafikObjekt & grafik)
  : CDekorierer(view), mpHintergrundGrafik(&grafik)
{
  CVirtuelleZeichenflaechenStrategie strategie(this);
  strategie.setSkalierung(CFloatVektor2D(getSkalierteBreite(), getSkalierteHoehe()));
  setZeichenflaechenStrategie(strategie);
}

CHintergrundGrafikDekorierer::~CHintergrundGrafikDekorierer()
{
  // The engine is only asked for while the manager exists; otherwise the picture is not given
  // back.
  if (mpHintergrundGrafik != nullptr && existiertPavrinManager())
    getGrafikEngine()->recycleGrafikObjekt(mpHintergrundGrafik);
}

float CHintergrundGrafikDekorierer::getSkalierteBreite() const
{
  if (CTView::getBreite() == 0 || mpHintergrundGrafik == nullptr)
    return 0.0f;
  // A cut-out 400 wide on a decorator 200 wide gives 2.0, that is, picture pixels per pixel of the
  // view.
  return static_cast<float>(mpHintergrundGrafik->getAusschnitt().getBreite()) / static_cast<float>(CTView::getBreite());
}

float CHintergrundGrafikDekorierer::getSkalierteHoehe() const
{
  if (CTView::getHoehe() == 0 || mpHintergrundGrafik == nullptr)
    return 0.0f;
  return static_cast<float>(mpHintergrundGrafik->getAusschnitt().getHoehe()) / static_cast<float>(CTView::getHoehe());
}

void CHintergrundGrafikDekorierer::zeigeDich()
{
  if (getBreite() == 0 || getHoehe() == 0 || mpHintergrundGrafik == nullptr || mVerborgen)
    return;
  if (mFuellen)
    fuelle(0);
  zeigeHintergrund();
}

void CHintergrundGrafikDekorierer::zeigeHintergrund()
{
  // The surface keeps the scale of the picture it was made for; a picture of another size set later
  // is drawn at its own scale, so that it still covers the decorator and no more.
  const CFloatVektor2D soll(getSkalierteBreite(), getSkalierteHoehe());
  const CFloatVektor2D ist = getZeichenflaeche().getSkalierung();
  // Exact comparison is enough: the same picture and size go through the same division and give
  // the same float.
  if (ist.getX() == soll.getX() && ist.getY() == soll.getY())
    malen(*mpHintergrundGrafik, 0, 0, mEinfaerbung);
  else
    malenSkaliert(*mpHintergrundGrafik, 0.0f, 0.0f, soll.getX(), soll.getY(), mEinfaerbung);
}

void CHintergrundGrafikDekorierer::setFuellen(bool fuellen) { mFuellen = fuellen; }

void CHintergrundGrafikDekorierer::setHintergrundVerborgen(bool verborgen)
{
  if (verborgen == mVerborgen)
    return;
  mVerborgen = verborgen;
  setSollGezeigtWerden(true);
}

void CHintergrundGrafikDekorierer::setHintergrundGrafik(IGrafikObjekt * grafik)
{
  if (grafik == mpHintergrundGrafik)
    return;
  // Stored before the scale is computed, because the getters read the member. With null the old
  // scale stays and zeigeDich returns without drawing.
  mpHintergrundGrafik = grafik;
  if (grafik != nullptr)
    getZeichenflaechenStrategie().setSkalierung(CFloatVektor2D(getSkalierteBreite(), getSkalierteHoehe()));
  zeigeDich();
}
