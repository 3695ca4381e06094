/*
 * Draws the mouse pointer straight into the back buffer. The base class still computes a scaling
 * from the target size, but zeigeDich paints with the unscaled call.
 */
#include "gui/framework/views/CMausZeiger.h"

#include "foundation/CRechteck.h"
#include "graphics/IGrafik.h"
#include "gui/framework/surfaces/CBackbufferZeichenflaechenStrategie.h"
#include "gui/framework/views/CPavrinManager.h"

CRechteck CMausZeiger::bildschirm()
{
  IGrafik * grafik = existiertPavrinManager() ? getPavrinManager().getGrafikEngine() : nullptr;
  return grafik ? CRechteck(0, 0, grafik->getAufloesungX(), grafik->getAufloesungY()) : CRechteck(0, 0, 0, 0);
}

CMausZeiger::CMausZeiger(IGrafikObjekt & grafik, const CIntvector2D & sollGroesse, const CIntvector2D & hotSpot)
  : CSkalierteGrafikView(bildschirm(), grafik, sollGroesse)
{
  setZeichenflaechenStrategie(CBackbufferZeichenflaechenStrategie(this));
  setMauszeiger(grafik, hotSpot);
}

CMausZeiger::~CMausZeiger() = default;

void CMausZeiger::setMauszeiger(IGrafikObjekt & grafik, const CIntvector2D & hotSpot)
{
  setGrafikObjekt(grafik);
  mHotSpot = hotSpot;
}

void CMausZeiger::zeigeDich()
{
  // Shifting by the hot spot puts that point under the mouse: position 100, 80 with hot spot 4, 3
  // draws the picture from 96, 77.
  malen(getGrafikObjekt(), getPositionX() - mHotSpot.getX(), getPositionY() - mHotSpot.getY(), 0xffffffffu);
}
