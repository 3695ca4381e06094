#pragma once

#include "foundation/CEreignis1.h"
#include "gui/framework/PavrinAPI.h"
#include "gui/framework/views/APavrinManagerKlient.h"

#include <cstdint>
#include <string>

class CDateiName;
class CFloatVektor2D;
class CHintergrundGrafikDekorierer;
class CTView;
class IGrafik;
class IGrafikObjekt;
class IView;

// Equips views: wraps one in a background picture, or gives it one of the surface kinds (the surface
// itself is made when the view is added to its parent). It also carries the event by which every view
// announces its end, so that whoever refers to a view can let go of it. It registers itself as the one
// GUI factory of AGUIFabrikKlient for its lifetime.
class PAVRIN_API CGUIFabrik : public APavrinManagerKlient
{
public:
  using TViewZerstoerung = CEreignis1<IView *>;

  explicit CGUIFabrik(IGrafik & grafik);
  ~CGUIFabrik() override;
  CGUIFabrik(const CGUIFabrik &) = delete;
  CGUIFabrik & operator=(const CGUIFabrik &) = delete;

  // A background decorator with the picture, without the view as its child.
  CHintergrundGrafikDekorierer * erstelleHintergrund(CTView & view, const CDateiName & datei,
                                                     std::uint32_t transparentFarbe);
  // The view inside a background decorator of the picture file; the caller puts the decorator where
  // the view would have gone and owns it.
  CHintergrundGrafikDekorierer * dekoriereHintergrund(const std::string & datei, CTView * view);
  CHintergrundGrafikDekorierer * dekoriereHintergrund(IGrafikObjekt & grafik, CTView * view);
  // The same view with a new surface strategy. A scaling takes effect only on a view whose scaling is
  // still (1, 1).
  CTView * dekoriereReal(CTView * view, const CFloatVektor2D & skalierung);
  CTView * dekoriereRealARGB(CTView * view, const CFloatVektor2D & skalierung);
  CTView * dekoriereVirtuell(CTView * view, const CFloatVektor2D & skalierung);
  CTView * dekoriereBackbuffer(CTView * view);

  // Every view fires this from its destructor with itself.
  TViewZerstoerung & getEreignisViewZerstoerung() { return mEreignisViewZerstoerung; }

private:
  IGrafik & getGrafikEngine() { return *mpGrafik; }

  IGrafik * mpGrafik;
  TViewZerstoerung mEreignisViewZerstoerung;
};
