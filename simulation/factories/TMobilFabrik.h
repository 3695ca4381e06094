#pragma once

#include "foundation/CEreignis1.h"
#include "foundation/CID.h"
#include "foundation/CLog.h"
#include "simulation/core/AWegeSystemKlient.h"
#include "simulation/factories/TAbstrakteFabrik.h"
#include "simulation/mobiles/CMobil.h"
#include "simulation/mobiles/CMobilFabrikRegistratur.h"
#include "simulation/mobiles/IMobilFabrik.h"

#include <string>

// The layer every factory of moving objects shares (staff, guests, cars, aircraft): the factory
// carries a name under which it is registered and saves find it, stamps each product with itself,
// and announces every mobile handed back to it before it is destroyed, so that the path system can
// take it out of the movement scheduler. Nothing is pooled: a recycled mobile is deleted.
//
// Typ: CMobilTyp or derived from it. Produkt: derived from CMobil, constructible from a Typ, with
// the static setFabrik that TAbstrakteFabrik asks for.
template <class Typ, class Produkt>
class TMobilFabrik : public TAbstrakteFabrik<Typ, Produkt>, public IMobilFabrik, public AWegeSystemKlient
{
public:
  using TBasis = TAbstrakteFabrik<Typ, Produkt>;
  using TBasis::recycle;

  explicit TMobilFabrik(const std::string & name) : mName(name)
  {
    if (!CMobilFabrikRegistratur::registriereMobilFabrik(mName, this))
      CLog::fehler("Mobilfabrik \"" + mName + "\" ist schon registriert; die erste bleibt");
  }
  TMobilFabrik(const TMobilFabrik &) = delete;
  TMobilFabrik & operator=(const TMobilFabrik &) = delete;
  // The products go in the template's destructor: announced as recycled products, never as
  // recycled mobiles.
  ~TMobilFabrik() override { CMobilFabrikRegistratur::deregistriereMobilFabrik(mName, this); }

  CMobil * getMobil(const CID & id) override
  {
    for (Produkt * produkt : TBasis::getProduktListe())
      if (produkt != nullptr && produkt->CProdukt::getID().getText() == id.getText())
        return produkt;
    return nullptr;
  }

  int getAnzahlPrototypen() override { return static_cast<int>(TBasis::getPrototypListe().size()); }

  Typ * getZufaelligenPrototyp() override { return TBasis::getZufaelligenPrototyp(); }

  // Announced as a mobile first, then recycled as a product; the object is gone afterwards.
  void recycle(CMobil & mobil) override
  {
    mEreignisMobilRecycle.feuern(mobil);
    Produkt * produkt = dynamic_cast<Produkt *>(&mobil);
    if (produkt == nullptr)
    {
      CLog::fehler("Mobil " + mobil.getMobilID().getText() + " ist kein Produkt der Fabrik " + mName);
      return;
    }
    TBasis::recycle(produkt);
  }

  bool istProdukt(CMobil * mobil) override
  {
    for (Produkt * produkt : TBasis::getProduktListe())
      if (static_cast<CMobil *>(produkt) == mobil)
        return true;
    return false;
  }

  const std::string & getFabrikName() const override { return mName; }

  CEreignis1<CMobil &> mEreignisMobilRecycle; // before anything else happens to a recycled mobile

protected:
  Typ newPrototyp() override { return Typ(); }

  Produkt * newProdukt(const Typ & prototyp) override
  {
    Produkt * produkt = new Produkt(prototyp);
    produkt->setMobilFabrik(*this);
    return produkt;
  }

private:
  std::string mName;
};
