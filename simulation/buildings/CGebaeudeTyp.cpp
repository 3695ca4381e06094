#include "simulation/buildings/CGebaeudeTyp.h"

#include "foundation/CHelfer.h"

namespace
{
const std::string ckPrototypTypID = "GebaeudeTyp";

bool beginntMit(const std::string & name, const std::string & praefixGross)
{
  return name.size() >= praefixGross.size() && UpperCaseString(name.substr(0, praefixGross.size())) == praefixGross;
}
} // namespace

CGebaeudeTyp::CGebaeudeTyp() : CPrototyp(ckPrototypTypID), mGebaeudeTypName("generischerGebaeudeTyp")
{
  setPreisNiveaus(mEintrittsPreis);
}

CGebaeudeTyp::CGebaeudeTyp(const CGebaeudeTyp & anderer)
  : CPrototyp(anderer), KUntergrund(anderer), mGebaeudeTypName(anderer.mGebaeudeTypName),
    mAusdehnungNO(anderer.mAusdehnungNO), mAusdehnungSO(anderer.mAusdehnungSO),
    mUntergrundWirdBenoetigt(anderer.mUntergrundWirdBenoetigt), mKapazitaet(anderer.mKapazitaet),
    mBauPreis(anderer.mBauPreis), mUnterhalt(anderer.mUnterhalt), mEintrittsPreis(anderer.mEintrittsPreis),
    mBauzeit(anderer.mBauzeit)
{
  setPreisNiveaus(mEintrittsPreis);
}

int CGebaeudeTyp::getEintrittsPreis(int preisNiveau) const
{
  if (preisNiveau < 0 || preisNiveau >= static_cast<int>(mEintrittsPreise.size()))
    preisNiveau = 1;
  return mEintrittsPreise[static_cast<std::size_t>(preisNiveau)];
}

bool CGebaeudeTyp::istBaustelle() const { return beginntMit(getName(), "BAUSTELLE"); }

bool CGebaeudeTyp::istAbrissstelle() const { return beginntMit(getName(), "ABRISS"); }

void CGebaeudeTyp::setPreisNiveaus(int basisPreis)
{
  mEintrittsPreise.clear();
  mEintrittsPreise.push_back(static_cast<std::int32_t>(basisPreis * 0.75));
  mEintrittsPreise.push_back(mEintrittsPreis);
  mEintrittsPreise.push_back(static_cast<std::int32_t>(basisPreis * 1.25));
}
