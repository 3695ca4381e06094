#include "simulation/mobiles/CMobilTyp.h"

CMobilTyp::CMobilTyp() { alleTypen().push_back(this); }

CMobilTyp::CMobilTyp(const CMobilTyp & anderer)
  : CPrototyp(anderer), mSchienenTypKosten(anderer.mSchienenTypKosten), mGeschwindigkeit(anderer.mGeschwindigkeit),
    mIstFussgaenger(anderer.mIstFussgaenger), mIstKraftfahrzeug(anderer.mIstKraftfahrzeug),
    mIstLuftfahrzeug(anderer.mIstLuftfahrzeug), mAussehen(anderer.mAussehen), mName(anderer.mName)
{
  alleTypen().push_back(this);
}

CMobilTyp::~CMobilTyp() { alleTypen().remove(this); }

std::list<CMobilTyp *> & CMobilTyp::alleTypen()
{
  static std::list<CMobilTyp *> alle;
  return alle;
}

float CMobilTyp::getKostenFuerSchienenTyp(const std::string & schienenTyp) const
{
  auto eintrag = mSchienenTypKosten.find(schienenTyp);
  return eintrag == mSchienenTypKosten.end() ? 0.0f : eintrag->second;
}

void CMobilTyp::fuegeSchienenTypKostenHinzu(const std::string & schienenTyp, float kosten)
{
  mSchienenTypKosten[schienenTyp] = kosten;
}

CMobilTyp * CMobilTyp::getMobilTyp(const std::string & name)
{
  for (CMobilTyp * typ : alleTypen())
    if (typ->getAussehen().getName() == name)
      return typ;
  return nullptr;
}

const std::string & CMobilTyp::getZugangsArtStatic()
{
  static const std::string zugangsArt = "KfzZugang";
  return zugangsArt;
}
