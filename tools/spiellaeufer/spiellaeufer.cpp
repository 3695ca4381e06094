// The headless game runner: builds a game without a window, from the shipped set-up (or a scenario
// file, or a save game), hands the commands of a text file to the local broker at their steps,
// runs the simulation, prints one line per simulated week and writes the save game.
//
// The options are listed once, in the usage text of zeigeAufruf (Einstellungen.cpp), which
// `spiellaeufer --hilfe` prints; what they do:
//
// A scenario is played in its own setting (beach, deep sea, safari), as the start screens start it.
// --computer seats N computer opponents beside the local player, as a free game with computer seats
// does; every week then prints one line per player: money, guests in its hotels, finished buildings
// and sites. --spieler fills the player list up to N players (network players stand in for the opponents);
// --urlauber lands N guests at the airport after the --vorlauf steps, of the guest factory's types in
// turn, as an aircraft's passengers arrive; --zustrom lands N more at the start of every day;
// --editor runs as the map editor, so
// that editor-only commands (finished buildings, the airport) are accepted; --karte-speichern writes
// the game as a scenario map at the end; --zeitmessung prints the simulated steps per second of the
// run and their ratio to real time (one step per 40 ms frame) and the peak memory of the process;
// --vorlauf plays N steps before the timed ones (commands count their steps from the first of
// these), so that the measurement sees a grown resort; after the end line, one line a player gives
// what its hotels and attractions earned over the game; --gebaeude lists every building at the
// end, one line each: "Gebaeude: <type> | <owner or -> | <column>,<row>"; a site names the type it
// becomes in brackets after its own. A finished hotel that no guest can walk into from its office
// gets a line "Hotel unerreichbar: <type> | <column>,<row>" at the end, whatever the options. --neuling
// plays a newcomer who does what the second tutorial chapter's pages say (CNeulingsFerienort), drawn
// for the seed N, and --neuling-fehler makes him go wrong as newcomers do; his line "Neuling: ..." at
// the end says what he built and when the game called his hotel unreachable; with --neuling-ort netz
// he follows a campaign chapter's page instead: he builds beside the office's own footpaths (the
// tubes, in the deep sea) and a way of his own, as long as his money lasts, and his line says how
// many such places guests reach. --berater hires N advisers for the local player from his staff
// pool before the first step and prints "Berater: #<id>" for each, the reference command files use.
// The last line before the refusals names the best medal the local player has won, as the game
// announces it ("Medaille: Gold", "Medaille: keine"). --invarianten checks the game every game day
// (no guest stands for good, every booked bed has its guest, every player's money is what his books
// say) and prints each breach as a line "Verstoss: ..." and their count as "Invarianten: N
// Verstoesse"; a breach makes the exit code 4. --neu-laden N (may be given several times)
// saves the game after step N (counted as the command file counts), ends it and loads the save
// as a runner started with --spielstand would, with the random generator and the identity
// counters back at a fresh program's state: a save that holds everything that decides what happens
// next plays on to the same game as one played straight; each load prints "Neu geladen: Schritt N
// | Fahrgaeste M", with M the guests it put back on board a bus. --verlassen N lets every network
// seat leave the game before step N, as the other humans of a network game leave it: a placeholder
// takes over each one's resort under its name, and a line "Verlassen: Platz <seat> <name> | Geld <money>"
// names each. --abriss N has a free builder of the local player clear a drawn field every N steps
// (CZufallsAbriss): a footpath or road torn from under a building's door, or a building, so that
// buildings are cut off and recycled while guests, staff and buses use them; "Abriss: ..." at the end
// counts what went. --bis Bus,Baustelle,Abrissstelle (any of them) ends the run at the first step at which
// the game holds all of them at once (a bus on the roads with a passenger, a construction site, a
// demolition site), so that a save catches what lasts only a short while, whatever its timing; it
// prints "Bis erreicht: Schritt N", or, when --schritte ends the run first, "Bis nicht erreicht, es
// fehlt: <names>" and exits with code 5. --leseprotokoll DATEI writes at the end, whatever the exit,
// which files the run opened for reading and whether the shared readers read them ("Regel <path>"
// or "vorbei <path>", one a line).
//
// Command file: one command per line, "<step> <command in its text form>"; empty lines and lines
// beginning with "#" are skipped. A command runs before the step of that number, for the local
// player. Save and load never travel as commands: the runner writes the save itself. A command is
// refused when its text does not read or when carrying it out logs an error (the commands report
// every refusal that way); each refusal is named at the end, and the exit code is then 3.

#include "foundation/CDatei.h"
#include "foundation/DateiLeseProtokoll.h"
#include "foundation/GanzeDatei.h"
#include "foundation/CHelfer.h"
#include "foundation/CID.h"
#include "foundation/CDateiName.h"
#include "foundation/CLog.h"
#include "foundation/LeseRegel.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/KKonstanten.h"
#include "foundation/Textumwandlung.h"
#include "foundation/ZufallSimu.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/core/ALokalerSpielerKlient.h"
#include "simulation/core/ASimulationsBefehl.h"
#include "simulation/core/ASimulationsParameterKlient.h"
#include "simulation/core/CNorveltManager.h"
#include "simulation/core/CSLSimulation.h"
#include "simulation/core/CSimulation.h"
#include "simulation/core/CSimulationsParameter.h"
#include "simulation/core/CSpielstandPruefung.h"
#include "simulation/core/CSpielstandSiegel.h"
#include "simulation/core/CSzenarioBeschreibung.h"
#include "simulation/core/CUrlaubsWelt.h"
#include "simulation/core/IUrlaubsWelt.h"
#include "simulation/core/CZeit.h"
#include "simulation/core/ISimulationsBefehl.h"
#include "simulation/players/ASpieler.h"
#include "simulation/commands/CSimulationsBefehlMapSpeichern.h"
#include "simulation/guests/CUrlauber.h"
#include "simulation/guests/CUrlauberStatistik.h"
#include "simulation/guests/CUrlauberFabrik.h"
#include "simulation/guests/CUrlauberQuelle.h"
#include "simulation/mobiles/CBus.h"
#include "simulation/map/CAbrissstelle.h"
#include "simulation/map/CBaustelle.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CMap.h"
#include "simulation/players/CComputerSpieler.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/players/CNetzwerkSpieler.h"
#include "simulation/players/CSpielEndeBedingungen.h"
#include "simulation/statistics/CAngestelltenStatistik.h"
#include "simulation/staff/CAngestellterTyp.h"
#include "simulation/staff/CBerater.h"
#include "simulation/staff/CSpion.h"
#include "simulation/staff/CBauarbeiter.h"
#include "simulation/staff/CBauarbeiterFabrik.h"
#include "tools/spiellaeufer/BefehlsDatei.h"
#include "tools/spiellaeufer/Bericht.h"
#include "tools/spiellaeufer/CAblehnungsZaehler.h"
#include "tools/spiellaeufer/Einstellungen.h"
#include "tools/spiellaeufer/CInvariantenPruefung.h"
#include "tools/spiellaeufer/CNeulingsFerienort.h"
#include "tools/spiellaeufer/CAnschlussProbe.h"
#include "tools/spiellaeufer/CZufallsAbriss.h"
#include "tools/spiellaeufer/CZufallsFerienort.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <locale>
#include <memory>
#include <set>
#include <sstream>
#include <sys/resource.h>
#include <unistd.h>
#include <string>
#include <vector>

namespace
{

// Far above any command file a test or a benchmark writes (thousands of lines of a few hundred bytes).
constexpr std::size_t mcMaxBefehlsDateiBytes = 64u * 1024u * 1024u;
// A scenario description is a few lines; its map lives in a file of its own.
constexpr std::size_t mcMaxSzenarioBytes = 16u * 1024u * 1024u;

// A scenario named with a path variable is the game's own and found as the start screens find it;
// any other name is a path of the user's and taken as it is.
bool istSzenarioPfad(const std::string & szenario) { return szenario.find('%') == std::string::npos; }

CDateiName szenarioDatei(const std::string & szenario)
{
  return istSzenarioPfad(szenario) ? CDateiName::wieGegeben(szenario) : CDateiName(szenario);
}

bool leseBefehle(const std::string & pfad, std::vector<SBefehlsZeile> & befehle)
{
  std::string inhalt;
  std::string fehler;
  if (!leseGanzeDatei(pfad, mcMaxBefehlsDateiBytes, inhalt, &fehler))
  {
    std::cerr << "Befehlsdatei: " << fehler << "\n";
    return false;
  }
  if (!leseBefehlsZeilen(inhalt, pfad, befehle, fehler))
  {
    std::cerr << fehler << "\n";
    return false;
  }
  return true;
}

// Extra guests arrive as a landing aircraft's passengers do: the airport's guest source puts them
// on its access node one at a time, where they look for a hotel, and those who find none fly home.
// They are of the factory's types in turn, so that hotels of every comfort class fill. Without a
// source (a map without airport) they are not made.
void landeUrlauber(CUrlauberFabrik & fabrik, int anzahl, std::size_t & naechsterTyp)
{
  const auto & typen = fabrik.getPrototypListe();
  if (anzahl <= 0 || typen.empty() || CUrlauberQuelle::getListe().empty())
    return;
  std::list<std::string> namen;
  for (int i = 0; i < anzahl; ++i)
    namen.push_back((*std::next(typen.begin(), static_cast<long>(naechsterTyp++ % typen.size())))->getName());
  CUrlauberQuelle::getListe().front()->nimmFuhreAuf(namen);
}

// Saves the game and loads it back as a runner started anew with --spielstand finds the world
// before it reads the save: the random generator at the run's seed and the game objects'
// identity counters at 0. The file lives in the temporary folder for this moment only.
bool speichereUndLadeNeu(long schritt, int saat)
{
  const std::filesystem::path pfad = std::filesystem::temp_directory_path() /
                                     ("spiellaeufer-" + std::to_string(getpid()) + "-" + std::to_string(schritt) + ".sav");
  bool gelungen = CSLSimulation::speichereSpielstandUnter(pfad.string());
  if (gelungen)
  {
    setzeZurueckZufallSimu(saat);
    gelungen = CSLSimulation::ladeSpielstandVon(pfad.string());
  }
  std::error_code fehler;
  std::filesystem::remove(pfad, fehler);
  return gelungen;
}

// Reaches the local player the way the simulation's clients do.
struct CLaeuferSpielerZugang : ALokalerSpielerKlient
{
  static ISpieler * spieler() { return existiertLokalerSpieler() ? &getLokalerSpieler() : nullptr; }
};

// The player a command line acts for: the local player, or the one at the line's seat. A seat
// nobody holds sends for no player, and the command refuses as it would from an unknown peer.
ISpieler * absender(int sitz)
{
  if (sitz == 0)
    return CLaeuferSpielerZugang::spieler();
  const auto & liste = ASpieler::getSpielerListe();
  return sitz <= static_cast<int>(liste.size()) ? *std::next(liste.begin(), sitz - 1) : nullptr;
}

// A stand-in network seat numbered 100 + n, or the next number above that no player holds: the
// local and the computer players take theirs from the identity counter, which the seats made before
// them raised to theirs, so a seat made after them would otherwise meet one of their numbers.
void setzeNetzwerkSitz(int n)
{
  auto vergeben = [](std::uint32_t kennung)
  {
    const std::string text = "#" + std::to_string(kennung);
    for (const ISpieler * spieler : ASpieler::getSpielerListe())
      if (spieler != nullptr && spieler->getObjektID().getText() == text)
        return true;
    return false;
  };
  auto kennung = static_cast<std::uint32_t>(100 + n);
  while (vergeben(kennung))
    ++kennung;
  CNetzwerkSpieler::newNetzwerkSpieler(kennung);
}

// Every network seat leaves the game, as the other humans of a network game do one after the other:
// each seat's placeholder takes over its resort under its name, and the local player plays on
// alone. A seat read from a save belongs to no session, so the seats are found in the player list.
void lasseNetzwerkSitzeGehen()
{
  std::vector<ISpieler *> gehende;
  for (ISpieler * spieler : ASpieler::getSpielerListe())
    if (dynamic_cast<CNetzwerkSpieler *>(spieler) != nullptr)
      gehende.push_back(spieler);
  for (ISpieler * spieler : gehende)
  {
    std::cout << "Verlassen: Platz " << spieler->getSpielerNummer() + 1 << " " << spieler->getNamen() << " | Geld "
              << spieler->getKonto().getSaldo() << "\n";
    ASpieler::loescheSpieler(spieler);
  }
}

// What of --bis the game does not hold now: a bus on the roads with a passenger on board (so that
// both the bus and its car are named), a construction site, a demolition site.
std::string fehlendeBis(const std::set<std::string> & bis)
{
  const bool bus = std::any_of(CBus::getListe().begin(), CBus::getListe().end(),
                               [](const CBus * b) { return b->getKFZ() != nullptr && b->getAnzahlFahrgaeste() > 0; });
  // In the order of mcBisNamen.
  const std::array<bool, mcBisNamen.size()> haelt = {bus, !CBaustelle::getBaustellenListe().empty(),
                                                     !CAbrissstelle::getAlleAbrissstellen().empty()};
  std::string fehlend;
  for (const std::string & name : bis)
    if (!haelt.at(bisNummer(name)))
      fehlend += (fehlend.empty() ? "" : ",") + name;
  return fehlend;
}

// What the phases of a run hand on to each other.
struct SLauf
{
  std::vector<SBefehlsZeile> befehle;
  CSimulation * simulation = nullptr; // a reload replaces the game object
  std::vector<SAblehnung> abgelehnt;
  std::unique_ptr<CZufallsFerienort> zufallsort;
  std::unique_ptr<CZufallsAbriss> abriss;
  std::unique_ptr<CNeulingsFerienort> neuling;
  std::unique_ptr<CAnschlussProbe> anschlussprobe;
  CInvariantenPruefung invarianten;
  double sekunden = 0; // real time of the steps after the lead-in
  bool bisErreicht = false;
};

// Files and constants are found relative to the data root, as the game finds them from its folder.
bool betreteDatenwurzel(const SEinstellungen & e)
{
  std::error_code fehler;
  std::filesystem::current_path(e.daten, fehler);
  if (fehler)
  {
    std::cerr << "Datenwurzel " << e.daten << " nicht erreichbar: " << fehler.message() << "\n";
    return false;
  }
  // Without its path register a folder is no data root: every file the game asks for would be
  // missing, and the run would play an empty game as if that were right.
  if (!std::filesystem::is_regular_file(CPfadeVerzeichnis::getDateiName(), fehler))
  {
    std::cerr << "Datenwurzel " << e.daten << " ist kein Datenverzeichnis (es fehlt " << CPfadeVerzeichnis::getDateiName()
              << ")\n";
    return false;
  }
  // Constants and paths are read relative to the data root: whatever was asked before is asked anew.
  CPfadeVerzeichnis::zuruecksetzen();
  KKonstanten::zuruecksetzen();
  CDateiName::setWeltenPfad("");
  setzeZurueckZufallSimu(e.saat);

  return true;
}

// A scenario file read whole; its setting goes into the parameters.
bool leseSzenario(const std::string & name, CSimulationsParameter & parameter, CSzenarioBeschreibung & szenario)
{
  std::string inhalt;
  std::string fehler;
  const std::string pfad = CDatei::findeSchreibweise(szenarioDatei(name).getName());
  if (!leseGanzeDatei(pfad, mcMaxSzenarioBytes, inhalt, &fehler))
  {
    std::cerr << "Szenario: " << fehler << "\n";
    return false;
  }
  CDateiTextStrom ein(std::move(inhalt), pfad);
  const CLeseQuelle quelle(szenarioDatei(name).getName(), "Szenario");
  if (!(ein >> szenario))
  {
    std::cerr << "Szenario " << name << " nicht lesbar\n";
    return false;
  }
  // The scenario's setting decides terrain, building rules and its own managers (the water in
  // the deep sea's tubes), as when the start screens start it.
  IUrlaubsWelt * welt = CUrlaubsWelt::newUrlaubsWelt(szenario.getUrlaubsWelt());
  if (welt == nullptr)
  {
    std::cerr << "Szenario " << name << " nennt keine bekannte Welt: \"" << szenario.getUrlaubsWelt()
              << "\"\n";
    return false;
  }
  parameter.setUrlaubsWelt(welt);
  return true;
}

// The seats as a free game with computer seats fills them: the local player first (after the
// network players of the seats before his), then each computer opponent with the scenario's staff
// limits, then network players up to --spieler. A map gives each seat its office by the seat's
// place in the player list, so the seats are taken before the game is built, as a network game
// takes them.
void besetzeSitze(const SEinstellungen & e, const CSzenarioBeschreibung & szenario)
{
  if (e.computer > 0 || e.sitz > 1 || (e.spieler > 1 && e.spielstand.empty()))
  {
    for (int n = 1; n < e.sitz; ++n)
      setzeNetzwerkSitz(n);
    ASpieler::erstelle<CLokalerSpieler>();
    for (int i = 0; i < e.computer; ++i)
    {
      CComputerSpieler::erstelleEinen();
      CComputerSpieler::setParameterAusDerSezanrioBeschreibungFuerDenLetztenInDerListe(szenario);
    }
    for (int n = e.sitz + e.computer; n < e.spieler; ++n)
      setzeNetzwerkSitz(n);
  }
}

// The runner's staff: builders for the local player and each network seat, advisers for the local
// player. False when a factory or the staff pool gives none.
bool stelleEin(const SEinstellungen & e, CSimulation & simulation)
{
  // A drawn resort needs hands: two builders unless the command line names how many.
  const int bauarbeiter = (e.zufallsort >= 0 || e.neuling >= 0 || e.abriss > 0) && e.bauarbeiter == 0 ? 2 : e.bauarbeiter;
  // Builders come from the game's builder factory: it saves them with the path system and deletes
  // them with the game.
  // The local player's builders first, then those of each network seat in seat order: a command
  // names a builder, and the builder's employer is the one who builds.
  std::vector<std::pair<ISpieler *, int>> bauherren;
  if (ISpieler * spieler = CLaeuferSpielerZugang::spieler(); spieler != nullptr && bauarbeiter > 0)
    bauherren.emplace_back(spieler, bauarbeiter);
  for (ISpieler * spieler : ASpieler::getSpielerListe())
    if (e.fremdeBauarbeiter > 0 && !spieler->istLokalerSpieler() && !spieler->istComputerSpieler() &&
        !spieler->istDummySpieler())
      bauherren.emplace_back(spieler, e.fremdeBauarbeiter);
  if (!bauherren.empty())
  {
    CBauarbeiterFabrik & fabrik = simulation.getBauarbeiterFabrik();
    if (fabrik.getPrototypListe().empty())
    {
      std::cerr << "Die Bauarbeiterfabrik kennt keinen Bauarbeitertyp\n";
      return false;
    }
    // Hired as the staff window hires them: they appear at the staff source (the airport) and walk
    // from there. A set-up without a source gets them from the factory, standing on no path: they
    // can lay paths, which needs no walking, but reach no site.
    const CAngestellterTyp & typ = *fabrik.getPrototypListe().front();
    for (const auto & [spieler, anzahl] : bauherren)
      for (int i = 0; i < anzahl; ++i)
        if (spieler->stelleAngestelltenEin("Bauarbeiter") == nullptr)
          fabrik.produziere(typ)->setArbeitgeber(spieler);
  }
  if (ISpieler * spieler = CLaeuferSpielerZugang::spieler(); spieler != nullptr)
    for (int i = 0; i < e.berater; ++i)
    {
      auto * berater = dynamic_cast<CBerater *>(spieler->stelleAngestelltenEin("Berater"));
      if (berater == nullptr)
      {
        std::cerr << "Der Angestelltenpool gibt keinen Berater her\n";
        return false;
      }
      std::cout << "Berater: " << berater->getBeraterID().getText() << "\n";
    }
  if (ISpieler * spieler = CLaeuferSpielerZugang::spieler(); spieler != nullptr)
    for (int i = 0; i < e.spione; ++i)
    {
      auto * spion = dynamic_cast<CSpion *>(spieler->stelleAngestelltenEin("Spion"));
      if (spion == nullptr)
      {
        std::cerr << "Der Angestelltenpool gibt keinen Spion her\n";
        return false;
      }
      std::cout << "Spion: " << spion->getSpionID().getText() << "\n";
    }
  return true;
}

// The game as the start screens build it: setting, seats, save, then the runner's extras (money,
// builders, advisers). False (with the reason on the error output) when no game comes of it.
bool richteEin(const SEinstellungen & e, SLauf & lauf)
{
  CSimulationsParameter parameter;
  auto szenario = std::make_unique<CSzenarioBeschreibung>();
  if (!e.szenario.empty() && !leseSzenario(e.szenario, parameter, *szenario))
    return false;
  besetzeSitze(e, *szenario);
  if (!e.szenario.empty())
    parameter.setSzenarioBeschreibung(szenario.release());
  // A save comes in by the road the load screen takes: the parameters name it, and a file that does
  // not read whole starts no game.
  if (!e.spielstand.empty())
    parameter.setSpielstandDateiName(CDateiName::wieGegeben(e.spielstand));
  if (!CSLSimulation::initialisiere(parameter))
  {
    if (!e.spielstand.empty())
      std::cerr << "Spielstand " << e.spielstand
                << (CSpielstandSiegel::warLetzterBeschaedigt() ? " beschaedigt: " : " nicht lesbar: ")
                << cp1252NachUtf8(CSpielstandPruefung::getLetzteAblehnung()) << "\n";
    return false;
  }
  CSimulation * simulation = &CSLSimulation::getSimulationsObjekt();
  // Stand-ins for the opponents; the facade deletes every player of the list when the game ends.
  for (int n = static_cast<int>(ASpieler::getSpielerListe().size()); n < e.spieler; ++n)
    setzeNetzwerkSitz(n);
  if (e.urlauber > 0 || e.zustrom > 0)
  {
    CUrlauberFabrik & fabrik = simulation->getUrlauberFabrik();
    if (fabrik.getPrototypListe().empty())
    {
      std::cerr << "Die Urlauberfabrik kennt keinen Urlaubertyp\n";
      CSLSimulation::beenden();
      return false;
    }
  }
  if (e.editor)
    CHelfer::schalteGlobalesFlagEin("Editieren");
  if (e.startGeld >= 0)
    for (ISpieler * spieler : ASpieler::getSpielerListe())
      spieler->getKonto().setStartGeld(static_cast<int>(e.startGeld));
  if (!stelleEin(e, *simulation))
  {
    CSLSimulation::beenden();
    return false;
  }
  CSLSimulation::pausiere(false);
  std::cout << "Welt: " << (ASimulationsParameterKlient::getUrlaubsWelt() != nullptr
                              ? ASimulationsParameterKlient::getUrlaubsWelt()->getWeltName()
                              : std::string("-"))
            << " | Spieler " << ASpieler::getSpielerListe().size() << "\n";

  lauf.simulation = simulation;
  return true;
}

// Hands over every command due by step jetzt, from the one at naechster on; returns the next one due.
// A refused command is noted with the first error it logged.
std::size_t fuehreBefehleAus(SLauf & lauf, std::size_t naechster, std::uint32_t jetzt, CAblehnungsZaehler & zaehler)
{
  for (; naechster < lauf.befehle.size() && lauf.befehle[naechster].schritt <= jetzt; ++naechster)
  {
    const SBefehlsZeile & zeile = lauf.befehle[naechster];
    zaehler.beginne();
    std::unique_ptr<ISimulationsBefehl> befehl(ASimulationsBefehl::newNachricht(zeile.text, absender(zeile.sitz)));
    // A seat's command arrives as a peer's does: it acts for its sender, not through the local broker.
    if (befehl && zeile.sitz != 0)
      befehl->fuehreAus();
    else if (befehl)
      befehl->schickeAb();
    // A text that builds no command logs why; the shared text of the last check belongs to whatever
    // was checked before and says nothing about this one.
    std::string grund = zaehler.beende();
    if (!befehl && grund.empty())
      grund = "der Befehlstext ist nicht lesbar";
    if (!grund.empty())
      lauf.abgelehnt.push_back({zeile.zeile, jetzt, zeile.text.substr(0, zeile.text.find_first_of(" ([")), grund});
  }
  return naechster;
}

// The steps: commands at their steps, landings, reloads, the daily check and a line a week.
// False when a reload fails; the game is then already ended.
bool spiele(const SEinstellungen & e, SLauf & lauf, CAblehnungsZaehler & zaehler)
{
  CSimulation * simulation = lauf.simulation;
  std::uint32_t letzteWoche = simulation->getZeitConst().getWocheSeitBeginnAlsInt();
  std::size_t naechster = 0;
  const std::uint32_t anfang = simulation->getZeitInSchritten();
  auto startZeit = std::chrono::steady_clock::now();
  const long alleSchritte = e.vorlauf + e.schritte;
  std::size_t zustromTyp = 0;
  if (e.zufallsort >= 0)
    lauf.zufallsort = std::make_unique<CZufallsFerienort>(static_cast<unsigned int>(e.zufallsort));
  // The option's reader has let only a fault of the newcomer's names through.
  if (CNeulingsFerienort::EFehler fehler = CNeulingsFerienort::EFehler::Keiner; e.neuling >= 0)
    if (e.neulingFehler.empty() || CNeulingsFerienort::leseFehler(e.neulingFehler, fehler))
      lauf.neuling = std::make_unique<CNeulingsFerienort>(static_cast<unsigned int>(e.neuling), fehler, e.neulingAmNetz);
  if (e.abriss > 0)
    lauf.abriss = std::make_unique<CZufallsAbriss>(static_cast<unsigned int>(e.saat), static_cast<std::uint32_t>(e.abriss));
  if (e.anschlussprobe > 0)
    lauf.anschlussprobe = std::make_unique<CAnschlussProbe>(static_cast<unsigned int>(e.saat), e.anschlussprobe);
  lauf.invarianten.beginne();
  std::uint32_t letzterPruefTag = simulation->getZeitInSchritten() / static_cast<std::uint32_t>(CZeit::getSchritteProTag());
  for (long n = 0; n <= alleSchritte; ++n)
  {
    if (e.neuLaden.count(n) != 0)
    {
      if (!speichereUndLadeNeu(n, e.saat))
      {
        std::cerr << "Nach Schritt " << n << " laedt der Spielstand nicht neu\n";
        CSLSimulation::beenden();
        return false;
      }
      simulation = &CSLSimulation::getSimulationsObjekt();
      CSLSimulation::pausiere(false);
      lauf.invarianten.uebernehmeSpieler();
      // Riders the load put back on board: a test needs to know that its save held some.
      int fahrgaeste = 0;
      for (const CBus * bus : CBus::getListe())
        fahrgaeste += bus->getAnzahlFahrgaeste();
      std::cout << "Neu geladen: Schritt " << n << " | Fahrgaeste " << fahrgaeste << "\n";
    }
    if (n == e.verlassen)
      lasseNetzwerkSitzeGehen();
    if (n == e.vorlauf)
    {
      // The extra guests arrive when the resort has grown, so that they find its hotels.
      landeUrlauber(simulation->getUrlauberFabrik(), e.urlauber, zustromTyp);
      startZeit = std::chrono::steady_clock::now();
    }
    // Guests stay a few days: a daily stream keeps the hotels full through a long run.
    if (e.zustrom > 0 && n % CZeit::getSchritteProTag() == 0)
      landeUrlauber(simulation->getUrlauberFabrik(), e.zustrom, zustromTyp);
    const std::uint32_t jetzt = simulation->getZeitInSchritten() - anfang;
    naechster = fuehreBefehleAus(lauf, naechster, jetzt, zaehler);
    if (lauf.zufallsort)
      lauf.zufallsort->schritt(*simulation, jetzt);
    if (lauf.abriss)
      lauf.abriss->schritt(*simulation, jetzt);
    if (lauf.neuling)
      lauf.neuling->schritt(*simulation, jetzt, zaehler);
    if (lauf.anschlussprobe)
      lauf.anschlussprobe->schritt(*simulation);
    if (!e.bis.empty() && fehlendeBis(e.bis).empty())
    {
      lauf.bisErreicht = true;
      std::cout << "Bis erreicht: Schritt " << jetzt << "\n";
      break;
    }
    if (n == alleSchritte)
      break;
    CSLSimulation::getSimulation().schritt();
    if (const std::uint32_t tag = simulation->getZeitInSchritten() / static_cast<std::uint32_t>(CZeit::getSchritteProTag());
        e.invarianten && tag != letzterPruefTag)
    {
      letzterPruefTag = tag;
      lauf.invarianten.pruefe(*simulation);
    }
    const std::uint32_t woche = simulation->getZeitConst().getWocheSeitBeginnAlsInt();
    if (woche != letzteWoche)
    {
      letzteWoche = woche;
      std::cout << wochenZeile(*simulation) << "\n" << spielerZeilen();
    }
  }
  lauf.sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - startZeit).count();
  lauf.simulation = simulation;
  return true;
}

// The end lines: the game's state, the books, the medal, the checks, the refusals, the timing and
// the buildings.
void berichte(const SEinstellungen & e, SLauf & lauf)
{
  CSimulation * simulation = lauf.simulation;
  std::cout << "Ende: " << wochenZeile(*simulation) << " | Felder unter Wasser " << felderUnterWasser(*simulation->getMap())
            << " | abgelehnte Befehle " << lauf.abgelehnt.size() << "\n"
            << spielerZeilen();
  // What the players' buildings earned over the whole game, as their finance statistics book it.
  for (ISpieler * spieler : ASpieler::getSpielerListe())
  {
    constexpr int cGesamt = 2; // the statistics' period of the whole game
    const CAngestelltenStatistik & bilanz = spieler->getAngestelltenStatistik();
    std::cout << "Einnahmen " << spieler->getNamen() << ": Hotels "
              << bilanz.getEinnahmenHotels(cGesamt) << " | Attraktionen "
              << bilanz.getEinnahmenAttraktionen(cGesamt) << "\n";
    std::cout << "Ausgaben " << spieler->getNamen() << ": Unterhalt " << bilanz.getAusgabenUnterhalt(cGesamt)
              << " | Baukosten " << bilanz.getAusgabenBaukosten(cGesamt) << " | Animation "
              << bilanz.getAusgabenAnimation(cGesamt) << " | Werbung " << bilanz.getAusgabenMarketing(cGesamt)
              << " | Sabotage " << bilanz.getAusgabenSabotage(cGesamt) << " | Bilanz "
              << bilanz.getBilanzSumme(cGesamt) << "\n";
  }
  std::cout << "Medaille: " << medaille() << "\n";
  if (lauf.zufallsort)
    std::cout << lauf.zufallsort->beschreibung(*simulation) << "\n";
  if (lauf.abriss)
    std::cout << lauf.abriss->beschreibung() << "\n";
  if (lauf.neuling)
    std::cout << lauf.neuling->beschreibung(*simulation) << "\n";
  if (lauf.anschlussprobe)
    std::cout << lauf.anschlussprobe->beschreibung();
  if (e.invarianten)
  {
    lauf.invarianten.pruefe(*simulation);
    std::cout << "Invarianten: " << lauf.invarianten.getAnzahlVerstoesse() << " Verstoesse\n";
  }
  for (const SAblehnung & a : lauf.abgelehnt)
    std::cout << "Abgelehnt: Zeile " << a.zeile << ", Schritt " << a.schritt << ", " << a.befehl << ": "
              << cp1252NachUtf8(a.grund) << "\n";
  if (e.zeitmessung && e.schritte > 0)
  {
    const double proSekunde = static_cast<double>(e.schritte) / lauf.sekunden;
    rusage verbrauch{};
    getrusage(RUSAGE_SELF, &verbrauch);
    std::cout << "Zeitmessung: " << e.schritte << " Schritte in " << lauf.sekunden << " s, " << proSekunde
              << " Schritte/s, " << proSekunde * 0.040 << "-fache Echtzeit (40 ms je Schritt), Spieler "
              << ASpieler::getSpielerListe().size() << ", Urlauber " << simulation->getAnzahlUrlauber() << " (in Hotels "
              << urlauberInHotels() << "), Karte "
              << simulation->getMap()->getAnzahlSpalten() << "x" << simulation->getMap()->getAnzahlZeilen()
              << ", Speicherspitze " << verbrauch.ru_maxrss / 1024 << " MiB\n";
  }
  if (e.gebaeude)
  {
    // A building of several fields has one part per field; each whole building is listed once.
    std::set<const IGebaeude *> gezeigt;
    for (CGebaeude * teil : simulation->getGebaeudeFabrik().getProduktListe())
    {
      const IGebaeude & gebaeude = teil->getKompositum();
      if (!gezeigt.insert(&gebaeude).second)
        continue;
      const ISpieler * besitzer = gebaeude.getBesitzer();
      std::string typ = gebaeude.getGebaeudeTyp().getName();
      if (const CBaustelle * baustelle = CBaustelle::getBaustelle(gebaeude.getKoordinate());
          baustelle != nullptr && baustelle->getGebaeudeTyp() != nullptr)
        typ += " (" + baustelle->getGebaeudeTyp()->getName() + ")";
      std::cout << "Gebaeude: " << typ << " | "
                << (besitzer != nullptr ? besitzer->getNamen() : std::string("-")) << " | "
                << gebaeude.getKoordinate().getSpalte() << "," << gebaeude.getKoordinate().getZeile() << "\n";
    }
  }
  // What the game view would tell a player about his hotels and attractions, so that a runner test
  // sees it too.
  std::set<const IGebaeude *> geprueft;
  for (CGebaeude * teil : simulation->getGebaeudeFabrik().getProduktListe())
  {
    IGebaeude & gebaeude = teil->getKompositum();
    if (!geprueft.insert(&gebaeude).second)
      continue;
    if (CUrlauber::istFuerKeinenGastErreichbar(gebaeude))
      std::cout << (gebaeude.getGebaeudeTyp().istHotel() ? "Hotel" : "Ziel") << " unerreichbar: "
                << gebaeude.getGebaeudeTyp().getName() << " | "
                << gebaeude.getKoordinate().getSpalte() << "," << gebaeude.getKoordinate().getZeile() << "\n";
    else if (const char * grund = CUrlauber::warumOhneGaeste(gebaeude))
      std::cout << "Ohne Gaeste: " << gebaeude.getGebaeudeTyp().getName() << " | "
                << gebaeude.getKoordinate().getSpalte() << "," << gebaeude.getKoordinate().getZeile() << ": "
                << cp1252NachUtf8(grund) << "\n";
  }
}

// The exit code of the run (0, 3 for refusals, 4 for breaches, 1 when the map or the save is not
// written or the save does not load back to the same text), after writing the scenario map and the
// save the command line asked for.
int speichereUndBewerte(const SEinstellungen & e, const SLauf & lauf)
{
  CSimulation * simulation = lauf.simulation;
  // A map that was not written is a failed save: the line says so, never the path it did not reach.
  bool karteGeschrieben = true;
  if (!e.karteSpeichern.empty())
  {
    karteGeschrieben = CSimulationsBefehlMapSpeichern(CDateiName::wieGegeben(e.karteSpeichern)).schreibe();
    if (karteGeschrieben)
      std::cout << "Szenariokarte geschrieben: " << e.karteSpeichern << "\n";
    else
      std::cerr << "Szenariokarte nicht geschrieben: " << e.karteSpeichern << "\n";
  }
  if (e.editor)
    CHelfer::schalteGlobalesFlagAus("Editieren");
  int ergebnis = lauf.abgelehnt.empty() ? 0 : 3;
  if (!e.bis.empty() && !lauf.bisErreicht)
  {
    std::cout << "Bis nicht erreicht, es fehlt: " << fehlendeBis(e.bis) << "\n";
    ergebnis = 5;
  }
  if (e.invarianten && lauf.invarianten.getAnzahlVerstoesse() > 0)
    ergebnis = 4;
  if (!karteGeschrieben)
    ergebnis = 1;
  if (!e.speichern.empty())
  {
    const std::string pfad = std::filesystem::absolute(e.speichern).string();
    if (!CSLSimulation::speichereSpielstandUnter(pfad))
    {
      std::cerr << "Spielstand nicht geschrieben: " << e.speichern << "\n";
      ergebnis = 1;
    }
    else if (e.pruefeLaden)
    {
      std::ostringstream vorher;
      vorher << *simulation;
      const bool geladen = CSLSimulation::ladeSpielstandVon(pfad);
      std::ostringstream nachher;
      nachher << CSLSimulation::getSimulationsObjekt();
      if (!geladen || vorher.str() != nachher.str())
      {
        std::cerr << "Der Spielstand laedt nicht zum selben Text zurueck\n";
        ergebnis = 1;
      }
      else
        std::cout << "Spielstand geladen: gleicher Text\n";
    }
  }
  return ergebnis;
}

int laufe(const SEinstellungen & e)
{
  if (!betreteDatenwurzel(e))
    return 2;
  SLauf lauf;
  if (!e.befehle.empty() && !leseBefehle(e.befehle, lauf.befehle))
    return 2;
  CAblehnungsZaehler zaehler;

  CNorveltManager manager;
  manager.setzeLokalenBefehlsVermittler();
  vergissPflichtDateiFehler();
  const bool eingerichtet = richteEin(e, lauf);
  // A game without a file it needs is another game: it is not played.
  if (const std::vector<std::string> fehlend = getPflichtDateiFehler(); !fehlend.empty())
  {
    for (const std::string & text : fehlend)
      std::cerr << text << "\n";
    if (CSLSimulation::istInitialisiert())
      CSLSimulation::beenden();
    return 1;
  }
  if (!eingerichtet)
    return CSpielstandSiegel::warLetzterBeschaedigt() ? 1 : 2;
  if (!spiele(e, lauf, zaehler))
    return 1;
  berichte(e, lauf);
  std::cout << "Vom Wasser zum Buero geschickt: " << zaehler.getVomWasserZurueckgeschickt() << "\n";
  const int ergebnis = speichereUndBewerte(e, lauf);
  CSLSimulation::beenden();
  return ergebnis;
}
} // namespace

int main(int argc, char ** argv)
{
  SEinstellungen einstellungen;
  if (!leseArgumente(argc, argv, einstellungen))
  {
    zeigeAufruf(std::cerr);
    return 2;
  }
  if (einstellungen.hilfe)
  {
    zeigeAufruf(std::cout);
    return 0;
  }
  // Paths given relative to where the runner was started, before it moves into the data root.
  for (std::string * pfad : {&einstellungen.befehle, &einstellungen.speichern, &einstellungen.spielstand,
                             &einstellungen.karteSpeichern, &einstellungen.leseProtokoll})
    if (!pfad->empty())
      *pfad = std::filesystem::absolute(*pfad).string();
  if (!einstellungen.szenario.empty() && istSzenarioPfad(einstellungen.szenario))
    einstellungen.szenario = std::filesystem::absolute(einstellungen.szenario).string();
  if (einstellungen.leseProtokoll.empty())
    return laufe(einstellungen);
  // Whatever the run's end, the record says what it read up to there.
  starteDateiLeseProtokoll();
  const int ergebnis = laufe(einstellungen);
  if (const std::string fehler = schreibeDateiLeseProtokoll(einstellungen.leseProtokoll); !fehler.empty())
  {
    std::cerr << "Leseprotokoll: " << fehler << "\n";
    return ergebnis == 0 ? 1 : ergebnis;
  }
  return ergebnis;
}
