#include "simulation/core/CSimulation.h"

#include "foundation/CDatei.h"
#include "foundation/CLog.h"
#include "foundation/KlammerListe.h"
#include "foundation/KKonstanten.h"
#include "foundation/LeseRegel.h"
#include "foundation/CVolleGenauigkeit.h"
#include "foundation/ZufallSimu.h"
#include "simulation/buildings/AWerbung.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/CGebaeudeID.h"
#include "simulation/buildings/CGebaeudeTypID.h"
#include "simulation/buildings/CWerbungID.h"
#include "simulation/buildings/CGebaeude.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/commands/CGebaeudePlatzierung.h"
#include "simulation/commands/CSimulationsBefehlPlatziereGebaeudeTyp.h"
#include "simulation/core/ASimulationsParameter.h"
#include "simulation/core/CEreignisKartenFabrik.h"
#include "simulation/core/CNachrichtenFabrik.h"
#include "simulation/core/CNorveltManager.h"
#include "simulation/core/CSpielstandBloecke.h"
#include "simulation/core/CSpielstandPruefung.h"
#include "simulation/core/CSpielstandSiegel.h"
#include "simulation/core/CSpielstandVerweise.h"
#include "simulation/core/CWeltPruefung.h"
#include "simulation/core/CSzenarioBeschreibung.h"
#include "simulation/core/CUrlaubsWelt.h"
#include "simulation/core/IUrlaubsWelt.h"
#include "simulation/core/KSpieler.h"
#include "simulation/core/CZeit.h"
#include "simulation/core/CZufallsmapGenerator.h"
#include "simulation/core/ASchienenFabrikKlient.h"
#include "simulation/factories/CSchienenFabrik.h"
#include "simulation/paths/CStrassentyp2SchienenListe.h"
#include "simulation/factories/CAnimationsFabrik.h"
#include "simulation/map/CAbrissstelle.h"
#include "simulation/map/CAbrissstelleID.h"
#include "simulation/map/CBaustelle.h"
#include "simulation/map/CBaustelleID.h"
#include "simulation/map/CKonflikt.h"
#include "simulation/map/CMap.h"
#include "simulation/map/CSchleusenVerwaltung.h"
#include "simulation/map/CSzenarienMap.h"
#include "simulation/paths/CKantenReferenz.h"
#include "simulation/paths/CKnotenReferenz.h"
#include "simulation/paths/CWegeKante.h"
#include "simulation/paths/CWegeKanteVerbindung.h"
#include "simulation/paths/CWegeKnoten.h"
#include "simulation/mobiles/CLFZQuelle.h"
#include "simulation/mobiles/CLFZSenke.h"
#include "simulation/mobiles/CMobil.h"
#include "simulation/mobiles/CMobilID.h"
#include "simulation/mobiles/CMobilTypID.h"
#include "simulation/mobiles/CSchiene.h"
#include "simulation/mobiles/CSchienenID.h"
#include "simulation/paths/CWegeKanteID.h"
#include "simulation/paths/CWegeKnotenID.h"
#include "simulation/mobiles/CKFZFabrik.h"
#include "simulation/paths/CWegeSystem.h"
#include "simulation/staff/CAngestelltenPool.h"
#include "simulation/staff/CAnimateurFabrik.h"
#include "simulation/staff/CBauarbeiter.h"
#include "simulation/staff/CBauarbeiterFabrik.h"
#include "simulation/staff/CBeraterFabrik.h"
#include "simulation/staff/CSpionFabrik.h"
#include "simulation/guests/CGaesteErreichbarkeit.h"
#include "simulation/guests/CUrlauberFabrik.h"
#include "simulation/guests/CUrlauberMetaTyp.h"
#include "simulation/guests/CUrlauberPool.h"
#include "simulation/players/CSpielEndeBedingungen.h"
#include "simulation/players/ASpieler.h"
#include "simulation/players/CComputerSpieler.h"
#include "simulation/players/CSpielerID.h"
#include "simulation/statistics/CStatistikFlughafen.h"
#include "simulation/staff/CAngestelltenID.h"
#include "simulation/staff/CBauarbeiterID.h"
#include "simulation/guests/CUrlauberID.h"
#include "simulation/guests/CUrlauberTypID.h"
#include "simulation/guests/CUrlauberZustandID.h"
#include "simulation/mobiles/CBusID.h"
#include "simulation/mobiles/CKFZID.h"
#include "simulation/staff/CAnimateurID.h"
#include "simulation/staff/CBeraterID.h"
#include "simulation/staff/CSpionID.h"
#include "simulation/staff/CSpionJobID.h"
#include "simulation/staff/CSpionJobs.h"

#include <algorithm>
#include <cstdlib>
#include <istream>
#include <iterator>
#include <limits>
#include <locale>
#include <ostream>
#include <set>
#include <sstream>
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

// The staff of a scenario map, reached through the four staff factories of the game's path system.
struct CSzenarioPersonal
{
  template <class TFabrik>
  static void schreibe(std::ostream & aus, const ISpieler * spieler, TFabrik & fabrik)
  {
    // An employee not yet set down on the map (hired, waiting at no staff source) has no field.
    for (const auto * angestellter : fabrik.getProduktListe())
      if (angestellter->getArbeitgeberConst() == spieler && angestellter->hatAufenthaltsort())
        aus << angestellter->getTypNamen() << ' ' << angestellter->getFeldKoordinateRelativZurMapKorregiert() << ' ';
  }

  template <class TFabrik>
  static bool stelleEinBei(TFabrik & fabrik, ISpieler & spieler, const CKoordinate & feld)
  {
    if (fabrik.getPrototypListe().empty())
      return false;
    auto * angestellter = fabrik.produziere(*fabrik.getPrototypListe().front());
    // In the player's pool like every hired employee, so the player's end takes it along.
    if (CAngestelltenPool * pool = spieler.getAngestelltenPool())
      pool->fuegeAngestelltenZu(angestellter);
    angestellter->setArbeitgeber(&spieler);
    angestellter->setZiel(feld);
    return true;
  }

  static bool stelleEin(CSimulation & simulation, ISpieler & spieler, const std::string & art, const CKoordinate & feld)
  {
    if (art == "Bauarbeiter")
      return stelleEinBei(simulation.getBauarbeiterFabrik(), spieler, feld);
    if (art == "Animateur")
      return stelleEinBei(simulation.getAnimateurFabrik(), spieler, feld);
    if (art == "Berater")
      return stelleEinBei(simulation.getBeraterFabrik(), spieler, feld);
    if (art == "Spion")
      return stelleEinBei(simulation.getSpionFabrik(), spieler, feld);
    return false;
  }

  static void platziereFuerSpieler(ISpieler & besitzer, const CGebaeudeTyp & typ, const CKoordinate & feld)
  {
    CMap::TVeraenderungsListe veraenderungen;
    if (CGebaeudePlatzierung::platziere("Szenariokarte", &typ, &feld, true, &besitzer, veraenderungen) != nullptr)
      CMap::getSimulationsMap()->ausloesenEreignisAenderungFelder(veraenderungen);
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
  CSPJWanderBaustelleErrichten::vergissAlleStrassen();
  // Before any building exists: every demolition of this game takes its hotel's answer along.
  mpGaesteErreichbarkeit = std::make_unique<CGaesteErreichbarkeit>();

  // The path system comes first: the map does not exist yet, so it connects to the map's changes
  // only once the map is there (AnmeldenAnSimulation below).
  mpWegeSystem = std::make_unique<CWegeSystem>();
  mpGebaeudeFabrik = std::make_unique<CGebaeudeFabrik>();
  mpNachrichtenFabrik = std::make_unique<CNachrichtenFabrik>();
  mpEreignisKartenFabrik = std::make_unique<CEreignisKartenFabrik>();
  mpEreignisKartenFabrik->initialisiereStapel(mcEreignisKartenStapelDatei);

  // The scenario map is read in three parts: the map now, buildings and staff once the path system
  // and the locks are built from it.
  CDatei szenarioDatei;
  CSzenarioBeschreibung * szenario =
    existiertSimulationsParameter() ? getSimulationsParameter().getSzenarioBeschreibung() : nullptr;
  // The guest meta types were read when the program started; a game without them has no guests.
  // So are the rail types and the roads' rail table; without any of them no game is played.
  CUrlauberMetaTyp::meldeDateiFehlerErneut();
  CAnimationsFabrik::meldeSchienenDateiFehlerErneut();
  CStrassentyp2SchienenListe::meldeDateiFehlerErneut();
  KKonstanten::meldeDateiFehlerErneut();
  // A scenario's map file is one the game needs: missing, or read only in part, the game would be
  // another one (LeseRegel.h); a description that names no map file gets the empty map below.
  const std::string karte = szenario != nullptr ? szenario->getMapDateiName().getName() : std::string();
  // Each part of the map file is read with the file and block named in its faults.
  const auto leseKartenTeil = [&](const char * block, auto lesen) {
    if (!szenarioDatei.is_open())
      return;
    const CLeseQuelle quelle(karte, block);
    const CStummerFehlerWaechter waechter(szenarioDatei);
    lesen();
    waechter.pruefe(szenarioDatei, std::string("die Szenariokarte (") + block + ")");
  };
  if (szenario != nullptr)
  {
    if (!karte.empty())
      oeffnePflichtDatei(szenarioDatei, szenario->getMapDateiName());
    else
      CLog::fehler("Simulation: das Szenario nennt keine Szenariokarte");
    mpUrlauberPool = szenario->getUrlauberMixtur() != nullptr
                       ? std::make_unique<CUrlauberPool>(*szenario->getUrlauberMixtur())
                       : std::make_unique<CUrlauberPool>();
    leseKartenTeil("Map", [&] { ladeSzenarioMap(szenarioDatei); });
    // The game's own copy is made last, so it is the one that checks the medals every day.
    mpSpielEndeBedingungen = szenario->getSpielEndeBedingungen() != nullptr
                               ? std::make_unique<CSpielEndeBedingungen>(*szenario->getSpielEndeBedingungen())
                               : std::make_unique<CSpielEndeBedingungen>();
    setzeStartGeld();
  }
  else
  {
    mpUrlauberPool = std::make_unique<CUrlauberPool>();
    if (parameter.getMap() != nullptr)
      mpMap = std::make_unique<CMap>(*parameter.getMap());
    mpSpielEndeBedingungen = std::make_unique<CSpielEndeBedingungen>();
  }
  if (mpMap == nullptr)
  {
    CLog::fehler("Simulation: ohne Szenario und ohne vorbereitete Karte entsteht eine leere Karte");
    mpMap = std::make_unique<CMap>(parameter.getMapGroesse());
  }

  CMap::setSimulationsMap(mpMap.get());
  getSpielZeit().reset();
  mpStatistikFlughafen = std::make_unique<CStatistikFlughafen>();
  mpAbreiseZaehler = std::make_unique<CAbreiseZaehler>(*mpStatistikFlughafen);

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
    leseKartenTeil("Gebaeude", [&] { ladeSzenarioGebaeude(szenarioDatei); });
    if (existiertNorveltManager())
      getNorveltManager().getSchleusenVerwaltung().bauAuf();
    leseKartenTeil("Personal", [&] { ladeSzenarioAngestellte(szenarioDatei); });
    if (szenarioDatei.is_open() && !szenarioDatei)
      meldePflichtDateiFehler(karte, "sie ist ab Zeile " + std::to_string(zeileImStrom(szenarioDatei)) +
                                       " nicht lesbar (die Zeile davor im Protokoll sagt, warum)");
  }

  starteTakt();

  if (parameter.gibtSpielstand())
  {
    // Read whole first, within the saves' limit: the message of a fault names its line. A file
    // that cannot be opened, or a damaged one, is not read at all: the game stays as built, and is
    // not taken as loaded.
    const std::string & name = parameter.getSpielstandDateiName().getName();
    std::string text;
    if (CSpielstandSiegel::leseDatei(name, text) && CSpielstandSiegel::oeffneZumLesen(text, name))
    {
      std::istringstream ein(text);
      ein.imbue(std::locale::classic());
      CSpielstandPruefung::beginne(name);
      ein >> *this;
      CSpielstandPruefung::setLetzteAblehnung(CSpielstandPruefung::getMeldung());
      CSpielstandPruefung::beende();
    }
  }
}

void CSimulation::pruefeGeladeneWelt(std::istream & ein)
{
  // Blocks that each read well may still describe no game together; such a save is refused like
  // one that does not read, before the game starts.
  if (!ein || CSpielstandPruefung::hatFehler())
    return;
  const std::vector<CWeltPruefung::SBefund> befunde = CWeltPruefung::befunde(*this);
  if (befunde.empty())
    return;
  // Refused at the record of the object the finding is about, where the reader noted one.
  const CSpielstandVerweise::SDefinition ort = CSpielstandVerweise::findeDefinition(befunde.front().mObjekt);
  CSpielstandPruefung::setBlock(ort.mStelle >= 0 ? ort.mBlock : std::string("Welt"));
  CSpielstandPruefung::fehler(ein, befunde.front().mText, ort.mStelle);
}

void CSimulation::loeseQuerverweise()
{
  // Every end of a game comes here first, whatever the game held: a normal end, a refused load, a
  // loaded game that a broken save wired wrongly, a game replaced by a load. What one object holds
  // of another that someone else owns is let go of unvisited, in this order; afterwards each owner
  // frees its own and no destructor finds a link to follow.
  CBauarbeiter::loeseAlleVonIhrenStellen();
  mpWegeSystem->loeseVerknuepfungen();
}

CSimulation::~CSimulation()
{
  mpAbreiseZaehler.reset();
  mpSpielEndeBedingungen.reset();
  mpWegeSystem->AbmeldenVonSimulation();
  stoppeTakt();

  mEreignisKarteIstAufgedeckt.abmelden(mpBehandlerKarteIstAufgedeckt.get());
  mEreignisKarteWirdWeggelegt.abmelden(mpBehandlerKarteWirdWeggelegt.get());
  mEreignisKarteWurdeGeradeAufgedeckt.abmelden(mpBehandlerKarteWurdeGeradeAufgedeckt.get());
  while (!mEreignisKarten.empty())
    mEreignisKarten.pop_back();

  loeseQuerverweise();
  CMobil::loescheAlleMobile();
  // Demolition sites no builder holds name placeholders the factory is about to take.
  CAbrissstelle::loescheAlleAbrissstellen();
  CKonflikt::loescheAlleKonflikte();
  // Buildings stand on the map's fields: the factory goes while the map still exists.
  mpGebaeudeFabrik.reset();
  // The buildings' connection edges, which their add-ons no longer reach, go with the path system's
  // list of them.
  CWegeKanteVerbindung::loescheAlleVerbindungsKanten();
  // The aircraft sources and sinks name the game's airports: they go with them.
  CLFZSenke::loescheAlle();
  CLFZQuelle::loescheAlle();
  mpUrlauberPool.reset();
  // The path system's factories delete the guests and staff they still hold; their graphs may
  // name map fields, so the map outlives them too.
  mpWegeSystem.reset();
  // The rails are the game's, though the module manager's factory holds them: the next game numbers
  // its rails from the first identity again and must not meet these.
  if (ASchienenFabrikKlient::existiertSchienenFabrik())
    ASchienenFabrikKlient::getSchienenFabrik().loescheAlleProdukte();
  ASpionJob::loescheAlleSpionJobs();
  CSPJWanderBaustelleErrichten::vergissAlleStrassen();
  mpMap.reset();
  CMap::setSimulationsMap(nullptr);
  mpNachrichtenFabrik.reset();
  mpEreignisKartenFabrik.reset();
  mpBehandlerKarteIstAufgedeckt.reset();
  mpBehandlerKarteWurdeGeradeAufgedeckt.reset();
  mpBehandlerKarteWirdWeggelegt.reset();
  // Last of the parts: a guest taken down with the buildings may still ask about his hotel.
  mpGaesteErreichbarkeit.reset();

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
  CAnimateurID::reset();
  CBauarbeiterID::reset();
  CBaustelleID::reset();
  CBeraterID::reset();
  CBusID::reset();
  CGebaeudeID::reset();
  CGebaeudeID::getTopper().maximiere(1);
  CGebaeudeTypID::reset();
  CGebaeudeTypID::getTopper().maximiere(1);
  CKFZID::reset();
  CMobilID::reset();
  CMobilTypID::reset();
  CSchienenID::reset();
  CSpielerID::reset();
  CSpionID::reset();
  CSpionJobID::reset();
  CUrlauberID::reset();
  CUrlauberTypID::reset();
  CUrlauberZustandID::reset();
  CWegeKanteID::reset();
  CWegeKnotenID::reset();
  CWerbungID::reset();
}

namespace
{
struct SIDZaehler
{
  const char * name;
  CIDTopper & (*topper)();
  // Whether the save makes the objects of the family, so that an identity read from it is one the
  // game holds; the guests' states and the types are made by every game itself and only named there.
  bool ausSpielstand = true;
};

// Every identity counter of a game's objects and types, under the name its save line uses.
constexpr SIDZaehler ckIDZaehler[] = {
  {"Abrissstelle", &CAbrissstelleID::getTopper},   {"Angestellter", &CAngestelltenID::getTopper},
  {"Animateur", &CAnimateurID::getTopper},         {"Bauarbeiter", &CBauarbeiterID::getTopper},
  {"Baustelle", &CBaustelleID::getTopper},         {"Berater", &CBeraterID::getTopper},
  {"Bus", &CBusID::getTopper},                     {"Gebaeude", &CGebaeudeID::getTopper},
  {"GebaeudeTyp", &CGebaeudeTypID::getTopper, false}, {"KFZ", &CKFZID::getTopper},
  {"Mobil", &CMobilID::getTopper},                 {"MobilTyp", &CMobilTypID::getTopper, false},
  {"Schiene", &CSchienenID::getTopper},            {"Spieler", &CSpielerID::getTopper},
  {"Spion", &CSpionID::getTopper},                 {"SpionJob", &CSpionJobID::getTopper},
  {"Urlauber", &CUrlauberID::getTopper},           {"UrlauberTyp", &CUrlauberTypID::getTopper, false},
  {"UrlauberZustand", &CUrlauberZustandID::getTopper, false}, {"WegeKante", &CWegeKanteID::getTopper},
  {"WegeKnoten", &CWegeKnotenID::getTopper},       {"Werbung", &CWerbungID::getTopper},
};

// "IDZaehler: <count>" and each counter's name and number: objects made after a load get the
// numbers they would have got in the game that was saved, not the next after the highest loaded.
void schreibeIDZaehler(std::ostream & aus)
{
  aus << "IDZaehler: " << std::size(ckIDZaehler);
  for (const SIDZaehler & zaehler : ckIDZaehler)
    aus << ' ' << zaehler.name << ' ' << zaehler.topper().getTopID();
  aus << '\n';
}

// Reads what schreibeIDZaehler wrote after its first word into the list of counters to set.
void leseIDZaehler(std::istream & ein, std::vector<std::pair<std::size_t, std::uint32_t>> & werte)
{
  werte.clear();
  std::size_t anzahl = 0;
  if (!leseZahlImBereich(ein, anzahl, 0, std::size(ckIDZaehler), "die Zahl der ID-Zaehler"))
    return;
  for (std::size_t i = 0; i < anzahl; ++i)
  {
    std::string name;
    std::uint32_t wert = 0;
    if (!(ein >> name))
    {
      CSpielstandPruefung::fehler(ein, "der Name eines ID-Zaehlers fehlt");
      return;
    }
    if (!leseZahlImBereich(ein, wert, 0u, std::numeric_limits<std::uint32_t>::max(), "ID-Zaehler " + name))
      return;
    const auto * zaehler = std::find_if(std::begin(ckIDZaehler), std::end(ckIDZaehler),
                                        [&](const SIDZaehler & z) { return name == z.name; });
    if (zaehler == std::end(ckIDZaehler))
    {
      CSpielstandPruefung::fehler(ein, "unbekannter ID-Zaehler \"" + name + "\"");
      return;
    }
    // Every object of the save has been read by now, and with it every identity the game holds.
    if (const std::uint32_t gelesen = zaehler->topper().getHoechsteGelesene(); zaehler->ausSpielstand && wert < gelesen)
      CLog::fehler("Spielstand: der ID-Zaehler " + name + " steht bei " + std::to_string(wert) +
                   ", unter der Kennung #" + std::to_string(gelesen) + " des Spielstands; er zaehlt von dort weiter");
    werte.emplace_back(static_cast<std::size_t>(zaehler - std::begin(ckIDZaehler)), static_cast<std::uint32_t>(wert));
  }
}
} // namespace

bool CSimulation::setzeAufGeladenenStand() const
{
  for (CComputerSpieler * computer : CComputerSpieler::getComputerSpielerListe())
    computer->setzeGeladeneEntscheidungen();
  // Objects read from the save took numbers while they were made before their own were read:
  // the counters stand where the saved game had them, not where the reading left them.
  for (const auto & [index, wert] : mIDZaehlerAusSpielstand)
  {
    CIDTopper & topper = ckIDZaehler[index].topper();
    // Never below an identity read from the save: the next object would take it a second time.
    const std::uint32_t gelesen = ckIDZaehler[index].ausSpielstand ? topper.getHoechsteGelesene() : 0;
    topper.reset();
    topper.merkeGelesene(gelesen);
    topper.maximiere(std::max(wert, gelesen));
  }
  if (mZufallAusSpielstand.empty())
    return false;
  std::istringstream ein(mZufallAusSpielstand);
  ein.imbue(std::locale::classic());
  std::string fehler;
  if (!leseZufallSimu(ein, fehler))
    CLog::fehler("Spielstand: " + fehler);
  return true;
}

void CSimulation::bereiteLadenVor()
{
  CAnimateur::reset();
  CBerater::reset();
  // The buses' waiting edges run on rails that the rail block deletes before the buses' own block.
  if (mpWegeSystem)
    mpWegeSystem->getKFZFabrik().entferneAlleBusse();
  CMobil::loescheAlleMobile();
  CAbrissstelle::loescheAlleAbrissstellen();
  ASpionJob::loescheAlleSpionJobs();
  CSPJWanderBaustelleErrichten::vergissAlleStrassen();
  // The save brings its own sites; one kept from before would name players and buildings that go now.
  CBaustelle::loescheAlleBaustellen();
  mpGebaeudeFabrik->recycleAlleKomposita();
  CLFZSenke::loescheAlle();
  CLFZQuelle::loescheAlle();
  CKonflikt::loescheAlleKonflikte();
  AWerbung::loescheAlleWerbungen();
  setzeIDZaehlerZurueck();
}

[[noreturn]] void CSimulation::fehlenderTeil(const char * teil)
{
  CLog::fehler(std::string("Simulation: diese Ausgabe der Bibliothek hat keinen Teil ") + teil);
  std::abort();
}

int CSimulation::getAnzahlUrlauber()
{
  return mpWegeSystem ? static_cast<int>(mpWegeSystem->getUrlauberFabrik().getProduktListe().size()) : 0;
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
  // The setting and the number of players were taken by the scenario description; here they are
  // only passed over.
  std::string welt;
  int spielerAnzahl = 0;
  if (!(ein >> welt) && !ein.bad())
    verletzeLeseRegel(ein, "der Kopf der Szenariokarte (Welt und Spielerzahl) ist nicht lesbar");
  else if (ein)
    leseZahlImBereich(ein, spielerAnzahl, 0, std::numeric_limits<int>::max(), "die Spielerzahl der Szenariokarte");
  CSzenarienMap szenarienMap(ein);
  mpMap = std::make_unique<CMap>(szenarienMap);
}

void CSimulation::speichereSzenarioGebaeude(std::ostream & aus)
{
  aus << " { ";
  for (const CGebaeude * gebaeude : mpGebaeudeFabrik->getProduktListe())
  {
    aus << gebaeude->getGebaeudeTyp().getName() << ' ' << gebaeude->getKoordinate() << ' ';
    ISpieler * besitzer = gebaeude->getBesitzer();
    aus << (besitzer != nullptr ? besitzer->getSpielerNummer() + 1 : 0) << ' ';
  }
  aus << " } " << '\n';
}

void CSimulation::speichereSzenarioAngestellte(std::ostream & aus)
{
  aus << " { ";
  for (ISpieler * spieler : ASpieler::getSpielerListe())
  {
    aus << " [ " << spieler->getSpielerNummer() + 1 << ' ';
    CSzenarioPersonal::schreibe(aus, spieler, getBauarbeiterFabrik());
    CSzenarioPersonal::schreibe(aus, spieler, getAnimateurFabrik());
    CSzenarioPersonal::schreibe(aus, spieler, getBeraterFabrik());
    CSzenarioPersonal::schreibe(aus, spieler, getSpionFabrik());
    aus << " ] ";
  }
  aus << " } " << '\n';
}

// The lists of buildings and staff of a scenario map, in braces. A brace lost or a number outside its
// rule breaks the grammar: it is named with its line and the list ends there (the caller refuses the
// map). An entry that names what the game does not know (a building type, a kind of staff) or a
// field off the map is left out with a log line, and the reading goes on.
namespace
{
bool leseSzenarioFeld(std::istream & ein, CKoordinate & feld, const std::string & was)
{
  if (ein >> feld)
    return true;
  if (!ein.bad())
    verletzeLeseRegel(ein, was + ": das Feld ist nicht lesbar");
  return false;
}
} // namespace

// Where the setting's list lacks the type of a map's building, the type is read by name from its own
// file, which gives it no kind (an office is then none, an airport is not placed), and nobody can build
// one: every map places its setting's own buildings, so such a list has lost a name.
void CSimulation::meldeKartenGebaeudeAusserhalbDerWelt(const std::string & typName, std::int64_t zeile,
                                                       std::set<std::string> & gemeldet) const
{
  const auto * welt = existiertSimulationsParameter() ? dynamic_cast<const CUrlaubsWelt *>(getUrlaubsWelt()) : nullptr;
  if (welt == nullptr || welt->istGebaeudeProduzierbar(typName) || !gemeldet.insert(typName).second)
    return;
  const std::string ort = CLeseQuelle::getText();
  CLog::warnung((ort.empty() ? std::string() : ort + ", ") + "Zeile " + std::to_string(zeile) + ": der Gebaeudetyp \"" +
                typName.substr(0, 80) + "\" der Karte fehlt in der Gebaeudeliste \"" +
                CDatei::anzeigeName(welt->getDatenDatei().getName()) +
                "\"; er gilt ohne seine Art aus der Typenliste, und bauen kann ihn hier niemand");
}

void CSimulation::ladeSzenarioGebaeude(std::istream & ein)
{
  if (!ein)
    return;
  std::set<std::string> gemeldet; // one line for each type, however many of its buildings the map has
  leseGanzeKlammerListe(ein, "die Gebaeude der Szenariokarte", [&]() {
    std::string typName;
    CKoordinate feld;
    int nummer = 0;
    const std::int64_t zeile = zeileImStrom(ein);
    if (!(ein >> typName) || !leseSzenarioFeld(ein, feld, "das Gebaeude " + typName.substr(0, 40)) ||
        !leseZahlImBereich(ein, nummer, 0, CSimulationsSpielerPlaetze::anzahl(),
                           "der Besitzer des Gebaeudes " + typName.substr(0, 40)))
      return false;
    if (!CGebaeudeFabrik::istGueltigerPrototypName(typName))
    {
      meldeEintragsFehler(ein, "den Gebaeudetyp \"" + typName.substr(0, 80) + "\" gibt es nicht; das Gebaeude entfaellt",
                                zeile);
      return true;
    }
    if (!mpMap->istFeldKoordinateTeilDerMap(feld))
    {
      meldeEintragsFehler(ein, "das Feld des Gebaeudes " + typName + " liegt nicht auf der Karte; es entfaellt", zeile);
      return true;
    }
    ISpieler * besitzer = ASpieler::getSpielerMitDerNummer(nummer);
    const CGebaeudeTyp & typ = mpGebaeudeFabrik->getPrototyp(typName);
    if (besitzer == nullptr || !besitzer->istDummySpieler())
      meldeKartenGebaeudeAusserhalbDerWelt(typName, zeile, gemeldet);
    if (besitzer != nullptr)
    {
      if (!besitzer->istDummySpieler())
        CSzenarioPersonal::platziereFuerSpieler(*besitzer, typ, feld);
    }
    else if (typ.istFlughafen() || typ.istNationalParkTurm())
    {
      CSimulationsBefehlPlatziereGebaeudeTyp::msBeimLadenEineSzenarios = true;
      CSimulationsBefehlPlatziereGebaeudeTyp(typ, feld).fuehreAus();
      CSimulationsBefehlPlatziereGebaeudeTyp::msBeimLadenEineSzenarios = false;
    }
    return true;
  }, '}', "{]");
}

void CSimulation::ladeSzenarioAngestellte(std::istream & ein)
{
  if (!ein)
    return;
  leseGanzeKlammerListe(ein, "das Personal der Szenariokarte", [&]() {
    int nummer = 0;
    if (!leseMarke(ein, '[', "das Personal der Szenariokarte") ||
        !leseZahlImBereich(ein, nummer, 0, CSimulationsSpielerPlaetze::anzahl(), "die Spielernummer des Personals"))
      return false;
    ISpieler * spieler = ASpieler::getSpielerMitDerNummer(nummer);
    return leseEintraegeBisSchluss(ein, "das Personal des Spielers " + std::to_string(nummer), [&]() {
      std::string art;
      CKoordinate feld;
      const std::int64_t zeile = zeileImStrom(ein);
      if (!(ein >> art) || !leseSzenarioFeld(ein, feld, "das Personal " + art.substr(0, 40)))
        return false;
      if (spieler == nullptr || spieler->istDummySpieler())
        return true;
      if (!CSzenarioPersonal::stelleEin(*this, *spieler, art, feld))
        meldeEintragsFehler(ein, "Personal der Art \"" + art.substr(0, 80) + "\" gibt es nicht; es entfaellt", zeile);
      return true;
    }, ']', "{}");
  }, '}', "{]");
}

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
  const CVolleGenauigkeit genauigkeit(aus);
  using B = CSpielstandBloecke;
  B::beginne(aus, "Kopf");
  aus << "Simulation:" << '\n' << '[' << '\n';
  B::beginne(aus, "Simulationsparameter");
  aus << ASimulationsParameterKlient::getSimulationsParameter();
  B::beginne(aus, "Reserviert");
  aus << simulation.mReserviert << '\n';
  B::beginne(aus, "SpielerListe");
  aus << ASpieler::getSpielerListe() << '\n';
  B::beginne(aus, "Zeit");
  aus << CSimulation::getSpielZeit() << '\n';
  if (!ANorveltManagerKlient::existiertNorveltManager())
  {
    CLog::fehler("Spielstand: ohne Modulverwaltung fehlen Schleusen und Schienen");
    aus.setstate(std::ios::failbit);
    return aus;
  }
  CNorveltManager & manager = ANorveltManagerKlient::getNorveltManager();
  B::beginne(aus, "Schleusen");
  aus << manager.getSchleusenVerwaltung();
  B::beginne(aus, "Werbung");
  AWerbung::speicherAlleWerbungen(aus);
  B::beginne(aus, "Gebaeudetypen");
  simulation.mpGebaeudeFabrik->speicherGebaeudeTypen(aus);
  B::beginne(aus, "Gebaeude");
  simulation.mpGebaeudeFabrik->speicherGebaeude(aus);
  B::beginne(aus, "Schienen");
  aus << '{' << std::endl;
  for (const CSchiene * schiene : manager.getSchienenFabrik().getProduktListe())
    aus << *schiene << std::endl;
  aus << '}' << std::endl;
  B::beginne(aus, "Baustellen");
  CBaustelle::speicherAlleBaustellen(aus);
  B::beginne(aus, "Abrissstellen");
  CAbrissstelle::speicherAlleAbrissstellen(aus);
  B::beginne(aus, "WegeSystem");
  aus << *simulation.mpWegeSystem << '\n';
  B::beginne(aus, "Map");
  aus << *simulation.mpMap << '\n';
  B::beginne(aus, "Spielende");
  aus << *simulation.mpSpielEndeBedingungen << '\n';
  B::beginne(aus, "Flughafenstatistik");
  aus << *simulation.mpStatistikFlughafen << '\n';
  B::beginne(aus, "Konflikte");
  CKonflikt::speicherAlleKonflikte(aus);
  // Not in older saves: the guests waiting to fly in, and what decides the next draws and the next
  // identities.
  B::beginne(aus, "Urlauberpool");
  if (simulation.mpUrlauberPool)
    aus << "Urlauberpool: " << *simulation.mpUrlauberPool << '\n';
  B::beginne(aus, "Zufall");
  aus << "Zufall: ";
  schreibeZufallSimu(aus);
  aus << '\n';
  B::beginne(aus, "IDZaehler");
  schreibeIDZaehler(aus);
  B::beginne(aus, "Ende");
  aus << ']';
  return aus;
}

namespace
{
// The checks between the blocks that only the whole game can make: sizes within the map's limits,
// the prepared map as large as the header says, and the local player in the list.
bool istSpielstandMapGroesse(const CIntvector2D & groesse)
{
  return groesse.getX() > 0 && groesse.getY() > 0 && groesse.getX() <= CMap::mcMaximaleMapGroesse &&
         groesse.getY() <= CMap::mcMaximaleMapGroesse;
}

std::string groesseText(const CIntvector2D & groesse)
{
  return "(" + std::to_string(groesse.getX()) + "," + std::to_string(groesse.getY()) + ")";
}

void pruefeParameter(std::istream & ein)
{
  if (!ein)
    return;
  const ASimulationsParameter & parameter = ASimulationsParameterKlient::getSimulationsParameter();
  const CIntvector2D groesse = parameter.getMapGroesse();
  if (!istSpielstandMapGroesse(groesse))
    CSpielstandPruefung::fehler(ein, "Mapgroesse " + groesseText(groesse) + " liegt nicht zwischen (1,1) und (" +
                                       std::to_string(CMap::mcMaximaleMapGroesse) + "," +
                                       std::to_string(CMap::mcMaximaleMapGroesse) + ")");
  else if (parameter.getMap() != nullptr && parameter.getMap()->getGroesse() != groesse)
    CSpielstandPruefung::fehler(ein, "die Map ist " + groesseText(parameter.getMap()->getGroesse()) +
                                       " gross, der Kopf nennt " + groesseText(groesse));
}

void pruefeSpielerListe(std::istream & ein)
{
  if (!ein)
    return;
  for (const ISpieler * spieler : ASpieler::getSpielerListe())
    if (spieler != nullptr && spieler->istLokalerSpieler())
      return;
  CSpielstandPruefung::fehler(ein, "die Spielerliste enthaelt keinen lokalen Spieler");
}

// The game's map is the scenario's, whose size the header does not name; it is only held to the
// limits.
void pruefeMap(std::istream & ein, const CMap & map)
{
  if (ein && !istSpielstandMapGroesse(map.getGroesse()))
    CSpielstandPruefung::fehler(ein, "Mapgroesse " + groesseText(map.getGroesse()) + " liegt nicht zwischen (1,1) und (" +
                                       std::to_string(CMap::mcMaximaleMapGroesse) + "," +
                                       std::to_string(CMap::mcMaximaleMapGroesse) + ")");
}

// The mobiles, the staff's work loops, the buses and the buildings' accesses name their path nodes
// and edges before the graphs that hold them are read, and bind to them as they come. In a running
// game these name nodes and edges that exist (but for an access's connection edges, read as names
// that may be gone), so a name still unbound once the path system is read is an object the save does
// not hold: the save is refused at the line of the first such name.
template <class TReferenz>
bool pruefeWegeVerweise(std::istream & ein, const std::string & nomen)
{
  std::string name;
  std::streamoff stelle = -1;
  if (!TReferenz::findeUngebundenen(name, stelle))
    return true;
  CSpielstandPruefung::fehler(ein, nomen + " " + name + " gibt es nicht", stelle);
  return false;
}

void pruefeWegeVerweise(std::istream & ein)
{
  if (ein && pruefeWegeVerweise<CKnotenReferenz>(ein, "Wegeknoten") &&
      pruefeWegeVerweise<CKantenReferenz>(ein, "Wegekante"))
    pruefeWegeVerweise<CWegeKanteVerbindungReferenz>(ein, "Verbindungskante");
}

void block(std::istream & ein, const char * name)
{
  CSpielstandPruefung::pruefeBlock(ein);
  CSpielstandPruefung::setBlock(name);
}
} // namespace

// The blocks of a save, each read by its own function in the order the save writes them. A block
// that fails leaves the stream failed, and the blocks after it read nothing.
void CSimulation::leseKopf(std::istream & ein)
{
  std::string wort;
  char zeichen = 0;
  CSpielstandPruefung::setBlock("Kopf");
  ein >> wort >> zeichen;
  if (ein && (wort != "Simulation:" || zeichen != '['))
    CSpielstandPruefung::fehler(ein, "der Text beginnt nicht mit \"Simulation:\" und \"[\"");
  block(ein, "Simulationsparameter");
  if (ein)
    ein >> ASimulationsParameterKlient::getSimulationsParameter();
  pruefeParameter(ein);
  block(ein, "Reserviert");
  if (ein)
    leseZahlImBereich(ein, mReserviert, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(),
                      "der Reservewert");
}

void CSimulation::leseSpielerUndZeit(std::istream & ein)
{
  block(ein, "SpielerListe");
  if (ein)
    ASpieler::ladeSpielerListe(ein);
  pruefeSpielerListe(ein);
  block(ein, "Zeit");
  if (ein)
    ein >> getSpielZeit();
  if (!ein)
    return;
  // What was made before the calendar was read takes up the steps it acted in before the save.
  for (ISpieler * spieler : ASpieler::getSpielerListe())
    if (auto * geladener = dynamic_cast<ASpieler *>(spieler))
      geladener->richteStatistikTakteNachLadenAus();
  for (CComputerSpieler * computer : CComputerSpieler::getComputerSpielerListe())
    computer->richteTaktNachLadenAus();
  mpWegeSystem->getKFZFabrik().richteTaktNachLadenAus();
}

void CSimulation::leseBebauung(std::istream & ein, CNorveltManager & manager)
{
  block(ein, "Schleusen");
  ein >> manager.getSchleusenVerwaltung();
  block(ein, "Werbung");
  if (ein && !AWerbung::ladeAlleWerbungen(ein))
    ein.setstate(std::ios::failbit);
  block(ein, "Gebaeudetypen");
  if (ein && !mpGebaeudeFabrik->ladeGebaeudeTypen(ein))
    ein.setstate(std::ios::failbit);
  block(ein, "Gebaeude");
  if (ein && !mpGebaeudeFabrik->ladeGebaeude(ein))
    ein.setstate(std::ios::failbit);
}

void CSimulation::leseSchienen(std::istream & ein, CSchienenFabrik & schienen)
{
  block(ein, "Schienen");
  if (ein)
    CWegeSystem::leseSchienen(ein, schienen, CWegeSystem::ESchienenKopie::Erste);
}

void CSimulation::leseBaustellenUndWege(std::istream & ein)
{
  block(ein, "Baustellen");
  if (ein && !CBaustelle::ladeAlleBaustellen(ein))
    ein.setstate(std::ios::failbit);
  block(ein, "Abrissstellen");
  if (ein && !CAbrissstelle::ladeAlleAbrissstellen(ein))
    ein.setstate(std::ios::failbit);
  block(ein, "WegeSystem");
  if (ein)
    ein >> *mpWegeSystem;
  pruefeWegeVerweise(ein);
  block(ein, "Map");
  if (ein)
    ein >> *mpMap;
  pruefeMap(ein, *mpMap);
}

void CSimulation::leseSpielendeUndStatistik(std::istream & ein)
{
  block(ein, "Spielende");
  if (ein)
    ein >> *mpSpielEndeBedingungen;
  // The parameters read above brought a scenario with conditions of its own, made later than the
  // game's: a fresh copy makes the game's the one that checks again.
  mpSpielEndeBedingungen = std::make_unique<CSpielEndeBedingungen>(*mpSpielEndeBedingungen);
  *mpStatistikFlughafen = CStatistikFlughafen();
  block(ein, "Flughafenstatistik");
  if (ein)
    ein >> *mpStatistikFlughafen;
  block(ein, "Konflikte");
  if (ein)
    CKonflikt::ladeAlleKonflikte(ein);
}

void CSimulation::leseUrlauberpool(std::istream & ein)
{
  if (!mpUrlauberPool || !mpUrlauberPool->ersetzeDurchText(ein))
    CSpielstandPruefung::fehler(ein, "der Urlauberpool ist unvollstaendig");
}

void CSimulation::leseZufall(std::istream & ein)
{
  std::string grund;
  if (!leseZufallSimu(ein, grund))
  {
    CSpielstandPruefung::fehler(ein, grund);
    return;
  }
  std::ostringstream zufall;
  zufall.imbue(std::locale::classic());
  schreibeZufallSimu(zufall);
  mZufallAusSpielstand = zufall.str();
}

void CSimulation::leseIDZaehlerBlock(std::istream & ein) { leseIDZaehler(ein, mIDZaehlerAusSpielstand); }

void CSimulation::leseZusatzBloecke(std::istream & ein)
{
  // Saves written before the guest pool, the random generator and the identity counters were kept
  // end without these blocks (such a game keeps the pool it built from its scenario and
  // buildings). Each block that is there opens with its keyword, in this order.
  struct SZusatzBlock
  {
    const char * kennung;
    const char * name;
    void (CSimulation::*lies)(std::istream &);
  };
  static constexpr SZusatzBlock bloecke[] = {
    {"Urlauberpool:", "Urlauberpool", &CSimulation::leseUrlauberpool},
    {"Zufall:", "Zufall", &CSimulation::leseZufall},
    {"IDZaehler:", "IDZaehler", &CSimulation::leseIDZaehlerBlock},
  };
  for (const SZusatzBlock & zusatz : bloecke)
  {
    if (!ein)
      return;
    // The next word is this block's keyword, or the stream goes back to where it stood.
    ein >> std::ws;
    const std::streampos stelle = ein.tellg();
    std::string wort;
    if (!(ein >> wort) || wort != zusatz.kennung)
    {
      ein.clear();
      ein.seekg(stelle);
      continue;
    }
    block(ein, zusatz.name);
    (this->*zusatz.lies)(ein);
  }
}

void CSimulation::leseEnde(std::istream & ein)
{
  block(ein, "Ende");
  char zeichen = 0;
  if (ein >> zeichen && zeichen != ']')
    CSpielstandPruefung::fehler(ein, "der Text endet nicht mit \"]\"");
  if (ein && !(ein >> std::ws).eof())
    CSpielstandPruefung::fehler(ein, "nach dem Ende folgt noch Text");
  CSpielstandPruefung::pruefeBlock(ein);
  ein.clear(ein.rdstate() & ~std::ios::eofbit);
}

std::istream & operator>>(std::istream & ein, CSimulation & simulation)
{
  // A caller that knows the file has started the checks with its name.
  const bool eigenePruefung = !CSpielstandPruefung::istAktiv();
  if (eigenePruefung)
    CSpielstandPruefung::beginne("(Text)");
  simulation.mbVollstaendigGeladen = false;
  simulation.mZufallAusSpielstand.clear();
  simulation.mIDZaehlerAusSpielstand.clear();
  CSpielstandVerweise::vergiss();
  simulation.bereiteLadenVor();
  simulation.leseKopf(ein);
  simulation.leseSpielerUndZeit(ein);
  if (ein && ANorveltManagerKlient::existiertNorveltManager())
  {
    CNorveltManager & manager = ANorveltManagerKlient::getNorveltManager();
    simulation.leseBebauung(ein, manager);
    simulation.leseSchienen(ein, manager.getSchienenFabrik());
    simulation.leseBaustellenUndWege(ein);
    simulation.leseSpielendeUndStatistik(ein);
    simulation.leseZusatzBloecke(ein);
    simulation.leseEnde(ein);
    simulation.pruefeGeladeneWelt(ein);
    simulation.mbVollstaendigGeladen = !CSpielstandPruefung::hatFehler() && !ein.fail();
  }
  else if (ein)
  {
    CLog::fehler("Spielstand: ohne Modulverwaltung laesst sich kein Spielstand lesen");
    ein.setstate(std::ios::failbit);
  }
  CSpielstandPruefung::pruefeBlock(ein);
  if (!simulation.mbVollstaendigGeladen)
  {
    ein.setstate(std::ios::failbit);
    CLog::fehler(CSpielstandPruefung::hatFehler() ? CSpielstandPruefung::getMeldung()
                                                  : std::string("Spielstand: unvollstaendig oder beschaedigt"));
  }
  if (eigenePruefung)
    CSpielstandPruefung::beende();
  simulation.mpEreignisKartenFabrik->verwirfKartenBis(simulation.getZeitInSchritten());
  simulation.mEreignisSimulationNeuGeladen.feuern();
  // Whatever drew while the game was set up again, the next draw is the one the saved game made.
  if (simulation.mbVollstaendigGeladen)
    simulation.setzeAufGeladenenStand();
  return ein;
}
