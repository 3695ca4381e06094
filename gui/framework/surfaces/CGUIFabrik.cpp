/*
 * Builds background decorators and exchanges the surface strategy of views. For a surface kind it
 * fills a strategy on the stack, hands it to the view and returns the same view, so calls can be
 * nested. Backgrounds are new objects made from a loaded or given picture.
 */
#include "gui/framework/surfaces/CGUIFabrik.h"

#include "foundation/CDateiName.h"
#include "foundation/CFloatVektor2D.h"
#include "graphics/IGrafik.h"
#include "gui/framework/decorators/CHintergrundGrafikDekorierer.h"
#include "gui/framework/surfaces/CBackbufferZeichenflaechenStrategie.h"
#include "gui/framework/surfaces/CRealeZeichenflaechenStrategie.h"
#include "gui/framework/surfaces/CRealeZeichenflaechenStrategieARGB.h"
#include "gui/framework/surfaces/CVirtuelleZeichenflaechenStrategie.h"
#include "gui/framework/views/AGUIFabrikKlient.h"
#include "gui/framework/views/CPavrinManager.h"

CGUIFabrik::CGUIFabrik(IGrafik & grafik) : mpGrafik(&grafik) { AGUIFabrikKlient::setGUIFabrik(this); }

CGUIFabrik::~CGUIFabrik()
{
  // A later factory may have registered itself meanwhile: if A is made, then B, the end of A must
  // leave B registered.
  if (AGUIFabrikKlient::mspGUIFabrik == this)
    AGUIFabrikKlient::setGUIFabrik(nullptr);
}

CHintergrundGrafikDekorierer * CGUIFabrik::erstelleHintergrund(CTView & view, const CDateiName & datei,
                                                               std::uint32_t transparentFarbe)
{
  // Uses the engine given to the constructor, so this works without asking the manager.
  IGrafikObjekt & grafik = getGrafikEngine().produziereGrafikObjektAusDatei(datei, transparentFarbe, false, nullptr);
  return new CHintergrundGrafikDekorierer(view, grafik);
}

CHintergrundGrafikDekorierer * CGUIFabrik::dekoriereHintergrund(const std::string & datei, CTView * view)
{
  // This picture comes from the manager's engine, so a manager must be set. The overload below
  // does the wrapping.
  IGrafikObjekt & grafik =
    getPavrinManager().getGrafikEngine()->produziereGrafikObjektAusDatei(CDateiName(datei), 0, true, nullptr);
  return dekoriereHintergrund(grafik, view);
}

CHintergrundGrafikDekorierer * CGUIFabrik::dekoriereHintergrund(IGrafikObjekt & grafik, CTView * view)
{
  // The view must not be null: it is dereferenced here and then becomes the decorator's child.
  auto * dekorierer = new CHintergrundGrafikDekorierer(*view, grafik);
  dekorierer->fuegeZu(view);
  return dekorierer;
}

CTView * CGUIFabrik::dekoriereReal(CTView * view, const CFloatVektor2D & skalierung)
{
  CRealeZeichenflaechenStrategie strategie(view);
  // The scaling has to be set before the hand-over. The strategy ends with this function, so what
  // the view keeps must be a copy such as clone() makes, and a later change here would not reach
  // it.
  strategie.setSkalierung(skalierung);
  view->setZeichenflaechenStrategie(strategie);
  return view;
}

CTView * CGUIFabrik::dekoriereRealARGB(CTView * view, const CFloatVektor2D & skalierung)
{
  CRealeZeichenflaechenStrategieARGB strategie(view);
  strategie.setSkalierung(skalierung);
  view->setZeichenflaechenStrategie(strategie);
  return view;
}

CTView * CGUIFabrik::dekoriereVirtuell(CTView * view, const CFloatVektor2D & skalierung)
{
  CVirtuelleZeichenflaechenStrategie strategie(view);
  strategie.setSkalierung(skalierung);
  view->setZeichenflaechenStrategie(strategie);
  return view;
}

// Takes no scaling, since the back buffer surface is fixed at (1, 1).
CTView * CGUIFabrik::dekoriereBackbuffer(CTView * view)
{
  CBackbufferZeichenflaechenStrategie strategie(view);
  view->setZeichenflaechenStrategie(strategie);
  return view;
}
