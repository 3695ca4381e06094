#include "simulation/buildings/CGebaeudeTyp.h"

#include "foundation/CHelfer.h"
#include "foundation/CLog.h"
#include "simulation/buildings/AGebaeudeTypStrategie.h"
#include "simulation/buildings/CGebaeudeTypStrategieFusswegAnschluss.h"
#include "simulation/buildings/CGebaeudeTypStrategieTypKeiner.h"
#include "simulation/buildings/CGebaeudeTypStrategieUntergrundNormal.h"

#include <istream>
#include <ostream>

namespace
{
const std::string ckPrototypTypID = "GebaeudeTyp";

bool beginntMit(const std::string & name, const std::string & praefixGross)
{
  return name.size() >= praefixGross.size() && UpperCaseString(name.substr(0, praefixGross.size())) == praefixGross;
}
} // namespace

CGebaeudeTyp::CGebaeudeTyp()
  : CPrototyp(ckPrototypTypID), mGebaeudeTypName("generischerGebaeudeTyp"),
    mpWegAnschlussStrategie(std::make_unique<CGebaeudeTypStrategieFusswegAnschluss>()),
    mpUntergrundStrategie(std::make_unique<CGebaeudeTypStrategieUntergrundNormal>()),
    mpTypStrategie(std::make_unique<CGebaeudeTypStrategieTypKeiner>())
{
  setPreisNiveaus(mEintrittsPreis);
}

CGebaeudeTyp::CGebaeudeTyp(const CGebaeudeTyp & anderer)
  : CPrototyp(anderer), KUntergrund(anderer), mGebaeudeTypName(anderer.mGebaeudeTypName),
    mAusdehnungNO(anderer.mAusdehnungNO), mAusdehnungSO(anderer.mAusdehnungSO),
    mUntergrundWirdBenoetigt(anderer.mUntergrundWirdBenoetigt), mKapazitaet(anderer.mKapazitaet),
    mBauPreis(anderer.mBauPreis), mUnterhalt(anderer.mUnterhalt), mEintrittsPreis(anderer.mEintrittsPreis),
    mBauzeit(anderer.mBauzeit), mpWegAnschlussStrategie(anderer.mpWegAnschlussStrategie->clone()),
    mpUntergrundStrategie(anderer.mpUntergrundStrategie->clone()), mpTypStrategie(anderer.mpTypStrategie->clone()),
    mpWeltenSpezifischStrategie(anderer.mpWeltenSpezifischStrategie ? anderer.mpWeltenSpezifischStrategie->clone()
                                                                    : nullptr)
{
  mKomfortKlasse = anderer.mKomfortKlasse;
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

CGebaeudeTyp::~CGebaeudeTyp() { mGebaeudeTypListe().entferne(mGebaeudeTypID, this); }

TIDMap<CGebaeudeTyp> & CGebaeudeTyp::mGebaeudeTypListe()
{
  // Never destroyed: types that are statics themselves (the null type) leave it at program end.
  static TIDMap<CGebaeudeTyp> * liste = new TIDMap<CGebaeudeTyp>;
  return *liste;
}

const CGebaeudeTyp * CGebaeudeTyp::getGebaeudeTyp(const CText & name)
{
  for (const auto & eintrag : mGebaeudeTypListe())
    if (eintrag.second->mGebaeudeTypName == name)
      return eintrag.second;
  return nullptr;
}

bool CGebaeudeTyp::istNationalParkTurm() const { return mpTypStrategie->istNationalParkTurm(); }

bool CGebaeudeTyp::istWeltenSpezifisch() const
{
  return mpWeltenSpezifischStrategie && mpWeltenSpezifischStrategie->istWeltenSpezifisch();
}

std::ostream & operator<<(std::ostream & aus, const CGebaeudeTyp * const & typ)
{
  return aus << (typ ? typ->getGebaeudeTypName() : CText("")) << ' ';
}

std::istream & operator>>(std::istream & ein, const CGebaeudeTyp *& typ)
{
  CText name;
  if (!(ein >> name))
    return ein;
  typ = CGebaeudeTyp::getGebaeudeTyp(name);
  if (typ == nullptr)
  {
    CLog::fehler("Gebaeudetyp \"" + name.getText() + "\" gibt es nicht");
    ein.setstate(std::ios::failbit);
  }
  return ein;
}

bool CGebaeudeTyp::istBaubarAufUntergrund(unsigned int untergrund) const
{
  return mpUntergrundStrategie->istBaubarAufUntergrund(untergrund);
}

bool CGebaeudeTyp::istBaubarAufHoehenStufe(int hoehe) const { return mpUntergrundStrategie->istBaubarAufHoehenStufe(hoehe); }

bool CGebaeudeTyp::istHotel() const { return mpTypStrategie->istHotel(); }

bool CGebaeudeTyp::istGaststaette() const { return mpTypStrategie->istGaststaette(); }

bool CGebaeudeTyp::istSportstaette() const { return mpTypStrategie->istSportstaette(); }

bool CGebaeudeTyp::istErholungsstaette() const { return mpTypStrategie->istErholungsstaette(); }

bool CGebaeudeTyp::istSpassstaette() const { return mpTypStrategie->istSpassstaette(); }

bool CGebaeudeTyp::istAbenteuerstaette() const { return mpTypStrategie->istAbenteuerstaette(); }

bool CGebaeudeTyp::istAttraktion() const { return mpTypStrategie->istAttraktion(); }

bool CGebaeudeTyp::istFlughafen() const { return mpTypStrategie->istFlughafen(); }

bool CGebaeudeTyp::istFeriantenInformation() const { return mpTypStrategie->istFeriantenInformation(); }

bool CGebaeudeTyp::istWegeAnschlussAufFeldVorhanden(const CFeld & feld) const
{
  return mpWegAnschlussStrategie->istWegeAnschlussAufFeldVorhanden(feld);
}

const std::string & CGebaeudeTyp::getWegAnschlussFehlermeldung() const
{
  return mpWegAnschlussStrategie->getMoeglicheFehlerMeldung();
}

void CGebaeudeTyp::setStrategie(const AGebaeudeTypStrategie & strategie)
{
  std::unique_ptr<AGebaeudeTypStrategie> * platz = nullptr;
  if (strategie.getTyp() == AGebaeudeTypStrategie::mcKategorieWegAnschluss)
    platz = &mpWegAnschlussStrategie;
  else if (strategie.getTyp() == AGebaeudeTypStrategie::mcKategorieUntergrund)
    platz = &mpUntergrundStrategie;
  else if (strategie.getTyp() == AGebaeudeTypStrategie::mcKategorieTyp)
    platz = &mpTypStrategie;
  else if (strategie.getTyp() == AGebaeudeTypStrategie::mcKategorieWeltenSpezifisch)
    platz = &mpWeltenSpezifischStrategie;
  if (platz != nullptr)
    platz->reset(strategie.clone());
}
