#include "simulation/guests/CUrlauber.h"

#include "foundation/CLog.h"
#include "foundation/ZufallSimu.h"
#include "simulation/buildings/CGebaeude.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/core/AGebaeudeFabrikKlient.h"
#include "simulation/core/ISimulationIntern.h"
#include "simulation/guests/AUrlauberZustand.h"
#include "simulation/guests/CUrlauberPool.h"
#include "simulation/guests/CUrlauberReferenz.h"
#include "simulation/guests/CUrlauberTyp.h"
#include "simulation/paths/CWegeGraph.h"
#include "simulation/staff/CAnimateur.h"
#include "simulation/staff/CAnimateurFabrik.h"

#include <algorithm>
#include <istream>
#include <ostream>
#include <vector>

namespace
{
// The guests route on the guests' footpaths; a guest is made only while that graph exists.
IWegeGraph & urlauberWegeGraph() { return *CWegeGraph::getWegeGraphDurchZugangsArt(CUrlauberTyp::getZugangsArtStatic()); }

std::uint32_t urlauberJetzt()
{
  return ASimulationsKlientIntern::existiertSimulation() ? ASimulationsKlientIntern::getSimulation().getZeitInSchritten()
                                                          : 0;
}

bool istSelbesUrlauberGebaeude(IGebaeude * a, IGebaeude & b) { return a != nullptr && a->getKompositum() == b.getKompositum(); }

// "J" or "1" true, "N" or "0" false; any other character leaves the flag.
void leseUrlauberSchalter(std::istream & ein, bool & schalter)
{
  char zeichen = 0;
  if (!(ein >> zeichen))
    return;
  if (zeichen == 'J' || zeichen == '1')
    schalter = true;
  else if (zeichen == 'N' || zeichen == '0')
    schalter = false;
}

std::ostream & schreibeUrlauberBeduerfnisse(std::ostream & aus, const TBeduerfnisse<float> & werte)
{
  aus << "{ ";
  for (int i = 0; i < TBeduerfnisse<float>::mcAnzahl; ++i)
    aus << static_cast<double>(werte.get(i)) << " ";
  return aus << "} ";
}

// Values only: the bounds stay those of the record.
void leseUrlauberBeduerfnisse(std::istream & ein, TBeduerfnisse<float> & werte)
{
  TBeduerfnisse<float> gelesen(werte.getUntereGrenze(), werte.getObereGrenze());
  if (ein >> gelesen)
    werte = gelesen;
}
} // namespace

TRegistrierung<CUrlauber> & CUrlauber::alleUrlauber()
{
  static TRegistrierung<CUrlauber> registrierung;
  return registrierung;
}

IFabrik *& CUrlauber::fabrikZeiger()
{
  static IFabrik * fabrik = nullptr;
  return fabrik;
}

CEreignis1<CUrlauber *> & CUrlauber::ereignis(EUrlauberEreignis welches)
{
  static CEreignis1<CUrlauber *> ereignisse[EAnzahlUrlauberEreignisse];
  return ereignisse[welches];
}

void CUrlauber::anmeldenAnVeraenderungBeduerfnisWerte(TVerbindung * v) { ereignis(EVeraenderungBeduerfnisWerte).anmelden(v); }
void CUrlauber::abmeldenVonVeraenderungBeduerfnisWerte(TVerbindung * v) { ereignis(EVeraenderungBeduerfnisWerte).abmelden(v); }
void CUrlauber::anmeldenAnVeraenderungZufriedenheit(TVerbindung * v) { ereignis(EVeraenderungZufriedenheit).anmelden(v); }
void CUrlauber::abmeldenVonVeraenderungZufriedenheit(TVerbindung * v) { ereignis(EVeraenderungZufriedenheit).abmelden(v); }
void CUrlauber::anmeldenAnVeraenderungKonto(TVerbindung * v) { ereignis(EVeraenderungKonto).anmelden(v); }
void CUrlauber::abmeldenVonVeraenderungKonto(TVerbindung * v) { ereignis(EVeraenderungKonto).abmelden(v); }
void CUrlauber::anmeldenAnVeraenderungUrlaubsTage(TVerbindung * v) { ereignis(EVeraenderungUrlaubsTage).anmelden(v); }
void CUrlauber::abmeldenVonVeraenderungUrlaubsTage(TVerbindung * v) { ereignis(EVeraenderungUrlaubsTage).abmelden(v); }
void CUrlauber::anmeldenAnVeraenderungHotel(TVerbindung * v) { ereignis(EVeraenderungHotel).anmelden(v); }
void CUrlauber::abmeldenVonVeraenderungHotel(TVerbindung * v) { ereignis(EVeraenderungHotel).abmelden(v); }
void CUrlauber::anmeldenAnVeraenderungAktuellesZielGebaeude(TVerbindung * v) { ereignis(EVeraenderungAktuellesZielGebaeude).anmelden(v); }
void CUrlauber::abmeldenVonVeraenderungAktuellesZielGebaeude(TVerbindung * v) { ereignis(EVeraenderungAktuellesZielGebaeude).abmelden(v); }
void CUrlauber::anmeldenAnFaengtAnInEinemGebaeudeZuSein(TVerbindung * v) { ereignis(EFaengtAnInEinemGebaeudeZuSein).anmelden(v); }
void CUrlauber::abmeldenVonFaengtAnInEinemGebaeudeZuSein(TVerbindung * v) { ereignis(EFaengtAnInEinemGebaeudeZuSein).abmelden(v); }
void CUrlauber::anmeldenAnFaengtAnUnterwegsZuSein(TVerbindung * v) { ereignis(EFaengtAnUnterwegsZuSein).anmelden(v); }
void CUrlauber::abmeldenVonFaengtAnUnterwegsZuSein(TVerbindung * v) { ereignis(EFaengtAnUnterwegsZuSein).abmelden(v); }
void CUrlauber::anmeldenAnChecktAus(TVerbindung * v) { ereignis(EChecktAus).anmelden(v); }
void CUrlauber::abmeldenVonChecktAus(TVerbindung * v) { ereignis(EChecktAus).abmelden(v); }
void CUrlauber::anmeldenAnZerstoerung(TVerbindung * v) { ereignis(EZerstoerung).anmelden(v); }
void CUrlauber::abmeldenVonZerstoerung(TVerbindung * v) { ereignis(EZerstoerung).abmelden(v); }
void CUrlauber::anmeldenAnFuerEinHotelEntschieden(TVerbindung * v) { ereignis(EFuerEinHotelEntschieden).anmelden(v); }
void CUrlauber::abmeldenVonFuerEinHotelEntschieden(TVerbindung * v) { ereignis(EFuerEinHotelEntschieden).abmelden(v); }

CUrlauber::CUrlauber(const CUrlauberTyp & typ)
  : CMobil(typ, urlauberWegeGraph()), mName(typ.getName()), mBeduerfnisse(0.0f, 100.0f),
    mBeduerfnisWerte(0.0f, 100.0f), mpUrlauberTyp(&typ), mAnkunftsZeit(urlauberJetzt()),
    mBeduerfnisGewichtungen(0.0f, 100.0f), mpZustand(&UZHotelSuchen::getInstanz())
{
  registriere();
  sucheFlughafen();
  // The order fixes the random streams.
  initialisiereAnsprueche();
  initialisiereAnspruchGewichtungen();
  initialisiereBeduerfnisse();
  initialisiereBeduerfnisGewichtungen();
  if (typ.getStartGeld() >= 0)
    mKonto.Einnehmen(static_cast<std::uint32_t>(typ.getStartGeld()));
  else
    mKonto.Ausgeben(static_cast<std::uint32_t>(-static_cast<std::int64_t>(typ.getStartGeld())));
  initialisiereAktualisierungsTakt();
  for (int i = 0; i < TBeduerfnisse<float>::mcAnzahl; ++i)
    mBeduerfnisWerte.set(i, 50.0f);
  abonniereEreignisse();
}

CUrlauber::CUrlauber(std::istream & ein)
  : CMobil(ein), mBeduerfnisse(0.0f, 100.0f), mBeduerfnisWerte(0.0f, 100.0f), mAnkunftsZeit(urlauberJetzt()),
    mBeduerfnisGewichtungen(0.0f, 100.0f), mpZustand(&UZHotelSuchen::getInstanz())
{
  for (int i = 0; i < TBeduerfnisse<float>::mcAnzahl; ++i)
    mBeduerfnisWerte.set(i, 50.0f);
  initialisiereAktualisierungsTakt();
  if (ein)
    ein >> *this;
  if (mpUrlauberTyp == nullptr)
    mpUrlauberTyp = &CUrlauberTyp::getNullUrlauberTyp();
  abonniereEreignisse();
  registriere();
}

CUrlauber::~CUrlauber()
{
  if (mpNeuerTagBehandler && ASimulationsKlientIntern::existiertSimulation())
    ASimulationsKlientIntern::getSimulation().abmeldenVonEreignisNeuerTag(mpNeuerTagBehandler.get());
  mpNeuerTagBehandler.reset();
  if (mpGebaeudeRecycledBehandler)
    CGebaeudeFabrik::abmeldenVonEreignisGebaeudeWirdRecycled(mpGebaeudeRecycledBehandler.get());
  mpGebaeudeRecycledBehandler.reset();
  if (mpAktualisierungsTaktBehandler)
    ASimulationsTaktKlient::abmeldenVonTakt(mpAktualisierungsTaktBehandler.get(),
                                            static_cast<std::uint32_t>(mcAktualisierungsFrequenz));
  mpAktualisierungsTaktBehandler.reset();
  loeseAus(EZerstoerung);
  // A guest read twice under one identity was never entered; it must not take the other's entry
  // and references along.
  if (alleUrlauber().finde(mUrlauberID.getText()) == this)
  {
    alleUrlauber().deregistriere(mUrlauberID.getText(), this);
    CUrlauberReferenz::loeseReferenzen(mUrlauberID.getText(), this);
  }
}

void CUrlauber::registriere()
{
  if (alleUrlauber().registriere(mUrlauberID.getText(), this))
    CUrlauberReferenz::bindeOffeneReferenzen(mUrlauberID.getText(), this);
  else
    CLog::fehler("Urlauber " + mUrlauberID.getText() + " gibt es schon; der zweite bleibt ohne Eintrag");
}

void CUrlauber::initialisiereAktualisierungsTakt()
{
  mpAktualisierungsTaktBehandler =
    std::make_unique<CEreignisBehandler0<CUrlauber>>(this, &CUrlauber::wennAktualisierungsTakt);
  ASimulationsTaktKlient::anmeldenAnTakt(mpAktualisierungsTaktBehandler.get(),
                                         static_cast<std::uint32_t>(mcAktualisierungsFrequenz), 0);
}

void CUrlauber::abonniereEreignisse()
{
  mpGebaeudeRecycledBehandler =
    std::make_unique<CEreignisBehandler1<CUrlauber, IGebaeude &>>(this, &CUrlauber::wennGebaeudeZerstoertWird);
  CGebaeudeFabrik::anmeldenAnEreignisGebaeudeWirdRecycled(mpGebaeudeRecycledBehandler.get());
  mpNeuerTagBehandler = std::make_unique<CEreignisBehandler0<CUrlauber>>(this, &CUrlauber::wennNeuerTag);
  if (ASimulationsKlientIntern::existiertSimulation())
    ASimulationsKlientIntern::getSimulation().anmeldenAnEreignisNeuerTag(mpNeuerTagBehandler.get());
}

void CUrlauber::sucheFlughafen()
{
  if (!AGebaeudeFabrikKlient::existiertGebaeudeFabrik())
    return;
  // The last airport of the list wins.
  for (CGebaeude * gebaeude : AGebaeudeFabrikKlient::getGebaeudeFabrik().getProduktListe())
    if (gebaeude != nullptr && gebaeude->getGebaeudeTyp().istFlughafen())
      mpFlughafen = &gebaeude->getKompositum();
}

CUrlauber * CUrlauber::getUrlauber(const CUrlauberID & id) { return alleUrlauber().finde(id.getText()); }

CUrlauber * CUrlauber::getObjekt(const std::string & idText) { return alleUrlauber().finde(idText); }

const std::string & CUrlauber::getTypNamen() const { return mpUrlauberTyp->getName(); }

int CUrlauber::getKomfortKlasse() const { return mpUrlauberTyp->getKomfortKlasse(); }

std::string CUrlauber::getKomfortKlasseAlsString() const
{
  switch (getKomfortKlasse())
  {
  case 3:
    return "Pauschalurlauber";
  case 4:
    return "Komforturlauber";
  case 5:
    return "Luxusurlauber";
  default:
    return std::string();
  }
}

const CAussehen & CUrlauber::getKfzAussehen() const { return mpUrlauberTyp->getKfzAussehen(); }

std::string CUrlauber::getAngeklicktWerdenSoundName() const { return mpUrlauberTyp->getName(); }

std::uint32_t CUrlauber::getBisherigeAufenthaltsZeit() const { return urlauberJetzt() - mAnkunftsZeit; }

bool CUrlauber::operator==(const CUrlauber & anderer) const
{
  return mName == anderer.mName && getTypNamen() == anderer.getTypNamen() && getKontostand() == anderer.getKontostand();
}

void CUrlauber::aendereZustandZuWarten() { aendereZustand(&UZWartenAufFlieger::getInstanz()); }

void CUrlauber::wennAngekommen()
{
  aktualisiereSchwarzeListe();
  if (!istGeradeProduziertWorden())
    entscheideDich();
  guckeObEinflussDurchBerater();
  guckeObEinflussDurchAnimation();
  CMobil::wennAngekommen();
}

void CUrlauber::entscheideDich()
{
  if (mpZustand != nullptr)
    mpZustand->schritt(*this);
}

void CUrlauber::entscheideDichFuerEinNeuesZielUndGeheDortHin() {}

void CUrlauber::aktualisiereSchwarzeListe()
{
  const std::uint32_t jetzt = urlauberJetzt();
  std::erase_if(mSchwarzeListe, [jetzt](const auto & eintrag) { return eintrag.second <= jetzt; });
}

bool CUrlauber::istAufSchwarzerListe(IGebaeude & gebaeude) { return mSchwarzeListe.count(&gebaeude.getKompositum()) != 0; }

void CUrlauber::setzeAufSchwarzeListe(IGebaeude & gebaeude)
{
  mSchwarzeListe.emplace(&gebaeude.getKompositum(), urlauberJetzt() + CMobil::mcSchwarzeListeVerweilDauer);
}

void CUrlauber::wennAktualisierungsTakt() { aktualisiereBeduerfnisWerte(); }

void CUrlauber::wennNeuerTag()
{
  if (mEingecheckt && mpHotel != nullptr)
    bezahle(*mpHotel);
}

// Hotel reservation, check-in and check-out.

void CUrlauber::reserviereDeinHotel()
{
  if (existiertHotel())
    mpHotel->setAuslastung(mpHotel->getAuslastung() + 1);
  else
    setzeUrlaubsDauer(0);
  loeseAus(EVeraenderungHotel);
}

void CUrlauber::checkeInDeinHotelEin()
{
  if (existiertHotel())
  {
    setzeUrlaubsDauer();
    mEingecheckt = true;
  }
  else
    setzeUrlaubsDauer(0);
}

void CUrlauber::checkeAusDeinemHotelAus()
{
  if (ASimulationsKlientIntern::existiertSimulation())
    if (CUrlauberPool * pool = ASimulationsKlientIntern::getSimulation().getUrlauberPool())
      pool->lasseUrlauberNachUrlaubZurueckkehren(this);
  if (existiertHotel())
  {
    mpHotel->setAuslastung(mpHotel->getAuslastung() - 1);
    // Leaving before the time is up costs the hotel reputation.
    if (!istUrlaubsZeitAbgelaufen())
      mpHotel->setRuf(mpHotel->getRuf() * 0.9f);
  }
  else
    setzeUrlaubsDauer(0);
  mEingecheckt = false;
  loeseAus(EChecktAus);
  mpHotel = nullptr;
}

bool CUrlauber::existiertGebaeude(const IGebaeude * gebaeude)
{
  if (gebaeude == nullptr || !AGebaeudeFabrikKlient::existiertGebaeudeFabrik())
    return false;
  for (CGebaeude * kern : AGebaeudeFabrikKlient::getGebaeudeFabrik().getProduktListe())
    if (kern != nullptr && kern->getKompositum() == *gebaeude)
      return true;
  return false;
}

bool CUrlauber::existiertHotel()
{
  if (mpHotel == nullptr)
    return false;
  if (!existiertGebaeude(mpHotel))
    mpHotel = nullptr;
  return mpHotel != nullptr;
}

bool CUrlauber::existiertAktuellesZielGebaeude()
{
  if (mpAktuellesZielGebaeude == nullptr)
    return false;
  if (!existiertGebaeude(mpAktuellesZielGebaeude))
    mpAktuellesZielGebaeude = nullptr;
  return mpAktuellesZielGebaeude != nullptr;
}

bool CUrlauber::hatBesitzer() const { return getBesitzer() != nullptr; }

ISpieler * CUrlauber::getBesitzer() const { return mpHotel != nullptr ? mpHotel->getBesitzer() : nullptr; }

void CUrlauber::wennGebaeudeZerstoertWird(IGebaeude & gebaeude)
{
  if (istSelbesUrlauberGebaeude(mpAktuellesZielGebaeude, gebaeude))
  {
    mpAktuellesZielGebaeude = nullptr;
    deleteZiel();
    entscheideDichFuerEinNeuesZielUndGeheDortHin();
  }
  if (istSelbesUrlauberGebaeude(mpHotel, gebaeude))
    mpHotel = nullptr;
}

// Demands, needs and their weights.

bool CUrlauber::ziehe(const char * strom, int prozent)
{
  const int zufall = getNaechsterZufallSimu(strom);
  const int teiler = prozent > 0 && prozent <= 100 ? 100 / prozent : 1;
  return zufall % teiler == 0;
}

void CUrlauber::initialisiereAnsprueche()
{
  mAnsprueche = mpUrlauberTyp->getGrundAnsprueche();
  for (int i = 0; i < TAnsprueche<int>::mcAnzahl; ++i)
  {
    int wert = mAnsprueche.get(i);
    if (mcAnspruchErhoehungsWahrscheinlichkeit != 0 &&
        ziehe("CUrlauber::initialisiereAnsprueche", mcAnspruchErhoehungsWahrscheinlichkeit))
      ++wert;
    if (mcAnspruchErniedrigungsWahrscheinlichkeit != 0 &&
        ziehe("CUrlauber::initialisiereAnsprueche", mcAnspruchErniedrigungsWahrscheinlichkeit))
      --wert;
    mAnsprueche.set(i, std::clamp(wert, 0, 5));
  }
}

void CUrlauber::initialisiereAnspruchGewichtungen()
{
  mAnspruchGewichtungsSumme = 4.0f;
  int groesster = mAnsprueche.get(0);
  for (int i = 0; i < TAnsprueche<int>::mcAnzahl; ++i)
  {
    mAnspruchGewichtungen.set(i, 1.0f);
    groesster = std::max(groesster, mAnsprueche.get(i));
  }
  for (int i = 0; i < TAnsprueche<int>::mcAnzahl; ++i)
    if (mAnsprueche.get(i) == groesster)
    {
      mAnspruchGewichtungen.set(i, 3.0f);
      mAnspruchGewichtungsSumme += 2.0f;
    }
  if (mAnspruchGewichtungsSumme != 6.0f)
    return;
  int zweiter = -1;
  for (int i = 0; i < TAnsprueche<int>::mcAnzahl; ++i)
    if (mAnsprueche.get(i) != groesster)
      zweiter = std::max(zweiter, mAnsprueche.get(i));
  for (int i = 0; i < TAnsprueche<int>::mcAnzahl; ++i)
    if (mAnsprueche.get(i) == zweiter)
    {
      mAnspruchGewichtungen.set(i, 2.0f);
      mAnspruchGewichtungsSumme += 1.0f;
    }
}

void CUrlauber::initialisiereBeduerfnisse()
{
  mBeduerfnisse = mpUrlauberTyp->getGrundBeduerfnisse();
  for (int i = 0; i < TBeduerfnisse<float>::mcAnzahl; ++i)
  {
    float wert = mBeduerfnisse.get(i);
    if (ziehe("CUrlauber::initialisiereBeduerfnisse", mcBeduerfnisErhoehungsWahrscheinlichkeit))
      wert += 1.0f;
    if (ziehe("CUrlauber::initialisiereBeduerfnisse", mcBeduerfnisErniedrigungsWahrscheinlichkeit))
      wert -= 1.0f;
    mBeduerfnisse.set(i, std::clamp(wert, 0.0f, 5.0f));
  }
}

void CUrlauber::initialisiereBeduerfnisGewichtungen()
{
  float groesster = 0.0f;
  for (int i = 0; i < TBeduerfnisse<float>::mcAnzahl; ++i)
    groesster = std::max(groesster, mBeduerfnisse.get(i));
  mBeduerfnisGewichtungsSumme = 0.0f;
  for (int i = 0; i < TBeduerfnisse<float>::mcAnzahl; ++i)
  {
    const float gewicht = mBeduerfnisse.get(i) == groesster ? 2.0f : 1.0f;
    mBeduerfnisGewichtungen.set(i, gewicht);
    mBeduerfnisGewichtungsSumme += gewicht;
  }
}

void CUrlauber::begrenzeBeduerfnisWerteUndLoeseEreignisAus()
{
  for (int i = 0; i < TBeduerfnisse<float>::mcAnzahl; ++i)
  {
    float wert = mBeduerfnisWerte.get(i);
    wert = std::max(wert, mBeduerfnisWerte.getUntereGrenze());
    wert = std::min(wert, mBeduerfnisWerte.getObereGrenze());
    mBeduerfnisWerte.set(i, wert);
  }
  loeseAus(EVeraenderungBeduerfnisWerte);
}

void CUrlauber::setzeBeduerfnisWerte(const TBeduerfnisse<float> & werte)
{
  mBeduerfnisWerte = werte;
  begrenzeBeduerfnisWerteUndLoeseEreignisAus();
}

void CUrlauber::setzeBeduerfnis(int beduerfnis, float wert)
{
  mBeduerfnisWerte.set(beduerfnis, wert);
  begrenzeBeduerfnisWerteUndLoeseEreignisAus();
}

void CUrlauber::setzeBeduerfnisHunger(float wert) { setzeBeduerfnis(0, wert); }
void CUrlauber::setzeBeduerfnisSport(float wert) { setzeBeduerfnis(1, wert); }
void CUrlauber::setzeBeduerfnisErholung(float wert) { setzeBeduerfnis(2, wert); }
void CUrlauber::setzeBeduerfnisSpass(float wert) { setzeBeduerfnis(3, wert); }
void CUrlauber::setzeBeduerfnisAbenteuer(float wert) { setzeBeduerfnis(4, wert); }

void CUrlauber::beeinflussteHungerBeduerfnisWert(float d) { setzeBeduerfnisHunger(mBeduerfnisWerte.get(0) + d); }
void CUrlauber::beeinflussteSportBeduerfnisWert(float d) { setzeBeduerfnisSport(mBeduerfnisWerte.get(1) + d); }
void CUrlauber::beeinflussteErholungBeduerfnisWert(float d) { setzeBeduerfnisErholung(mBeduerfnisWerte.get(2) + d); }
void CUrlauber::beeinflussteSpassBeduerfnisWert(float d) { setzeBeduerfnisSpass(mBeduerfnisWerte.get(3) + d); }
void CUrlauber::beeinflussteAbenteuerBeduerfnisWert(float d) { setzeBeduerfnisAbenteuer(mBeduerfnisWerte.get(4) + d); }

void CUrlauber::BeduerfnisseWerdenBeeinflusst(const TBeduerfnisse<float> & aenderung)
{
  TBeduerfnisse<float> summe = mBeduerfnisWerte;
  for (int i = 0; i < TBeduerfnisse<float>::mcAnzahl; ++i)
    summe.set(i, mBeduerfnisWerte.get(i) + aenderung.get(i));
  setzeBeduerfnisWerte(summe);
}

void CUrlauber::guckeObEinflussDurchBerater() {}

void CUrlauber::guckeObEinflussDurchAnimation()
{
  if (CAnimateurFabrik * fabrik = CAnimateur::getAnimateurFabrik())
    for (CAnimateur * animateur : fabrik->getProduktListe())
      animateur->beeinflusseUrlauberWennDuWillst(this);
}

void CUrlauber::befriedigeBeduerfnisWerte(TBeduerfnisse<float> & werte, const TBeduerfnisse<float> & befriedigung)
{
  for (int i = 0; i < TBeduerfnisse<float>::mcAnzahl; ++i)
    werte.set(i, std::min(werte.get(i) + 10.0f * befriedigung.get(i), 100.0f));
}

void CUrlauber::befriedigeBeduerfnisWerte()
{
  if (mpAktuellesZielGebaeude != nullptr && mpAktuellesZielGebaeude->getGebaeudeTyp().istAttraktion())
    befriedigeBeduerfnisWerte(mBeduerfnisWerte, mpAktuellesZielGebaeude->getGebaeudeTyp().getBefriedigung());
  loeseAus(EVeraenderungBeduerfnisWerte);
}

void CUrlauber::aktualisiereBeduerfnisWerte()
{
  const std::uint32_t jetzt = urlauberJetzt();
  if (mLetzteBeduerfnisAktualisierung != 0)
  {
    const std::uint32_t dt = jetzt - mLetzteBeduerfnisAktualisierung;
    if (dt != 0)
      for (int i = 0; i < TBeduerfnisse<float>::mcAnzahl; ++i)
      {
        const float wert = mBeduerfnisWerte.get(i) -
                           static_cast<float>(dt) * mBeduerfnisse.get(i) * mcBeduerfnisWertFaktor;
        mBeduerfnisWerte.set(i, wert <= 0.0f ? 0.0f : wert);
      }
  }
  mLetzteBeduerfnisAktualisierung = jetzt;
  loeseAus(EVeraenderungBeduerfnisWerte);
}

void CUrlauber::setzeUrlaubsDauer()
{
  const int zufall = getNaechsterZufallSimu("CUrlauber::setzeUrlaubsDauer");
  setzeUrlaubsDauer(zufall % 2 == 0 ? mcUrlaubsDauer1 : mcUrlaubsDauer2);
}

void CUrlauber::setzeUrlaubsDauer(int schritte)
{
  mUrlaubsEnde = urlauberJetzt() + static_cast<std::uint32_t>(schritte);
  loeseAus(EVeraenderungUrlaubsTage);
}

bool CUrlauber::istUrlaubsZeitAbgelaufen() const { return urlauberJetzt() >= mUrlaubsEnde; }

std::uint32_t CUrlauber::getVerbleibendeUrlaubsZeit() const
{
  const std::uint32_t jetzt = urlauberJetzt();
  return jetzt >= mUrlaubsEnde ? 0 : mUrlaubsEnde - jetzt;
}

// Satisfaction.

float CUrlauber::ermittleKriteriumKomfort(const IGebaeude * gebaeude) const
{
  if (gebaeude == nullptr)
    return -1.0f;
  const int g = getKomfortKlasse(), b = gebaeude->getGebaeudeTyp().getKomfortKlasse();
  static const float tabelle[3][3] = {{100.0f, 50.0f, -1.0f}, {20.0f, 100.0f, 50.0f}, {-1.0f, 20.0f, 100.0f}};
  if (g < 3 || g > 5 || b < 3 || b > 5)
    return -1.0f;
  return tabelle[g - 3][b - 3];
}

float CUrlauber::ermittleAnspruchZufriedenheit(IGebaeude * gebaeude) const
{
  if (gebaeude == nullptr)
    return 0.0f;
  const TAnsprueche<int> & angebot = gebaeude->getGebaeudeTyp().getAnsprueche();
  float summe = 0.0f;
  for (int i = 0; i < TAnsprueche<int>::mcAnzahl; ++i)
  {
    if (angebot.get(i) >= mAnsprueche.get(i))
      summe += 50.0f;
    else if (angebot.get(i) + 1 == mAnsprueche.get(i))
      summe += 25.0f;
  }
  return std::clamp(summe - 100.0f, 0.0f, 100.0f);
}

void CUrlauber::initialisiereZufriedenheiten(float hotelBewertung)
{
  mHotelZufriedenheit = hotelBewertung;
  mAnspruchZufriedenheit = ermittleAnspruchZufriedenheit(mpHotel);
  mQualitaetsZufriedenheit = ermittleKriteriumKomfort(mpHotel);
  loeseAus(EVeraenderungZufriedenheit);
}

void CUrlauber::aktualisiereZufriedenheiten()
{
  IGebaeude * ziel = mpAktuellesZielGebaeude;
  if (ziel == nullptr)
    return;
  mAnspruchZufriedenheit = (ermittleAnspruchZufriedenheit(ziel) + 2.0f * mAnspruchZufriedenheit) / 3.0f;
  if (ziel->getGebaeudeTyp().istWeltenSpezifisch())
    mWeltenZufriedenheit = std::min(mWeltenZufriedenheit + ziel->getStrandGebaeudeZufriedenheitsQuote(), 100.0f);
  float qualitaet = ermittleKriteriumKomfort(ziel);
  if (ziel->getPreisNiveau() == 0)
    qualitaet *= mcModifikationsFaktorQualitaetsZufriedenheitPreisNiveauNiedrig;
  else if (ziel->getPreisNiveau() == 2)
    qualitaet *= mcModifikationsFaktorQualitaetsZufriedenheitPreisNiveauHoch;
  mQualitaetsZufriedenheit = (2.0f * mQualitaetsZufriedenheit + qualitaet) / 3.0f;
  loeseAus(EVeraenderungZufriedenheit);
}

float CUrlauber::getGebaeudeZufriedenheit() const
{
  float summe = mHotelZufriedenheit;
  for (int i = 0; i < TBeduerfnisse<float>::mcAnzahl; ++i)
    summe += mBeduerfnisWerte.get(i);
  return summe / 6.0f;
}

int CUrlauber::getZufriedenheit() const
{
  const float gewichte = mcGewichtGebaeudeZufriedenheit + mcGewichtAnspruchZufriedenheit +
                         mcGewichtWeltenZufriedenheit + mcGewichtQualitaetsZufriedenheit;
  const float summe = getGebaeudeZufriedenheit() * mcGewichtGebaeudeZufriedenheit +
                      mAnspruchZufriedenheit * mcGewichtAnspruchZufriedenheit +
                      mWeltenZufriedenheit * mcGewichtWeltenZufriedenheit +
                      mQualitaetsZufriedenheit * mcGewichtQualitaetsZufriedenheit;
  return static_cast<int>(summe / gewichte);
}

// Paying.

void CUrlauber::bezahle(IGebaeude & gebaeude)
{
  gebaeude.bezahle(mKonto, this);
  loeseAus(EVeraenderungKonto);
  if (getKontostand() < 0)
    setzeUrlaubsDauer(0);
}

void CUrlauber::bezahleAttraktion()
{
  if (mpAktuellesZielGebaeude != nullptr)
    bezahle(*mpAktuellesZielGebaeude);
}

void CUrlauber::betreteAttraktion()
{
  if (mpAktuellesZielGebaeude == nullptr)
    return;
  bezahleAttraktion();
  mpAktuellesZielGebaeude->setAuslastung(mpAktuellesZielGebaeude->getAuslastung() + 1);
  aktualisiereZufriedenheiten();
}

void CUrlauber::verlasseAttraktion()
{
  if (mpAktuellesZielGebaeude == nullptr)
    return;
  mpAktuellesZielGebaeude->setAuslastung(mpAktuellesZielGebaeude->getAuslastung() - 1);
  mpAktuellesZielGebaeude->setRuf(
    (static_cast<float>(getZufriedenheit()) + mpAktuellesZielGebaeude->getRuf() * 99.0f) / 100.0f);
}

// Save text.

namespace
{
// Guests ride no bus yet: the reference is always the empty one, and any other is logged and read
// as none.
void schreibeUrlauberBus(std::ostream & aus, const CBus *) { aus << " #0 "; }

void leseUrlauberBus(std::istream & ein, CBus *& bus)
{
  std::string wort;
  if (!(ein >> wort))
    return;
  if (wort != "#0")
    CLog::fehler("Urlauber: Bus " + wort + " gibt es nicht; der Verweis bleibt leer");
  bus = nullptr;
}

std::istream & leseUrlauberGebaeude(std::istream & ein, IGebaeude *& gebaeude)
{
  const IGebaeude * gelesen = nullptr;
  if (ein >> gelesen)
    gebaeude = const_cast<IGebaeude *>(gelesen);
  return ein;
}
} // namespace

std::ostream & operator<<(std::ostream & aus, const CUrlauber & u)
{
  aus << static_cast<const CMobil &>(u);
  aus << u.mName << " " << u.mUrlauberID.getText() << " " << u.mpUrlauberTyp << " "
      << static_cast<const IGebaeude *>(u.mpLeeresGebaeude) << " " << u.mKonto << " " << u.mAnsprueche << " ";
  schreibeUrlauberBeduerfnisse(aus, u.mBeduerfnisse);
  schreibeUrlauberBeduerfnisse(aus, u.mBeduerfnisWerte);
  aus << u.mAnspruchGewichtungen << " " << static_cast<double>(u.mAnspruchGewichtungsSumme) << " "
      << static_cast<double>(u.mBeduerfnisGewichtungsSumme) << " ";
  schreibeUrlauberBeduerfnisse(aus, u.mBeduerfnisGewichtungen);
  aus << static_cast<double>(u.mHotelZufriedenheit) << " " << static_cast<double>(u.mAnspruchZufriedenheit) << " "
      << static_cast<double>(u.mWeltenZufriedenheit) << " " << static_cast<double>(u.mQualitaetsZufriedenheit) << " "
      << static_cast<const IGebaeude *>(u.mpHotel) << " " << static_cast<const IGebaeude *>(u.mpFlughafen) << " "
      << static_cast<const IGebaeude *>(u.mpAktuellesZielGebaeude) << " ";
  schreibeUrlauberBus(aus, u.mpBus);
  aus << " "
      << u.mAufenthaltsEndeImGebaeude << " " << u.mZeitpunktInsHotel << " " << u.mUrlaubsEnde << " "
      << u.mLetzteBeduerfnisAktualisierung << " " << u.mAnkunftsZeit << " " << (u.mEingecheckt ? "J " : "N ")
      << (u.mUnterwegs ? "J " : "N ") << (u.mVerlaesstDasUrlaubsgebiet ? "1" : "0") << " " << u.mpZustand << " ";
  return aus;
}


std::istream & operator>>(std::istream & ein, CUrlauber & u)
{
  std::string name;
  if (!(ein >> name))
    return ein;
  u.mName = name;
  const CUrlauberID id(ein);
  if (!ein)
    return ein;
  u.mUrlauberID = id;
  const CUrlauberTyp * typ = nullptr;
  if (!(ein >> typ))
    return ein;
  u.mpUrlauberTyp = typ;
  leseUrlauberGebaeude(ein, u.mpLeeresGebaeude);
  ein >> u.mKonto >> u.mAnsprueche;
  leseUrlauberBeduerfnisse(ein, u.mBeduerfnisse);
  leseUrlauberBeduerfnisse(ein, u.mBeduerfnisWerte);
  ein >> u.mAnspruchGewichtungen >> u.mAnspruchGewichtungsSumme >> u.mBeduerfnisGewichtungsSumme;
  leseUrlauberBeduerfnisse(ein, u.mBeduerfnisGewichtungen);
  ein >> u.mHotelZufriedenheit >> u.mAnspruchZufriedenheit >> u.mWeltenZufriedenheit >> u.mQualitaetsZufriedenheit;
  leseUrlauberGebaeude(ein, u.mpHotel);
  leseUrlauberGebaeude(ein, u.mpFlughafen);
  leseUrlauberGebaeude(ein, u.mpAktuellesZielGebaeude);
  leseUrlauberBus(ein, u.mpBus);
  ein >> u.mAufenthaltsEndeImGebaeude >> u.mZeitpunktInsHotel >> u.mUrlaubsEnde >> u.mLetzteBeduerfnisAktualisierung >>
    u.mAnkunftsZeit;
  leseUrlauberSchalter(ein, u.mEingecheckt);
  leseUrlauberSchalter(ein, u.mUnterwegs);
  int verlaesst = 0;
  if (ein >> verlaesst)
    u.mVerlaesstDasUrlaubsgebiet = verlaesst != 0;
  AUrlauberZustand * zustand = nullptr;
  if (ein >> zustand)
    u.mpZustand = zustand != nullptr ? zustand : &UZHotelSuchen::getInstanz();
  return ein;
}

std::ostream & operator<<(std::ostream & aus, const CUrlauber * urlauber)
{
  return aus << (urlauber != nullptr ? urlauber->getObjektID() : std::string("#0")) << " ";
}

std::istream & operator>>(std::istream & ein, CUrlauber *& urlauber)
{
  const CUrlauberID id(ein);
  if (ein)
    urlauber = CUrlauber::getUrlauber(id);
  return ein;
}
