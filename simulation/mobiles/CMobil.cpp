#include "simulation/mobiles/CMobil.h"

#include "foundation/KlammerListe.h"
#include "foundation/TVerweisLeser.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/mobiles/CMobilTyp.h"
#include "simulation/mobiles/CSchiene.h"
#include "simulation/mobiles/CSchienenTyp.h"
#include "simulation/paths/CWegeKante.h"
#include "simulation/paths/CWegeKnoten.h"
#include "simulation/paths/CWegeSuchKnoten.h"
#include "simulation/paths/CWegeSystemAStarSucher.h"
#include "simulation/paths/IWegeGraph.h"

#include <istream>
#include <ostream>

CMobil::CMobil(const CMobilTyp & typ, IWegeGraph & wegeGraph)
  : CProdukt(getProduktTypMobil()), mpWegeGraph(&wegeGraph), mpMobilTyp(&typ),
    mpAStarSucher(std::make_unique<CWegeSystemAStarSucher>())
{
  alleMobile().registriere(mMobilID.getText(), this);
}

CMobil::~CMobil()
{
  if (mpAStarSucher->getZustand() == CWegeSystemAStarSucher::mcGefunden)
    mpAStarSucher->gibLoesungFrei();
  if (mWarteKante.get() != nullptr && mpWegeGraph != nullptr)
    mpWegeGraph->recycleWarteKante(*mWarteKante.get());
  if (befindetSichAufTemporaerenKnoten())
    getUrspruenglicherAufenthaltsOrt()->entferneStationaeresMobil(*this);
  if (hatWegeKante())
    getWegeKante().wirdVerlassenVonMobil(*this);
  if (alleMobile().finde(mMobilID.getText()) == this)
    alleMobile().deregistriere(mMobilID.getText());
}

const std::string & CMobil::getProduktTypMobil()
{
  static const std::string typ = "Mobil";
  return typ;
}

TRegistrierung<CMobil> & CMobil::alleMobile()
{
  static TRegistrierung<CMobil> alle;
  return alle;
}

IGebaeude *& CMobil::flughafenZeiger()
{
  static IGebaeude * flughafen = nullptr;
  return flughafen;
}

IGebaeude & CMobil::getFlughafen() { return flughafenZeiger()->getKompositum(); }

CMobil * CMobil::getMobil(const CMobilID & id) { return getMobil(id.getText()); }

CMobil * CMobil::getMobil(const std::string & id)
{
  if (id == "#0")
    return nullptr;
  return alleMobile().finde(id);
}

const std::string & CMobil::getZugangsArt() const { return mpMobilTyp->getZugangsArt(); }

CWegeKnoten & CMobil::getAufenthaltsort() const
{
  if (befindetSichAufTemporaerenKnoten())
    return *getUrspruenglicherAufenthaltsOrt();
  return getTatsaechlichenAufenthaltsort();
}

void CMobil::merkeUrpsruenglichenAufenthaltsort()
{
  mUrspruenglicherAufenthaltsort = mAufenthaltsort.get();
  if (mAufenthaltsort.get() != nullptr)
    mAufenthaltsort->fuegeZuStationaeresMobil(*this);
}

const CFloatVektor2D & CMobil::getPixelKoordinate() const
{
  return getTatsaechlichenAufenthaltsort().getAbsolutePixelKoordinate();
}

void CMobil::verlasseKante()
{
  if (!hatWegeKante())
    return;
  getWegeKante().wirdVerlassenVonMobil(*this);
  mWegeKante = static_cast<CWegeKante *>(nullptr);
}

void CMobil::geheAuf(CWegeKante & kante)
{
  verlasseKante();
  mAufenthaltsort = &kante.getZiel();
  mWegeKante = &kante;
  kante.wirdBetretenVonMobil(*this);
}

float CMobil::getKostenFuerWegeKante(const CWegeKante & kante) const
{
  const CSchiene * schiene = kante.getSchiene();
  static const std::string keinName;
  const std::string & schienenName =
    schiene != nullptr && schiene->hatSchienenTyp() ? schiene->getSchienenTyp().getName() : keinName;
  float tabellenKosten = mpMobilTyp->getKostenFuerSchienenTyp(schienenName);
  if (tabellenKosten == 0.0f)
    tabellenKosten = static_cast<float>(kante.getLaenge());

  if (kante.istGeflutet() && !istMobilImunGegenFluten())
    return -1.0f;
  if (!schienenName.empty() && schienenName[0] == 'F')
    return 2.0f * tabellenKosten;
  return getKostenFuerGebaeudeKante(kante, schienenName, tabellenKosten);
}

float CMobil::getKostenFuerGebaeudeKante(const CWegeKante & kante, const std::string & schienenName,
                                         float tabellenKosten) const
{
  constexpr float cDurchgang = 120.0f;
  if ((schienenName == "GebaeudeAusgang" || schienenName == "KfzAusgang") && kante.getQuelle().hatGebaeude())
  {
    const IGebaeude & gebaeude = *kante.getQuelle().getGebaeude();
    const CWegeKnoten * eigenerKnoten = mIstWartend ? &getAufenthaltsort() : mAufenthaltsort.get();
    if (eigenerKnoten != nullptr && eigenerKnoten->hatGebaeude() && *eigenerKnoten->getGebaeude() == gebaeude)
      return cDurchgang;
    if (gebaeude.getGebaeudeTyp().istFeriantenInformation())
      return cDurchgang;
    return -1.0f;
  }
  if ((schienenName == "GebaeudeZugang" || schienenName == "KfzZugang") && kante.getZiel().hatGebaeude())
  {
    const IGebaeude & gebaeude = *kante.getZiel().getGebaeude();
    if (gebaeude.getGebaeudeTyp().istFeriantenInformation())
      return cDurchgang;
    if (mpZiel != nullptr && mpZiel->hatGebaeude() && mpZiel->getGebaeude() == gebaeude)
      return 0.0f;
    return -1.0f;
  }
  return tabellenKosten;
}

std::ostream & operator<<(std::ostream & aus, const CMobil * mobil)
{
  if (mobil == nullptr)
    return aus << "#0 ";
  return aus << mobil->getMobilID().getText() << ' ';
}

std::istream & operator>>(std::istream & ein, const CMobil *& mobil)
{
  mobil = nullptr;
  return leseVerweis<CMobilID>(
    ein, mobil, [](const CMobilID & id) -> const CMobil * { return CMobil::getMobil(id); }, "Mobil",
    EVerweisOhneZiel::LeerLassen);
}

void leseMobilListe(std::istream & ein, std::vector<CMobil *> & mobile)
{
  mobile.clear();
  leseKlammerListe(ein, [&]() {
    const CMobil * mobil = nullptr;
    if (!(ein >> mobil))
      return false;
    if (mobil != nullptr)
      mobile.push_back(const_cast<CMobil *>(mobil));
    return true;
  });
}
