#include "simulation/core/CSimulation.h"

#include "foundation/CDatei.h"
#include "foundation/CLog.h"
#include "simulation/buildings/AWerbung.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/CGebaeudeID.h"
#include "simulation/buildings/CGebaeudeTypID.h"
#include "simulation/buildings/CWerbungID.h"
#include "simulation/core/ASimulationsParameter.h"
#include "simulation/core/CEreignisKartenFabrik.h"
#include "simulation/core/CNachrichtenFabrik.h"
#include "simulation/core/CNorveltManager.h"
#include "simulation/core/CSzenarioBeschreibung.h"
#include "simulation/core/IUrlaubsWelt.h"
#include "simulation/core/KSpieler.h"
#include "simulation/core/CZeit.h"
#include "simulation/core/CZufallsmapGenerator.h"
#include "simulation/factories/CSchienenFabrik.h"
#include "simulation/map/CAbrissstelleID.h"
#include "simulation/map/CBaustelle.h"
#include "simulation/map/CBaustelleID.h"
#include "simulation/map/CKonflikt.h"
#include "simulation/map/CMap.h"
#include "simulation/map/CSchleusenVerwaltung.h"
#include "simulation/map/CSzenarienMap.h"
#include "simulation/paths/CWegeKante.h"
#include "simulation/paths/CWegeKnoten.h"
#include "simulation/mobiles/CMobil.h"
#include "simulation/mobiles/CMobilID.h"
#include "simulation/mobiles/CMobilTypID.h"
#include "simulation/mobiles/CSchiene.h"
#include "simulation/mobiles/CSchienenID.h"
#include "simulation/paths/CWegeKanteID.h"
#include "simulation/paths/CWegeKnotenID.h"
#include "simulation/paths/CWegeSystem.h"
#include "simulation/staff/CAnimateurFabrik.h"
#include "simulation/staff/CBauarbeiterFabrik.h"
#include "simulation/staff/CBeraterFabrik.h"
#include "simulation/staff/CSpionFabrik.h"
#include "simulation/guests/CUrlauberFabrik.h"
#include "simulation/players/ASpieler.h"
#include "simulation/players/CSpielerID.h"
#include "simulation/staff/CAngestelltenID.h"
#include "simulation/staff/CBauarbeiterID.h"

#include <algorithm>
#include <cstdlib>
#include <istream>
#include <ostream>
#include <string>

namespace
{
const char * const mcEreignisKartenStapelDatei = "%EreignisKartenStapelDatei%";

// Sets both service pointers; only the simulation object may.
struct CSimulationsAnmeldung : ASimulationsKlientIntern, ASimulationsKlientExtern
{
  static void setze(CSimulation * simulation)
  {
    ASimulationsKlientIntern::setSimulation(simulation);
    ASimulationsKlientExtern::setSimulation(simulation);
  }
};

// The number of seats a scenario's start money table has.
struct CSimulationsSpielerPlaetze : KSpieler
{
  static int anzahl() { return mcMaximaleSpielerAnzahl; }
};
} // namespace

CZeit & CSimulation::getSpielZeit()
{
  static CZeit zeit;
  return zeit;
}

CSimulation::CSimulation(ASimulationsParameter & parameter)
{
  CSimulationsAnmeldung::setze(this);
  CKonflikt::loescheAlleKonflikte();

  // The path system comes first: the map does not exist yet, so it connects to the map's changes
  // only once the map is there (AnmeldenAnSimulation below).
  mpWegeSystem = std::make_unique<CWegeSystem>();
  mpGebaeudeFabrik = std::make_unique<CGebaeudeFabrik>();
  mpNachrichtenFabrik = std::make_unique<CNachrichtenFabrik>();
  mpEreignisKartenFabrik = std::make_unique<CEreignisKartenFabrik>();
  mpEreignisKartenFabrik->initialisiereStapel(mcEreignisKartenStapelDatei);

  CSzenarioBeschreibung * szenario =
    existiertSimulationsParameter() ? getSimulationsParameter().getSzenarioBeschreibung() : nullptr;
  if (szenario != nullptr)
  {
    CDatei szenarioDatei;
    szenarioDatei.open(szenario->getMapDateiName());
    if (!szenarioDatei.is_open())
      CLog::fehler("Simulation: die Szenariokarte \"" + szenario->getMapDateiName().getName() +
                   "\" laesst sich nicht oeffnen");
    ladeSzenarioMap(szenarioDatei);
    setzeStartGeld();
  }
  else if (parameter.getMap() != nullptr)
    mpMap = std::make_unique<CMap>(*parameter.getMap());
  if (mpMap == nullptr)
  {
    CLog::fehler("Simulation: ohne Szenario und ohne vorbereitete Karte entsteht eine leere Karte");
    mpMap = std::make_unique<CMap>(parameter.getMapGroesse());
  }

  CMap::setSimulationsMap(mpMap.get());
  getSpielZeit().reset();

  mpBehandlerKarteIstAufgedeckt =
    std::make_unique<TKartenBehandler>(this, &CSimulation::wennEreignisKarteIstAufgedeckt);
  mpBehandlerKarteWurdeGeradeAufgedeckt =
    std::make_unique<TKartenBehandler>(this, &CSimulation::wennEreignisKarteWurdeGeradeAufgedeckt);
  mpBehandlerKarteWirdWeggelegt = std::make_unique<TKartenBehandler>(this, &CSimulation::wennEreignisKarteWirdWeggelegt);
  mEreignisKarteIstAufgedeckt.anmelden(mpBehandlerKarteIstAufgedeckt.get());
  mEreignisKarteWurdeGeradeAufgedeckt.anmelden(mpBehandlerKarteWurdeGeradeAufgedeckt.get());
  mEreignisKarteWirdWeggelegt.anmelden(mpBehandlerKarteWirdWeggelegt.get());

  mpWegeSystem->AnmeldenAnSimulation();

  if (szenario != nullptr)
  {
    mpWegeSystem->bauAuf(mpMap.get());
    if (existiertNorveltManager())
      getNorveltManager().getSchleusenVerwaltung().bauAuf();
  }

  starteTakt();

  if (parameter.gibtSpielstand())
  {
    CDatei spielstand;
    spielstand.open(parameter.getSpielstandDateiName());
    if (!spielstand.is_open())
      CLog::fehler("Simulation: der Spielstand \"" + parameter.getSpielstandDateiName().getName() +
                   "\" laesst sich nicht oeffnen");
    spielstand >> *this;
  }
}

CSimulation::~CSimulation()
{
  mpWegeSystem->AbmeldenVonSimulation();
  stoppeTakt();

  mEreignisKarteIstAufgedeckt.abmelden(mpBehandlerKarteIstAufgedeckt.get());
  mEreignisKarteWirdWeggelegt.abmelden(mpBehandlerKarteWirdWeggelegt.get());
  mEreignisKarteWurdeGeradeAufgedeckt.abmelden(mpBehandlerKarteWurdeGeradeAufgedeckt.get());
  while (!mEreignisKarten.empty())
    mEreignisKarten.pop_back();

  CMobil::loescheAlleMobile();
  CKonflikt::loescheAlleKonflikte();
  // Buildings stand on the map's fields: the factory goes while the map still exists.
  mpGebaeudeFabrik.reset();
  // The path system's factories delete the guests and staff they still hold; their graphs may
  // name map fields, so the map outlives them too.
  mpWegeSystem.reset();
  mpMap.reset();
  CMap::setSimulationsMap(nullptr);
  mpNachrichtenFabrik.reset();
  mpEreignisKartenFabrik.reset();
  mpBehandlerKarteIstAufgedeckt.reset();
  mpBehandlerKarteWurdeGeradeAufgedeckt.reset();
  mpBehandlerKarteWirdWeggelegt.reset();

  CSimulationsAnmeldung::setze(nullptr);
  setzeIDZaehlerZurueck();
}

void CSimulation::setzeStartGeld()
{
  const CSzenarioBeschreibung & szenario = *getSimulationsParameter().getSzenarioBeschreibung();
  for (ISpieler * spieler : ASpieler::getSpielerListe())
  {
    if (spieler == nullptr || spieler->istDummySpieler())
      continue;
    const int nummer = spieler->getSpielerNummer();
    if (nummer < 0 || nummer >= CSimulationsSpielerPlaetze::anzahl())
    {
      CLog::fehler("Simulation: Spieler Nummer " + std::to_string(nummer) + " hat keinen Platz im Szenario");
      continue;
    }
    const int betrag = szenario.getStartGeld(static_cast<std::uint32_t>(nummer));
    spieler->getKonto().setStartGeld(spieler->istComputerSpieler() ? betrag * 10 : betrag);
  }
}

void CSimulation::setzeIDZaehlerZurueck()
{
  CAbrissstelleID::reset();
  CAngestelltenID::reset();
  CBauarbeiterID::reset();
  CBaustelleID::reset();
  CGebaeudeID::reset();
  CGebaeudeID::getTopper().maximiere(1);
  CGebaeudeTypID::reset();
  CGebaeudeTypID::getTopper().maximiere(1);
  CMobilID::reset();
  CMobilTypID::reset();
  CSchienenID::reset();
  CSpielerID::reset();
  CWegeKanteID::reset();
  CWegeKnotenID::reset();
  CWerbungID::reset();
}

void CSimulation::bereiteLadenVor()
{
  CMobil::loescheAlleMobile();
  mpGebaeudeFabrik->recycleAlleKomposita();
  CKonflikt::loescheAlleKonflikte();
  AWerbung::loescheAlleWerbungen();
  setzeIDZaehlerZurueck();
}

[[noreturn]] void CSimulation::fehlenderTeil(const char * teil)
{
  CLog::fehler(std::string("Simulation: diese Ausgabe der Bibliothek hat keinen Teil ") + teil);
  std::abort();
}

std::uint32_t CSimulation::getZeitInSchritten() { return getSpielZeit().getSchritte(); }

void CSimulation::schritt()
{
  if (istPausiert())
    return;
  getSpielZeit().einSchritt();
  if (existiertNorveltManager())
    getNorveltManager().schritt();
  else
    ASimulationsTaktKlient::schritt();
  arbeiteEreignisKartenAb();
  mpEreignisKartenFabrik->deckeFaelligeKartenAuf();
}

void CSimulation::arbeiteEreignisKartenAb()
{
  if (mEreignisKarten.empty())
    return;
  const std::uint32_t jetzt = getZeitInSchritten();
  for (CEreignisKarte & karte : mEreignisKarten)
    if (jetzt < karte.getKarte()->getEndDatum())
      mEreignisKarteIstAufgedeckt.feuern(karte);
  while (!mEreignisKarten.empty() && jetzt >= mEreignisKarten.back().getKarte()->getEndDatum())
  {
    mEreignisKarteWirdWeggelegt.feuern(mEreignisKarten.back());
    mEreignisKarten.pop_back();
  }
}

void CSimulation::fuegeEreignisKarteEin(const CEreignisKarte & karte)
{
  if (karte.getKarte() == nullptr)
  {
    CLog::fehler("Simulation: eine leere Ereigniskarte wird nicht aufgedeckt");
    return;
  }
  mEreignisKarten.push_back(karte);
  mEreignisKarteWurdeGeradeAufgedeckt.feuern(mEreignisKarten.back());
  mEreignisKarten.sort([](const CEreignisKarte & a, const CEreignisKarte & b)
                       { return a.getKarte()->getEndDatum() > b.getKarte()->getEndDatum(); });
}

void CSimulation::wennEreignisKarteIstAufgedeckt(CEreignisKarte & karte) { karte.SimulationsAenderung(*this); }
void CSimulation::wennEreignisKarteWurdeGeradeAufgedeckt(CEreignisKarte & karte) { karte.SimulationKarteAufdecken(*this); }
void CSimulation::wennEreignisKarteWirdWeggelegt(CEreignisKarte & karte) { karte.SimulationKarteWeglegen(*this); }

void CSimulation::generiereZufallsmap(CZufallsmapGenerator & generator)
{
  generator.setMap(mpMap.get());
  generator.setGebaeudeFabrik(*mpGebaeudeFabrik);
  generator.generiereZufallsmap();
  mpWegeSystem->bauAuf(mpMap.get());
}

void CSimulation::speichereSzenarioMap(std::ostream & aus)
{
  IUrlaubsWelt * welt = ASimulationsParameterKlient::getUrlaubsWelt();
  aus << (welt != nullptr ? welt->getWeltName() : std::string("TestWelt")) << '\n';
  aus << ASpieler::getSpielerListe().size() << '\n';
  mpMap->speicherSzenarioMap(aus);
  aus << '\n';
}

void CSimulation::ladeSzenarioMap(std::istream & ein)
{
  std::string welt;
  int spielerAnzahl = 0;
  ein >> welt >> spielerAnzahl;
  CSzenarienMap szenarienMap(ein);
  mpMap = std::make_unique<CMap>(szenarienMap);
}

void CSimulation::speichereSzenarioGebaeude(std::ostream &) { fehlenderTeil("Szenariogebaeude"); }
void CSimulation::speichereSzenarioAngestellte(std::ostream &) { fehlenderTeil("Szenarioangestellte"); }
CWegeGraphFusswegeAngestellte & CSimulation::getWegeGraphAngestellte() { return mpWegeSystem->getWegeGraphAngestellte(); }
CBauarbeiterFabrik & CSimulation::getBauarbeiterFabrik() { return mpWegeSystem->getBauarbeiterFabrik(); }
IWegeSystem & CSimulation::getWegeSystem() { return *mpWegeSystem; }
CBeraterFabrik & CSimulation::getBeraterFabrik() { return mpWegeSystem->getBeraterFabrik(); }
CSpionFabrik & CSimulation::getSpionFabrik() { return mpWegeSystem->getSpionFabrik(); }
CAnimateurFabrik & CSimulation::getAnimateurFabrik() { return mpWegeSystem->getAnimateurFabrik(); }
CUrlauberFabrik & CSimulation::getUrlauberFabrik() { return mpWegeSystem->getUrlauberFabrik(); }
const CBauarbeiterFabrik & CSimulation::getBauarbeiterFabrikConst() { return mpWegeSystem->getBauarbeiterFabrikConst(); }
const CBeraterFabrik & CSimulation::getBeraterFabrikConst() { return mpWegeSystem->getBeraterFabrikConst(); }
const CAnimateurFabrik & CSimulation::getAnimateurFabrikConst() { return mpWegeSystem->getAnimateurFabrikConst(); }
const CSpionFabrik & CSimulation::getSpionFabrikConst() { return mpWegeSystem->getSpionFabrikConst(); }
const CUrlauberFabrik & CSimulation::getUrlauberFabrikConst() { return mpWegeSystem->getUrlauberFabrikConst(); }

// --- events -------------------------------------------------------------------------------------

void CSimulation::anmeldenAnEreignisAenderungFelder(TVerbindungFelder * v) { mpMap->anmeldenAnEreignisAenderungFelder(v); }
void CSimulation::abmeldenVonEreignisAenderungFelder(TVerbindungFelder * v) { mpMap->abmeldenVonEreignisAenderungFelder(v); }
void CSimulation::anmeldenAnEreignisGebaeudeVeraendert(TVerbindungGebaeude * v) { mEreignisGebaeudeVeraendert.anmelden(v); }
void CSimulation::abmeldenVonEreignisGebaeudeVeraendert(TVerbindungGebaeude * v) { mEreignisGebaeudeVeraendert.abmelden(v); }
void CSimulation::anmeldenAnEreignisGebaeudeErstelltOderGeloescht(TVerbindungGebaeudeZeiger * v)
{
  mpGebaeudeFabrik->mEreignisProduktWurdeErstellt.anmelden(v);
  mpGebaeudeFabrik->mEreignisProduktWirdRecycled.anmelden(v);
}
void CSimulation::abmeldenVonEreignisGebaeudeErstelltOderGeloescht(TVerbindungGebaeudeZeiger * v)
{
  mpGebaeudeFabrik->mEreignisProduktWurdeErstellt.abmelden(v);
  mpGebaeudeFabrik->mEreignisProduktWirdRecycled.abmelden(v);
}
void CSimulation::abmeldenVonEreignisKompositumErstelltOderZerstoert(TVerbindungKompositum * v)
{
  mpGebaeudeFabrik->abmeldenVonEreignisKompositumErstelltOderZerstoert(v);
}
void CSimulation::anmeldenAnEreignisKompositumErstelltOderZerstoert(TVerbindungKompositum * v)
{
  mpGebaeudeFabrik->anmeldenAnEreignisKompositumErstelltOderZerstoert(v);
}
void CSimulation::anmeldenAnEreignisBesitzerVeraendert(TVerbindungIGebaeude * v) { mEreignisBesitzerVeraendert.anmelden(v); }
void CSimulation::abmeldenVonEreignisBesitzerVeraendert(TVerbindungIGebaeude * v) { mEreignisBesitzerVeraendert.abmelden(v); }
void CSimulation::loeseEreignisAusBesitzerVeraendert(const IGebaeude & g) { mEreignisBesitzerVeraendert.feuern(g); }
void CSimulation::anmeldenAnEreignisSimulationNeuGeladen(CEreignisVerbindung0 * v) { mEreignisSimulationNeuGeladen.anmelden(v); }
void CSimulation::abmeldenVonEreignisSimulationNeuGeladen(CEreignisVerbindung0 * v) { mEreignisSimulationNeuGeladen.abmelden(v); }
void CSimulation::abmeldenVonEreignisAenderungTotal(CEreignisVerbindung0 * v) { mpMap->abmeldenVonEreignisAenderungTotal(v); }
void CSimulation::anmeldenAnEreignisAenderungTotal(CEreignisVerbindung0 * v) { mpMap->anmeldenAnEreignisAenderungTotal(v); }
void CSimulation::anmeldenAnEreignisAuslastungVeraendert(TVerbindungIGebaeude * v) { mEreignisAuslastungVeraendert.anmelden(v); }
void CSimulation::abmeldenVonEreignisAuslastungVeraendert(TVerbindungIGebaeude * v) { mEreignisAuslastungVeraendert.abmelden(v); }
void CSimulation::loeseEreignisAusAuslastungVeraendert(const IGebaeude & g) { mEreignisAuslastungVeraendert.feuern(g); }
void CSimulation::anmeldenAnEreignisKarteIstAufgedeckt(TVerbindungKarte * v) { mEreignisKarteIstAufgedeckt.anmelden(v); }
void CSimulation::abmeldenVonEreignisKarteIstAufgedeckt(TVerbindungKarte * v) { mEreignisKarteIstAufgedeckt.abmelden(v); }
void CSimulation::anmeldenAnEreignisKarteWurdeGeradeAufgedeckt(TVerbindungKarte * v)
{
  mEreignisKarteWurdeGeradeAufgedeckt.anmelden(v);
}
void CSimulation::abmeldenVonEreignisKarteWurdeGeradeAufgedeckt(TVerbindungKarte * v)
{
  mEreignisKarteWurdeGeradeAufgedeckt.abmelden(v);
}
void CSimulation::anmeldenAnEreignisKarteWirdWeggelegt(TVerbindungKarte * v) { mEreignisKarteWirdWeggelegt.anmelden(v); }
void CSimulation::abmeldenVonEreignisKarteWirdWeggelegt(TVerbindungKarte * v) { mEreignisKarteWirdWeggelegt.abmelden(v); }
void CSimulation::anmeldenAnEreignisGeldFuerGebaeudeAusgegeben(TVerbindungGeld * v)
{
  mEreignisGeldFuerGebaeudeAusgegeben.anmelden(v);
}
void CSimulation::abmeldenVonEreignisGeldFuerGebaeudeAusgegeben(TVerbindungGeld * v)
{
  mEreignisGeldFuerGebaeudeAusgegeben.abmelden(v);
}
void CSimulation::loeseEreignisAusGeldFuerGebaeudeAusgegeben(const IGebaeude & g, int betrag)
{
  mEreignisGeldFuerGebaeudeAusgegeben.feuern(g, betrag);
}
void CSimulation::anmeldenAnEreignisGeldDurchGebaeudeEingenommen(TVerbindungGeld * v)
{
  mEreignisGeldDurchGebaeudeEingenommen.anmelden(v);
}
void CSimulation::abmeldenVonEreignisGeldDurchGebaeudeEingenommen(TVerbindungGeld * v)
{
  mEreignisGeldDurchGebaeudeEingenommen.abmelden(v);
}
void CSimulation::loeseEreignisAusGeldDurchGebaeudeEingenommen(const IGebaeude & g, int betrag)
{
  mEreignisGeldDurchGebaeudeEingenommen.feuern(g, betrag);
}
void CSimulation::loeseEreignisAusInfoUeberFeld(const CKoordinate & feld, const CKoordinate & vorheriges)
{
  mEreignisInfoUeberFeld.feuern(feld, vorheriges);
}
void CSimulation::anmeldenAnEreignisInfoUeberFeld(TVerbindungFeldInfo * v) { mEreignisInfoUeberFeld.anmelden(v); }
void CSimulation::abmeldenVonEreignisInfoUeberFeld(TVerbindungFeldInfo * v) { mEreignisInfoUeberFeld.abmelden(v); }
void CSimulation::loeseEreignisAusAllgemein() { mEreignisAllgemein.feuern(); }
void CSimulation::anmeldenAnEreignisAllgemein(CEreignisVerbindung0 * v) { mEreignisAllgemein.anmelden(v); }
void CSimulation::abmeldenVonEreignisAllgemein(CEreignisVerbindung0 * v) { mEreignisAllgemein.abmelden(v); }
void CSimulation::anmeldenAnEreignisGebaeudeFabrik(CEreignisVerbindung0 * v) { mEreignisGebaeudeFabrik.anmelden(v); }
void CSimulation::abmeldenVonEreignisGebaeudeFabrik(CEreignisVerbindung0 * v) { mEreignisGebaeudeFabrik.abmelden(v); }
void CSimulation::loeseEreignisAusGebaeudeFabrik() { mEreignisGebaeudeFabrik.feuern(); }
void CSimulation::loeseEreignisAusNachricht(const CNachricht & nachricht) { mEreignisNachricht.feuern(nachricht); }
void CSimulation::anmeldenAnEreignisStrasseGebaut(TVerbindungFelder * v) { mEreignisStrasseGebaut.anmelden(v); }
void CSimulation::abmeldenVonEreignisStrasseGebaut(TVerbindungFelder * v) { mEreignisStrasseGebaut.abmelden(v); }
void CSimulation::abmeldenVonEreignisStrasseGebautVerspaetet(TVerbindungFelder * v)
{
  mEreignisStrasseGebaut.abmeldenVerspaetet(v);
}
void CSimulation::loeseEreignisAusStrasseGebaut(const TMapVeraenderungen & l) { mEreignisStrasseGebaut.feuern(l); }
void CSimulation::anmeldenAnEreignisStrasseAbgerissen(TVerbindungFelder * v) { mEreignisStrasseAbgerissen.anmelden(v); }
void CSimulation::abmeldenVonEreignisStrasseAbgerissen(TVerbindungFelder * v) { mEreignisStrasseAbgerissen.abmelden(v); }
void CSimulation::loeseEreignisAusStrasseAbgerissen(const TMapVeraenderungen & l) { mEreignisStrasseAbgerissen.feuern(l); }
void CSimulation::anmeldenAnEreignisNeuerTag(CEreignisVerbindung0 * v) { getSpielZeit().anmeldenAnEreignisNeuerTag(v); }
void CSimulation::abmeldenVonEreignisNeuerTag(CEreignisVerbindung0 * v) { getSpielZeit().abmeldenVonEreignisNeuerTag(v); }
void CSimulation::anmeldenAnEreignisEndeDerWoche(CEreignisVerbindung0 * v) { getSpielZeit().anmeldenAnEreignisEndeDerWoche(v); }
void CSimulation::abmeldenVonEreignisEndeDerWoche(CEreignisVerbindung0 * v) { getSpielZeit().abmeldenVonEreignisEndeDerWoche(v); }
void CSimulation::anmeldenAnEreignisAnfangDerWoche(CEreignisVerbindung0 * v)
{
  getSpielZeit().anmeldenAnEreignisAnfangDerWoche(v);
}
void CSimulation::abmeldenVonEreignisAnfangDerWoche(CEreignisVerbindung0 * v)
{
  getSpielZeit().abmeldenVonEreignisAnfangDerWoche(v);
}

// --- save game ----------------------------------------------------------------------------------

std::ostream & operator<<(std::ostream & aus, const CSimulation & simulation)
{
  aus << "Simulation:" << '\n' << '[' << '\n';
  aus << ASimulationsParameterKlient::getSimulationsParameter();
  aus << simulation.mReserviert << '\n';
  aus << ASpieler::getSpielerListe() << '\n';
  aus << CSimulation::getSpielZeit() << '\n';
  if (!ANorveltManagerKlient::existiertNorveltManager())
  {
    CLog::fehler("Spielstand: ohne Modulverwaltung fehlen Schleusen und Schienen");
    aus.setstate(std::ios::failbit);
    return aus;
  }
  CNorveltManager & manager = ANorveltManagerKlient::getNorveltManager();
  aus << manager.getSchleusenVerwaltung();
  AWerbung::speicherAlleWerbungen(aus);
  simulation.mpGebaeudeFabrik->speicherGebaeudeTypen(aus);
  aus << '{' << std::endl;
  for (const CSchiene * schiene : manager.getSchienenFabrik().getProduktListe())
    aus << *schiene << std::endl;
  aus << '}' << std::endl;
  CBaustelle::speicherAlleBaustellen(aus);
  aus << *simulation.mpWegeSystem << '\n';
  aus << *simulation.mpMap << '\n';
  CKonflikt::speicherAlleKonflikte(aus);
  aus << ']';
  return aus;
}

std::istream & operator>>(std::istream & ein, CSimulation & simulation)
{
  simulation.mbVollstaendigGeladen = false;
  simulation.bereiteLadenVor();
  std::string wort;
  char zeichen = 0;
  ein >> wort >> zeichen;
  ein >> ASimulationsParameterKlient::getSimulationsParameter();
  ein >> simulation.mReserviert;
  ASpieler::ladeSpielerListe(ein);
  ein >> CSimulation::getSpielZeit();
  if (ANorveltManagerKlient::existiertNorveltManager())
  {
    CNorveltManager & manager = ANorveltManagerKlient::getNorveltManager();
    ein >> manager.getSchleusenVerwaltung();
    if (ein && !AWerbung::ladeAlleWerbungen(ein))
      ein.setstate(std::ios::failbit);
    if (ein && !simulation.mpGebaeudeFabrik->ladeGebaeudeTypen(ein))
      ein.setstate(std::ios::failbit);
    CSchienenFabrik & schienen = manager.getSchienenFabrik();
    schienen.loescheAlleProdukte();
    ein >> zeichen;
    while (ein >> zeichen && zeichen != '}')
    {
      ein.putback(zeichen);
      auto * schiene = new CSchiene(ein);
      if (!ein)
      {
        delete schiene;
        break;
      }
      schienen.fuegeProduktHinzu(schiene);
    }
    if (ein && !CBaustelle::ladeAlleBaustellen(ein))
      ein.setstate(std::ios::failbit);
    if (ein)
      ein >> *simulation.mpWegeSystem;
    ein >> *simulation.mpMap;
    CKonflikt::ladeAlleKonflikte(ein);
    zeichen = 0;
    ein >> zeichen;
    simulation.mbVollstaendigGeladen = ein && wort == "Simulation:" && zeichen == ']';
  }
  else
  {
    CLog::fehler("Spielstand: ohne Modulverwaltung laesst sich kein Spielstand lesen");
    ein.setstate(std::ios::failbit);
  }
  if (!simulation.mbVollstaendigGeladen)
    CLog::fehler("Spielstand: unvollstaendig oder beschaedigt");
  simulation.mpEreignisKartenFabrik->verwirfKartenBis(simulation.getZeitInSchritten());
  simulation.mEreignisSimulationNeuGeladen.feuern();
  return ein;
}
