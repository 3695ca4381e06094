// The headless game runner: builds a game without a window, from the shipped set-up (or a scenario
// file, or a save game), hands the commands of a text file to the local broker at their steps,
// runs the simulation, prints one line per simulated week and writes the save game.
//
//   spiellaeufer --daten DIR [--szenario NAME | --spielstand DATEI] [--befehle DATEI]
//                [--schritte N] [--saat N] [--startgeld N] [--bauarbeiter N] [--berater N] [--speichern DATEI]
//                [--pruefe-laden] [--spieler N] [--sitz N] [--computer N] [--urlauber N] [--zustrom N] [--editor]
//                [--karte-speichern DATEI] [--zeitmessung] [--vorlauf N] [--gebaeude] [--invarianten]
//                [--zufallsort N] [--neu-laden N]...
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
// becomes in brackets after its own. --berater hires N advisers for the local player from his staff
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
// | Fahrgaeste M", with M the guests it put back on board a bus.
//
// Command file: one command per line, "<step> <command in its text form>"; empty lines and lines
// beginning with "#" are skipped. A command runs before the step of that number, for the local
// player. Save and load never travel as commands: the runner writes the save itself. A command is
// refused when its text does not read or when carrying it out logs an error (the commands report
// every refusal that way); each refusal is named at the end, and the exit code is then 3.

#include "foundation/CDatei.h"
#include "foundation/GanzeDatei.h"
#include "foundation/CHelfer.h"
#include "foundation/CDateiName.h"
#include "foundation/CLog.h"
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
#include "simulation/staff/CBauarbeiter.h"
#include "simulation/staff/CBauarbeiterFabrik.h"
#include "tools/spiellaeufer/BefehlsDatei.h"
#include "tools/spiellaeufer/CInvariantenPruefung.h"
#include "tools/spiellaeufer/CZufallsFerienort.h"

#include <chrono>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <locale>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <sys/resource.h>
#include <unistd.h>
#include <string>
#include <vector>

namespace
{
struct SEinstellungen
{
  std::string daten = ".";
  std::string szenario;
  std::string spielstand;
  std::string befehle;
  std::string speichern;
  long schritte = 0;
  int saat = 1;
  int bauarbeiter = 0;
  int fremdeBauarbeiter = 0; // builders of each network seat, hired after the local player's
  int berater = 0;
  long startGeld = -1; // as a scenario sets it; -1 keeps the players' own
  bool pruefeLaden = false;
  int spieler = 0;
  int computer = 0;
  int sitz = 1; // the local player's seat; the seats before it go to network players
  int urlauber = 0;
  int zustrom = 0; // extra guests at the start of every day
  bool editor = false;
  std::string karteSpeichern;
  bool zeitmessung = false;
  long vorlauf = 0;
  bool gebaeude = false;
  bool invarianten = false;
  long zufallsort = -1; // the seed of a drawn resort; -1 draws none
  std::set<long> neuLaden; // steps after which the game is saved and loaded again
};

void zeigeAufruf()
{
  std::cerr << "Aufruf: spiellaeufer --daten DIR [--szenario NAME | --spielstand DATEI] [--befehle DATEI]\n"
               "                    [--schritte N] [--saat N] [--startgeld N] [--bauarbeiter N] [--fremde-bauarbeiter N] [--berater N]\n"
               "                    [--speichern DATEI] [--pruefe-laden] [--spieler N] [--computer N] [--urlauber N] [--zustrom N] [--editor] [--karte-speichern DATEI]\n"
               "                    [--zeitmessung] [--vorlauf N] [--gebaeude] [--invarianten]\n"
               "                    [--zufallsort N] [--neu-laden N]...\n";
}

bool leseZahl(const std::string & text, long & zahl)
{
  char * ende = nullptr;
  zahl = std::strtol(text.c_str(), &ende, 10);
  return !text.empty() && ende != nullptr && *ende == '\0' && zahl >= 0;
}

bool leseArgumente(int argc, char ** argv, SEinstellungen & e)
{
  for (int i = 1; i < argc; ++i)
  {
    const std::string name = argv[i];
    if (name == "--pruefe-laden" || name == "--editor" || name == "--zeitmessung" || name == "--gebaeude" ||
        name == "--invarianten")
    {
      (name == "--pruefe-laden"  ? e.pruefeLaden
       : name == "--editor"      ? e.editor
       : name == "--zeitmessung" ? e.zeitmessung
       : name == "--gebaeude"    ? e.gebaeude
                                 : e.invarianten) = true;
      continue;
    }
    if (i + 1 >= argc)
      return false;
    const std::string wert = argv[++i];
    long zahl = 0;
    if (name == "--daten")
      e.daten = wert;
    else if (name == "--szenario")
      e.szenario = wert;
    else if (name == "--spielstand")
      e.spielstand = wert;
    else if (name == "--befehle")
      e.befehle = wert;
    else if (name == "--speichern")
      e.speichern = wert;
    else if (name == "--schritte" && leseZahl(wert, zahl))
      e.schritte = zahl;
    else if (name == "--saat" && leseZahl(wert, zahl) && zahl <= 0x7fffffff)
      e.saat = static_cast<int>(zahl);
    else if (name == "--startgeld" && leseZahl(wert, zahl) && zahl <= 0x7fffffff)
      e.startGeld = zahl;
    else if (name == "--bauarbeiter" && leseZahl(wert, zahl) && zahl <= 100)
      e.bauarbeiter = static_cast<int>(zahl);
    else if (name == "--fremde-bauarbeiter" && leseZahl(wert, zahl) && zahl <= 100)
      e.fremdeBauarbeiter = static_cast<int>(zahl);
    else if (name == "--berater" && leseZahl(wert, zahl) && zahl <= 100)
      e.berater = static_cast<int>(zahl);
    else if (name == "--spieler" && leseZahl(wert, zahl) && zahl <= 4)
      e.spieler = static_cast<int>(zahl);
    else if (name == "--sitz" && leseZahl(wert, zahl) && zahl >= 1 && zahl <= 4)
      e.sitz = static_cast<int>(zahl);
    else if (name == "--computer" && leseZahl(wert, zahl) && zahl <= 3)
      e.computer = static_cast<int>(zahl);
    else if (name == "--vorlauf" && leseZahl(wert, zahl))
      e.vorlauf = zahl;
    else if (name == "--urlauber" && leseZahl(wert, zahl) && zahl <= 100000)
      e.urlauber = static_cast<int>(zahl);
    else if (name == "--zustrom" && leseZahl(wert, zahl) && zahl <= 10000)
      e.zustrom = static_cast<int>(zahl);
    else if (name == "--zufallsort" && leseZahl(wert, zahl) && zahl <= 0x7fffffff)
      e.zufallsort = zahl;
    else if (name == "--karte-speichern")
      e.karteSpeichern = wert;
    else if (name == "--neu-laden" && leseZahl(wert, zahl))
      e.neuLaden.insert(zahl);
    else
      return false;
  }
  // A save brings its own players.
  return (e.szenario.empty() || e.spielstand.empty()) && (e.spielstand.empty() || (e.computer == 0 && e.sitz == 1)) &&
         e.computer + e.sitz <= 4;
}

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

std::string wochenZeile(CSimulation & simulation)
{
  const CZeit & zeit = simulation.getZeitConst();
  std::ostringstream aus;
  aus.imbue(std::locale::classic());
  aus << "Woche " << zeit.getWocheSeitBeginnAlsInt() << " " << zeit.getTagAlsString() << ". "
      << zeit.getMonatAlsString() << " " << zeit.getJahrAlsString() << " Schritt " << zeit.getSchritte() << " |";
  for (ISpieler * spieler : ASpieler::getSpielerListe())
    aus << " " << spieler->getNamen() << ": " << spieler->getKonto().getSaldo();
  aus << " | Urlauber " << simulation.getAnzahlUrlauber() << " | Gebaeude "
      << simulation.getGebaeudeFabrik().getProduktListe().size();
  return aus.str();
}

// Fields whose road holds water: the deep sea floods open footpath tubes; elsewhere none.
int felderUnterWasser(const CMap & map)
{
  int anzahl = 0;
  for (int zeile = 0; zeile < map.getAnzahlZeilen(); ++zeile)
    for (int spalte = zeile % 2; spalte < map.getAnzahlSpalten(); spalte += 2)
      if (const CFeld * feld = map.getFeldConst(CKoordinate(spalte, zeile)); feld != nullptr)
        anzahl += feld->getStrasseConst().getWasserStand() > 0 ? 1 : 0;
  return anzahl;
}

int urlauberInHotels()
{
  int anzahl = 0;
  for (const auto & [id, urlauber] : CUrlauber::getAlleUrlauber())
    anzahl += urlauber != nullptr && urlauber->getHotel() != nullptr ? 1 : 0;
  return anzahl;
}

std::string spielerArt(const ISpieler & spieler)
{
  if (spieler.istLokalerSpieler())
    return "Mensch";
  if (spieler.istComputerSpieler())
    return "Computer";
  if (spieler.istDummySpieler())
    return "Geschlossen";
  return "Netzwerk";
}

// One line per player: what a player reads off his resort at the end of a week.
std::string spielerZeilen()
{
  std::map<const ISpieler *, int> gaeste;
  for (const auto & [id, urlauber] : CUrlauber::getAlleUrlauber())
    if (urlauber != nullptr && urlauber->getHotel() != nullptr)
      ++gaeste[urlauber->getHotel()->getBesitzer()];
  std::ostringstream aus;
  aus.imbue(std::locale::classic());
  int platz = 0;
  for (ISpieler * spieler : ASpieler::getSpielerListe())
  {
    // A building of several fields is listed once per field.
    std::set<const IGebaeude *> ganze;
    int hotels = 0, attraktionen = 0, fertig = 0, baustellen = 0;
    for (IGebaeude * gebaeude : spieler->getGebaeudeDesSpielers())
    {
      if (!ganze.insert(gebaeude).second)
        continue;
      if (CBaustelle::getBaustelle(gebaeude->getKoordinate()) != nullptr)
      {
        ++baustellen;
        continue;
      }
      ++fertig;
      hotels += gebaeude->getGebaeudeTyp().istHotel() ? 1 : 0;
      attraktionen += gebaeude->getGebaeudeTyp().istAttraktion() ? 1 : 0;
    }
    aus << "  Platz " << ++platz << " " << spielerArt(*spieler) << " " << spieler->getNamen() << ": Geld "
        << spieler->getKonto().getSaldo() << " | Urlauber in Hotels " << gaeste[spieler] << " (Buchungen bisher "
        << spieler->getUrlauberStatistik().getAnzahlUrlauberDieImHotelWaren() << ") | Gebaeude " << fertig
        << " (Hotels " << hotels << ", Attraktionen " << attraktionen << ") | Baustellen " << baustellen << "\n";
  }
  return aus.str();
}

// The best category the game has announced as won; the daily check decides, as in the game.
std::string medaille()
{
  const CSpielEndeBedingungen * bedingungen = CSpielEndeBedingungen::getAktuelle();
  if (bedingungen == nullptr)
    return "keine";
  return bedingungen->warGoldSchonMalerfuellt()     ? "Gold"
         : bedingungen->warSilberSchonMalerfuellt() ? "Silber"
         : bedingungen->warBronzeSchonMalerfuellt() ? "Bronze"
                                                     : "keine";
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

// A command counts as refused when its text does not read or when carrying it out logs an error:
// the runner listens to the log while it hands a command over, and passes every line on as usual.
class CAblehnungsZaehler
{
public:
  CAblehnungsZaehler()
  {
    CLog::setEmpfaenger([this](CLog::EStufe stufe, const std::string & text) {
      if (stufe == CLog::EStufe::Fehler && mLauscht && mGrund.empty())
        mGrund = text;
      if (stufe == CLog::EStufe::Info)
        return;
      std::fprintf(stderr, "[%s] %s\n", stufe == CLog::EStufe::Fehler ? "Fehler" : "Warnung",
                   cp1252NachUtf8(text).c_str());
    });
  }
  CAblehnungsZaehler(const CAblehnungsZaehler &) = delete;
  CAblehnungsZaehler & operator=(const CAblehnungsZaehler &) = delete;
  ~CAblehnungsZaehler() { CLog::setEmpfaenger(nullptr); }

  void beginne()
  {
    mLauscht = true;
    mGrund.clear();
  }
  // The first error logged since beginne; empty when the command went through.
  std::string beende()
  {
    mLauscht = false;
    return mGrund;
  }

private:
  bool mLauscht = false;
  std::string mGrund;
};

struct SAblehnung
{
  int zeile;
  std::uint32_t schritt;
  std::string befehl; // the command's class name, the first word of its text
  std::string grund;
};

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

int laufe(const SEinstellungen & e)
{
  std::error_code fehler;
  std::filesystem::current_path(e.daten, fehler);
  if (fehler)
  {
    std::cerr << "Datenwurzel " << e.daten << " nicht erreichbar: " << fehler.message() << "\n";
    return 2;
  }
  // Without its path register a folder is no data root: every file the game asks for would be
  // missing, and the run would play an empty game as if that were right.
  if (!std::filesystem::is_regular_file(CPfadeVerzeichnis::getDateiName(), fehler))
  {
    std::cerr << "Datenwurzel " << e.daten << " ist kein Datenverzeichnis (es fehlt " << CPfadeVerzeichnis::getDateiName()
              << ")\n";
    return 2;
  }
  // Constants and paths are read relative to the data root: whatever was asked before is asked anew.
  CPfadeVerzeichnis::zuruecksetzen();
  KKonstanten::zuruecksetzen();
  CDateiName::setWeltenPfad("");
  setzeZurueckZufallSimu(e.saat);

  std::vector<SBefehlsZeile> befehle;
  if (!e.befehle.empty() && !leseBefehle(e.befehle, befehle))
    return 2;
  CAblehnungsZaehler zaehler;

  CNorveltManager manager;
  manager.setzeLokalenBefehlsVermittler();

  CSimulationsParameter parameter;
  auto szenario = std::make_unique<CSzenarioBeschreibung>();
  if (!e.szenario.empty())
  {
    std::string inhalt;
    std::string fehler;
    if (!leseGanzeDatei(CDatei::findeSchreibweise(szenarioDatei(e.szenario).getName()), mcMaxSzenarioBytes, inhalt,
                        &fehler))
    {
      std::cerr << "Szenario: " << fehler << "\n";
      return 2;
    }
    std::istringstream ein(inhalt);
    ein.imbue(std::locale::classic());
    if (!(ein >> *szenario))
    {
      std::cerr << "Szenario " << e.szenario << " nicht lesbar\n";
      return 2;
    }
    // The scenario's setting decides terrain, building rules and its own managers (the water in
    // the deep sea's tubes), as when the start screens start it.
    IUrlaubsWelt * welt = CUrlaubsWelt::newUrlaubsWelt(szenario->getUrlaubsWelt());
    if (welt == nullptr)
    {
      std::cerr << "Szenario " << e.szenario << " nennt keine bekannte Welt: \"" << szenario->getUrlaubsWelt()
                << "\"\n";
      return 2;
    }
    parameter.setUrlaubsWelt(welt);
  }
  // The seats as a free game with computer seats fills them: the local player first (after the
  // network players of the seats before his), then each computer opponent with the scenario's staff
  // limits, then network players up to --spieler. A map gives each seat its office by the seat's
  // place in the player list, so the seats are taken before the game is built, as a network game
  // takes them.
  if (e.computer > 0 || e.sitz > 1 || (e.spieler > 1 && e.spielstand.empty()))
  {
    for (int n = 1; n < e.sitz; ++n)
      CNetzwerkSpieler::newNetzwerkSpieler(static_cast<std::uint32_t>(100 + n));
    ASpieler::erstelle<CLokalerSpieler>();
    for (int i = 0; i < e.computer; ++i)
    {
      CComputerSpieler::erstelleEinen();
      CComputerSpieler::setParameterAusDerSezanrioBeschreibungFuerDenLetztenInDerListe(*szenario);
    }
    for (int n = e.sitz + e.computer; n < e.spieler; ++n)
      CNetzwerkSpieler::newNetzwerkSpieler(static_cast<std::uint32_t>(100 + n));
  }
  if (!e.szenario.empty())
    parameter.setSzenarioBeschreibung(szenario.release());
  // A save comes in by the road the load screen takes: the parameters name it, and a file that does
  // not read whole starts no game.
  if (!e.spielstand.empty())
    parameter.setSpielstandDateiName(CDateiName::wieGegeben(e.spielstand));
  if (!CSLSimulation::initialisiere(parameter))
  {
    if (!e.spielstand.empty())
      std::cerr << "Spielstand " << e.spielstand << " nicht lesbar: "
                << cp1252NachUtf8(CSpielstandPruefung::getLetzteAblehnung()) << "\n";
    return 2;
  }
  CSimulation * simulation = &CSLSimulation::getSimulationsObjekt();
  // Stand-ins for the opponents; the facade deletes every player of the list when the game ends.
  for (int n = static_cast<int>(ASpieler::getSpielerListe().size()); n < e.spieler; ++n)
    CNetzwerkSpieler::newNetzwerkSpieler(static_cast<std::uint32_t>(100 + n));
  if (e.urlauber > 0 || e.zustrom > 0)
  {
    CUrlauberFabrik & fabrik = simulation->getUrlauberFabrik();
    if (fabrik.getPrototypListe().empty())
    {
      std::cerr << "Die Urlauberfabrik kennt keinen Urlaubertyp\n";
      CSLSimulation::beenden();
      return 2;
    }
  }
  if (e.editor)
    CHelfer::schalteGlobalesFlagEin("Editieren");
  if (e.startGeld >= 0)
    for (ISpieler * spieler : ASpieler::getSpielerListe())
      spieler->getKonto().setStartGeld(static_cast<int>(e.startGeld));
  // A drawn resort needs hands: two builders unless the command line names how many.
  const int bauarbeiter = e.zufallsort >= 0 && e.bauarbeiter == 0 ? 2 : e.bauarbeiter;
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
    CBauarbeiterFabrik & fabrik = simulation->getBauarbeiterFabrik();
    if (fabrik.getPrototypListe().empty())
    {
      std::cerr << "Die Bauarbeiterfabrik kennt keinen Bauarbeitertyp\n";
      CSLSimulation::beenden();
      return 2;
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
        CSLSimulation::beenden();
        return 2;
      }
      std::cout << "Berater: " << berater->getBeraterID().getText() << "\n";
    }
  CSLSimulation::pausiere(false);
  std::cout << "Welt: " << (ASimulationsParameterKlient::getUrlaubsWelt() != nullptr
                              ? ASimulationsParameterKlient::getUrlaubsWelt()->getWeltName()
                              : std::string("-"))
            << " | Spieler " << ASpieler::getSpielerListe().size() << "\n";

  std::uint32_t letzteWoche = simulation->getZeitConst().getWocheSeitBeginnAlsInt();
  std::size_t naechster = 0;
  std::vector<SAblehnung> abgelehnt;
  const std::uint32_t anfang = simulation->getZeitInSchritten();
  auto startZeit = std::chrono::steady_clock::now();
  const long alleSchritte = e.vorlauf + e.schritte;
  std::size_t zustromTyp = 0;
  std::unique_ptr<CZufallsFerienort> zufallsort;
  if (e.zufallsort >= 0)
    zufallsort = std::make_unique<CZufallsFerienort>(static_cast<unsigned int>(e.zufallsort));
  CInvariantenPruefung invarianten;
  invarianten.beginne();
  std::uint32_t letzterPruefTag = simulation->getZeitInSchritten() / static_cast<std::uint32_t>(CZeit::getSchritteProTag());
  for (long n = 0; n <= alleSchritte; ++n)
  {
    if (e.neuLaden.count(n) != 0)
    {
      if (!speichereUndLadeNeu(n, e.saat))
      {
        std::cerr << "Nach Schritt " << n << " laedt der Spielstand nicht neu\n";
        CSLSimulation::beenden();
        return 1;
      }
      simulation = &CSLSimulation::getSimulationsObjekt();
      CSLSimulation::pausiere(false);
      invarianten.uebernehmeSpieler();
      // Riders the load put back on board: a test needs to know that its save held some.
      int fahrgaeste = 0;
      for (const CBus * bus : CBus::getListe())
        fahrgaeste += bus->getAnzahlFahrgaeste();
      std::cout << "Neu geladen: Schritt " << n << " | Fahrgaeste " << fahrgaeste << "\n";
    }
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
    for (; naechster < befehle.size() && befehle[naechster].schritt <= jetzt; ++naechster)
    {
      const SBefehlsZeile & zeile = befehle[naechster];
      zaehler.beginne();
      std::unique_ptr<ISimulationsBefehl> befehl(ASimulationsBefehl::newNachricht(zeile.text, absender(zeile.sitz)));
      // A seat's command arrives as a peer's does: it acts for its sender, not through the local broker.
      if (befehl && zeile.sitz != 0)
        befehl->fuehreAus();
      else if (befehl)
        befehl->schickeAb();
      std::string grund = zaehler.beende();
      if (!befehl && grund.empty())
        grund = ASimulationsBefehl::mFehlerMeldung;
      if (!befehl && grund.empty())
        grund = "der Befehlstext ist nicht lesbar";
      if (!grund.empty())
        abgelehnt.push_back({zeile.zeile, jetzt, zeile.text.substr(0, zeile.text.find_first_of(" ([")), grund});
    }
    if (zufallsort)
      zufallsort->schritt(*simulation, jetzt);
    if (n == alleSchritte)
      break;
    CSLSimulation::getSimulation().schritt();
    if (const std::uint32_t tag = simulation->getZeitInSchritten() / static_cast<std::uint32_t>(CZeit::getSchritteProTag());
        e.invarianten && tag != letzterPruefTag)
    {
      letzterPruefTag = tag;
      invarianten.pruefe(*simulation);
    }
    const std::uint32_t woche = simulation->getZeitConst().getWocheSeitBeginnAlsInt();
    if (woche != letzteWoche)
    {
      letzteWoche = woche;
      std::cout << wochenZeile(*simulation) << "\n" << spielerZeilen();
    }
  }
  const double sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - startZeit).count();
  std::cout << "Ende: " << wochenZeile(*simulation) << " | Felder unter Wasser " << felderUnterWasser(*simulation->getMap())
            << " | abgelehnte Befehle " << abgelehnt.size() << "\n"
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
  if (zufallsort)
    std::cout << zufallsort->beschreibung(*simulation) << "\n";
  if (e.invarianten)
  {
    invarianten.pruefe(*simulation);
    std::cout << "Invarianten: " << invarianten.getAnzahlVerstoesse() << " Verstoesse\n";
  }
  for (const SAblehnung & a : abgelehnt)
    std::cout << "Abgelehnt: Zeile " << a.zeile << ", Schritt " << a.schritt << ", " << a.befehl << ": "
              << cp1252NachUtf8(a.grund) << "\n";
  if (e.zeitmessung && e.schritte > 0)
  {
    const double proSekunde = static_cast<double>(e.schritte) / sekunden;
    rusage verbrauch{};
    getrusage(RUSAGE_SELF, &verbrauch);
    std::cout << "Zeitmessung: " << e.schritte << " Schritte in " << sekunden << " s, " << proSekunde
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
  if (!e.karteSpeichern.empty())
  {
    CSimulationsBefehlMapSpeichern(CDateiName::wieGegeben(e.karteSpeichern)).fuehreAus();
    std::cout << "Szenariokarte geschrieben: " << e.karteSpeichern << "\n";
  }
  if (e.editor)
    CHelfer::schalteGlobalesFlagAus("Editieren");

  int ergebnis = abgelehnt.empty() ? 0 : 3;
  if (e.invarianten && invarianten.getAnzahlVerstoesse() > 0)
    ergebnis = 4;
  if (!e.speichern.empty())
  {
    const std::string pfad = std::filesystem::absolute(e.speichern).string();
    if (!CSLSimulation::speichereSpielstandUnter(pfad))
      ergebnis = 1;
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
  CSLSimulation::beenden();
  return ergebnis;
}
} // namespace

int main(int argc, char ** argv)
{
  SEinstellungen einstellungen;
  if (!leseArgumente(argc, argv, einstellungen))
  {
    zeigeAufruf();
    return 2;
  }
  // Paths given relative to where the runner was started, before it moves into the data root.
  for (std::string * pfad :
       {&einstellungen.befehle, &einstellungen.speichern, &einstellungen.spielstand, &einstellungen.karteSpeichern})
    if (!pfad->empty())
      *pfad = std::filesystem::absolute(*pfad).string();
  if (!einstellungen.szenario.empty() && istSzenarioPfad(einstellungen.szenario))
    einstellungen.szenario = std::filesystem::absolute(einstellungen.szenario).string();
  return laufe(einstellungen);
}
