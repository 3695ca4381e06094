#include "simulation/staff/CAngestellter.h"

#include "foundation/CHelfer.h"
#include "foundation/CLog.h"
#include "foundation/CUText.h"
#include "foundation/TVerweisLeser.h"
#include "simulation/paths/CWegeGraphFusswegeAngestellte.h"
#include "simulation/paths/CWegeKante.h"
#include "simulation/paths/CWegeKnoten.h"
#include "simulation/paths/IWegeGraph.h"
#include "simulation/paths/IWegeSystem.h"
#include "simulation/players/ISpieler.h"
#include "simulation/staff/CAngestellterTyp.h"

#include <istream>
#include <ostream>

CAngestellter::CAngestellter(const CAngestellterTyp & typ) : CMobil(typ), mpAngestelltenTyp(&typ)
{
  // Without a path system (a command checked on its own) the employee has no graph to walk.
  if (existiertWegeSystem())
    setWegeGraph(getWegeSystem().getWegeGraphAngestellte());
  mName = CText("einer von den " + typ.getName());
  meldeAn();
}

CAngestellter::CAngestellter(std::istream & ein) : CMobil(ein)
{
  mName = CText("nicht geladener Name");
  leseAngestellten(ein);
  meldeAn();
}

CAngestellter::~CAngestellter()
{
  zerstoertSich().feuern(this);
  entferneAusPool();
  deleteArbeitsKante();
  if (mAusserGefechtKante.get() != nullptr && getWegeGraph() != nullptr)
  {
    if (hatWegeKante() && &getWegeKante() == mAusserGefechtKante.get())
      getWegeKante().wirdVerlassenVonMobil(*this);
    getWegeGraph()->recycleArbeitsKante(*mAusserGefechtKante);
  }
  alleAngestellten().entferne(mAngestelltenID, this);
}

void CAngestellter::meldeAn()
{
  if (!alleAngestellten().fuegeHinzu(mAngestelltenID, this))
    CLog::fehler("Angestellter " + mAngestelltenID.getText() + " gibt es schon; der neue bleibt ohne Eintrag");
}

TIDMap<CAngestellter> & CAngestellter::alleAngestellten()
{
  static TIDMap<CAngestellter> alle;
  return alle;
}

IFabrik *& CAngestellter::fabrikZeiger()
{
  static IFabrik * fabrik = nullptr;
  return fabrik;
}

CEreignis2<CAngestellter *, ISpieler *> & CAngestellter::arbeitgeberWechselt()
{
  static CEreignis2<CAngestellter *, ISpieler *> ereignis;
  return ereignis;
}

CEreignis1<CAngestellter *> & CAngestellter::zerstoertSich()
{
  static CEreignis1<CAngestellter *> ereignis;
  return ereignis;
}

CEreignis1<CAngestellter *> & CAngestellter::aenderungZustand()
{
  static CEreignis1<CAngestellter *> ereignis;
  return ereignis;
}

CEreignis1<CAngestellter *> & CAngestellter::faengtAnZuWarten()
{
  static CEreignis1<CAngestellter *> ereignis;
  return ereignis;
}

CEreignis2<CAngestellter *, int> & CAngestellter::fortschritt()
{
  static CEreignis2<CAngestellter *, int> ereignis;
  return ereignis;
}

CEreignis2<const CAngestellter &, std::uint32_t> & CAngestellter::geldAusgabe()
{
  static CEreignis2<const CAngestellter &, std::uint32_t> ereignis;
  return ereignis;
}

const std::string & CAngestellter::getTypNamen() const
{
  static const std::string keinTyp;
  return mpAngestelltenTyp != nullptr ? mpAngestelltenTyp->getName() : keinTyp;
}

bool CAngestellter::operator==(const CAngestellter & anderer) const
{
  return getName() == anderer.getName() && getTypNamen() == anderer.getTypNamen();
}

CFloatVektor2D CAngestellter::getAbsolutePixelKoordinate() const
{
  return getTatsaechlichenAufenthaltsort().getAbsolutePixelKoordinate();
}

void CAngestellter::serialisiereNach(std::ostream & aus) const { aus << CProdukt::getID(); }

CAngestellter * CAngestellter::getAngestellter(const CID & id) { return alleAngestellten().finde(id); }

CAngestellter * CAngestellter::getAngestellter(const CKoordinate & feld)
{
  for (const auto & [id, angestellter] : alleAngestellten())
    if (angestellter->hatAufenthaltsort() && angestellter->istAufKoordinate(feld))
      return angestellter;
  return nullptr;
}

void CAngestellter::setArbeitgeber(ISpieler * arbeitgeber)
{
  if (arbeitgeber == mpArbeitgeber)
    return;
  mpArbeitgeber = arbeitgeber;
  arbeitgeberWechselt().feuern(this, arbeitgeber);
}

bool CAngestellter::istAusserGefechtGesetzt() const
{
  return existiertSimulation() && getZeitInSchritten() < mAusserGefechtBis;
}

void CAngestellter::setzeAusserGefecht(std::uint32_t dauer)
{
  mAusserGefechtBis = (existiertSimulation() ? getZeitInSchritten() : 0) + dauer;
}

std::uint32_t CAngestellter::getVerbleibendeAusserGefechtZeit() const
{
  return istAusserGefechtGesetzt() ? mAusserGefechtBis - getZeitInSchritten() : 0;
}

void CAngestellter::wartenBeginnen()
{
  CMobil::wartenBeginnen();
  faengtAnZuWarten().feuern(this);
}

const CAussehen & CAngestellter::getKfzAussehen() const
{
  return mpAngestelltenTyp != nullptr ? mpAngestelltenTyp->getKfzAussehen() : CMobil::getKfzAussehen();
}

void CAngestellter::teleportiereZumFlughafen() { CMobil::teleportiereZumFlughafen(); }

void CAngestellter::setZiel(const IGebaeude & gebaeude) { CMobil::setZiel(gebaeude); }

void CAngestellter::setZiel(const CWegeKnoten & knoten) { CMobil::setZiel(knoten); }

void CAngestellter::setZiel(const CKoordinate & feld)
{
  if (!istAusserGefechtGesetzt())
    CMobil::setZiel(feld);
}

void CAngestellter::wennAngekommen()
{
  if (istAusserGefechtGesetzt())
  {
    if (istWartend())
      wartenBeenden();
    geheAufAusserGefechtKante();
    return;
  }
  if (mIstFluechtend && !istAmZiel())
  {
    CMobil::wennAngekommen();
    return;
  }
  if (mIstFluechtend)
  {
    setzeAusserGefecht(static_cast<std::uint32_t>(mcDauerAuswirkungAuschalten));
    if (istWartend())
      wartenBeenden();
    geheAufAusserGefechtKante();
    return;
  }
  if (mAusserGefechtKante.get() != nullptr)
    verlasseAusserGefechtKante();
  CMobil::wennAngekommen();
}

void CAngestellter::geheAufAusserGefechtKante()
{
  if (getWegeGraph() == nullptr || !hatAufenthaltsort())
    return;
  if (mAusserGefechtKante.get() == nullptr)
    mAusserGefechtKante = &getWegeGraph()->erstelleArbeitsKante(getTatsaechlichenAufenthaltsort(), "FAusserGefecht");
  if (befindetSichAufTemporaerenKnoten())
    geheAufUrspruenglichenAufenthaltsOrt();
  merkeUrpsruenglichenAufenthaltsort();
  geheAuf(*mAusserGefechtKante);
}

void CAngestellter::verlasseAusserGefechtKante()
{
  CWegeKante * kante = mAusserGefechtKante.get();
  if (kante == nullptr)
    return;
  geheAufUrspruenglichenAufenthaltsOrt();
  if (hatWegeKante() && &getWegeKante() == kante)
    verlasseKante();
  mAusserGefechtKante = static_cast<CWegeKante *>(nullptr);
  if (getWegeGraph() != nullptr)
    getWegeGraph()->recycleArbeitsKante(*kante);
}

void CAngestellter::setArbeitsKante(CWegeKante * kante) { mArbeitsKante = kante; }

void CAngestellter::deleteArbeitsKante()
{
  CWegeKante * kante = mArbeitsKante.get();
  if (kante == nullptr)
    return;
  if (hatWegeKante() && &getWegeKante() == kante)
    verlasseKante();
  mArbeitsKante = static_cast<CWegeKante *>(nullptr);
  if (getWegeGraph() != nullptr)
    getWegeGraph()->recycleArbeitsKante(*kante);
}

void CAngestellter::machArbeitsAnimation()
{
  if (mArbeitsKante.get() != nullptr)
    geheAuf(*mArbeitsKante);
}

void CAngestellter::entferneAusPool()
{
  // The staff pool comes with the players' staff; until then leaving means losing the employer.
  if (hatArbeitgeber())
    setArbeitgeber(nullptr);
}

void CAngestellter::geheZurSenke()
{
  if (const CWegeKnoten * senke = getAngestelltenSenkeWegeKnoten())
    setZiel(*senke);
}

void CAngestellter::entlasse()
{
  entferneAusPool();
  geheZurSenke();
}

std::wstring CAngestellter::getAktionsText() const
{
  std::wstring text;
  for (const CText & schluessel : mAktionsText)
    text += CUText(schluessel).getText();
  return text;
}

void CAngestellter::schreibeAngestellten(std::ostream & aus) const
{
  schreibe(aus);
  aus << mAngestelltenID.getText() << ' ';
  aus << mName << ' ';
  aus << mpAngestelltenTyp << ' ';
  aus << static_cast<const ISpieler *>(mpArbeitgeber) << ' ';
  speicher(aus, mHatGeradeArbeitenBeendet);
  speicher(aus, mIstArbeitend);
  speicher(aus, mIstFluechtend);
  aus << mArbeitsKante;
  aus << mAusserGefechtKante.get() << ' ';
  aus << mAusserGefechtBis << ' ';
  aus << mAktionsBildDateiName << ' ';
}

void CAngestellter::leseAngestellten(std::istream & ein)
{
  const bool warEingetragen = alleAngestellten().finde(mAngestelltenID) == this;
  if (warEingetragen)
    alleAngestellten().entferne(mAngestelltenID, this);
  // The identity read raises the employee counter, so staff hired after a load never reuse it.
  mAngestelltenID = CAngestelltenID(ein);
  ein >> mName;
  const CAngestellterTyp * typ = nullptr;
  ein >> typ;
  mpAngestelltenTyp = typ;
  const ISpieler * arbeitgeber = nullptr;
  ein >> arbeitgeber;
  mpArbeitgeber = const_cast<ISpieler *>(arbeitgeber);
  lade(ein, mHatGeradeArbeitenBeendet);
  lade(ein, mIstArbeitend);
  lade(ein, mIstFluechtend);
  ein >> mArbeitsKante >> mAusserGefechtKante;
  ein >> mAusserGefechtBis;
  ein >> mAktionsBildDateiName;
  if (ein && typ == nullptr)
    CLog::fehler("Angestellter " + mAngestelltenID.getText() + ": Angestelltentyp unbekannt");
  if (warEingetragen)
    meldeAn();
  if (ein && istWartend())
    faengtAnZuWarten().feuern(this);
}

std::ostream & operator<<(std::ostream & aus, const CAngestellter & angestellter)
{
  angestellter.schreibeAngestellten(aus);
  return aus;
}

std::istream & operator>>(std::istream & ein, CAngestellter & angestellter)
{
  angestellter.leseAngestellten(ein);
  return ein;
}

std::ostream & operator<<(std::ostream & aus, const CAngestellter * angestellter)
{
  if (angestellter == nullptr)
    return aus << "#0 " << ' ';
  return aus << angestellter->getAngestelltenID().getText() << ' ' << ' ';
}

std::istream & operator>>(std::istream & ein, CAngestellter *& angestellter)
{
  angestellter = nullptr;
  return leseVerweis<CAngestelltenID>(
    ein, angestellter, [](const CAngestelltenID & id) { return CAngestellter::getAngestellter(id); }, "Angestellter",
    EVerweisOhneZiel::LeerLassen);
}
