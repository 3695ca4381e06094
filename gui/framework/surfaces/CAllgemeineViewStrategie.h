#pragma once

#include "foundation/CEreignisBehandler1.h"
#include "gui/framework/PavrinAPI.h"

#include <list>

class CIntvector2D;
class CPavrinManager;
class CTView;
class CZeichenflaechenFabrik;
class IUnterView;

// The common base of the view strategies: the view it serves, and controlled access to that view's
// internals and to the module's services. Copies serve the same view.
class PAVRIN_API CAllgemeineViewStrategie
{
public:
  using TBewegungsBehandler = CEreignisBehandler1<CTView, const CIntvector2D &>;

  explicit CAllgemeineViewStrategie(CTView * view) : mpView(view) {}
  CAllgemeineViewStrategie(const CAllgemeineViewStrategie &) = default;
  CAllgemeineViewStrategie & operator=(const CAllgemeineViewStrategie &) = default;
  virtual ~CAllgemeineViewStrategie() = default;

  CTView * getView() const { return mpView; }

protected:
  static CPavrinManager * getPavrinManager();
  static CZeichenflaechenFabrik * getZeichenflaechenFabrik();
  std::list<IUnterView *> & getUnterViewListe() const;
  void ZeichenflaecheWurdeNeuFestgelegt() const;
  void loescheZeichenflaeche() const;
  bool sindUnterviewsAnDieserStelleDurchsichtig(const CIntvector2D & stelle) const;
  TBewegungsBehandler * getPositionDerRealenZeichenFlaecheHatSichGeaendert() const;
  // The view takes the handler and frees the one it held.
  void setPositionDerRealenZeichenFlaecheHatSichGeaendert(TBewegungsBehandler * behandler) const;

private:
  CTView * mpView;
};
