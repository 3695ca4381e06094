// The headless game runner: builds a game without a window, from the shipped set-up (or a scenario
// file, or a save game), hands the commands of a text file to the local broker at their steps,
// runs the simulation, prints one line per simulated week and writes the save game.
//
//   spiellaeufer --daten DIR [--szenario NAME | --spielstand DATEI] [--befehle DATEI]
//                [--schritte N] [--saat N] [--startgeld N] [--bauarbeiter N] [--speichern DATEI] [--pruefe-laden]
//                [--spieler N] [--urlauber N] [--editor] [--karte-speichern DATEI] [--zeitmessung] [--gebaeude]
//
// --spieler fills the player list up to N players (network players stand in for the opponents);
// --urlauber makes N guests of the guest factory's first type; --editor runs as the map editor, so
// that editor-only commands (finished buildings, the airport) are accepted; --karte-speichern writes
// the game as a scenario map at the end; --zeitmessung prints the simulated steps per second of the
// run and their ratio to real time (one step per 40 ms frame); after the end line, one line a player
// gives what its hotels and attractions earned over the game; --gebaeude lists every building at the
// end, one line each: "Gebaeude: <type> | <owner or -> | <column>,<row>"; a site names the type it
// becomes in brackets after its own.
//
// Command file: one command per line, "<step> <command in its text form>"; empty lines and lines
// beginning with "#" are skipped. A command runs before the step of that number, for the local
// player. Save and load never travel as commands: the runner writes the save itself.

#include "foundation/CDatei.h"
#include "foundation/CHelfer.h"
#include "foundation/CDateiName.h"
#include "foundation/CLog.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/ZufallSimu.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/core/ALokalerSpielerKlient.h"
#include "simulation/core/ASimulationsBefehl.h"
#include "simulation/core/CNorveltManager.h"
#include "simulation/core/CSLSimulation.h"
#include "simulation/core/CSimulation.h"
#include "simulation/core/CSimulationsParameter.h"
#include "simulation/core/CSzenarioBeschreibung.h"
#include "simulation/core/CZeit.h"
#include "simulation/core/ISimulationsBefehl.h"
#include "simulation/players/ASpieler.h"
#include "simulation/commands/CSimulationsBefehlMapSpeichern.h"
#include "simulation/guests/CUrlauberFabrik.h"
#include "simulation/map/CBaustelle.h"
#include "simulation/map/CMap.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/players/CNetzwerkSpieler.h"
#include "simulation/statistics/CAngestelltenStatistik.h"
#include "simulation/staff/CAngestellterTyp.h"
#include "simulation/staff/CBauarbeiter.h"
#include "simulation/staff/CBauarbeiterFabrik.h"

#include <chrono>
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
  long startGeld = -1; // as a scenario sets it; -1 keeps the players' own
  bool pruefeLaden = false;
  int spieler = 0;
  int urlauber = 0;
  bool editor = false;
  std::string karteSpeichern;
  bool zeitmessung = false;
  bool gebaeude = false;
};

struct SBefehlsZeile
{
  std::uint32_t schritt;
  std::string text;
  int zeile;
};

void zeigeAufruf()
{
  std::cerr << "Aufruf: spiellaeufer --daten DIR [--szenario NAME | --spielstand DATEI] [--befehle DATEI]\n"
               "                    [--schritte N] [--saat N] [--startgeld N] [--bauarbeiter N] [--speichern DATEI] [--pruefe-laden]\n"
               "                    [--spieler N] [--urlauber N] [--editor] [--karte-speichern DATEI] [--zeitmessung] [--gebaeude]\n";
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
    if (name == "--pruefe-laden" || name == "--editor" || name == "--zeitmessung" || name == "--gebaeude")
    {
      (name == "--pruefe-laden" ? e.pruefeLaden
       : name == "--editor"     ? e.editor
       : name == "--zeitmessung" ? e.zeitmessung
                                 : e.gebaeude) = true;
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
    else if (name == "--spieler" && leseZahl(wert, zahl) && zahl <= 4)
      e.spieler = static_cast<int>(zahl);
    else if (name == "--urlauber" && leseZahl(wert, zahl) && zahl <= 100000)
      e.urlauber = static_cast<int>(zahl);
    else if (name == "--karte-speichern")
      e.karteSpeichern = wert;
    else
      return false;
  }
  return e.szenario.empty() || e.spielstand.empty();
}

bool leseBefehle(const std::string & pfad, std::vector<SBefehlsZeile> & befehle)
{
  std::ifstream ein(pfad, std::ios::binary);
  if (!ein.is_open())
  {
    std::cerr << "Befehlsdatei " << pfad << " fehlt\n";
    return false;
  }
  std::string zeile;
  int nummer = 0;
  while (std::getline(ein, zeile))
  {
    ++nummer;
    if (!zeile.empty() && zeile.back() == '\r')
      zeile.pop_back();
    if (zeile.empty() || zeile[0] == '#')
      continue;
    std::istringstream teile(zeile);
    teile.imbue(std::locale::classic());
    long schritt = -1;
    if (!(teile >> schritt) || schritt < 0 || schritt > 0x7fffffff)
    {
      std::cerr << pfad << ":" << nummer << ": die Zeile beginnt nicht mit einer Schrittzahl\n";
      return false;
    }
    std::string rest;
    std::getline(teile >> std::ws, rest);
    befehle.push_back({static_cast<std::uint32_t>(schritt), rest, nummer});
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

// Reaches the local player the way the simulation's clients do.
struct CLaeuferSpielerZugang : ALokalerSpielerKlient
{
  static ISpieler * spieler() { return existiertLokalerSpieler() ? &getLokalerSpieler() : nullptr; }
};

int laufe(const SEinstellungen & e)
{
  std::error_code fehler;
  std::filesystem::current_path(e.daten, fehler);
  if (fehler)
  {
    std::cerr << "Datenwurzel " << e.daten << " nicht erreichbar: " << fehler.message() << "\n";
    return 2;
  }
  CPfadeVerzeichnis::zuruecksetzen();
  CDateiName::setWeltenPfad("");
  setzeZurueckZufallSimu(e.saat);

  std::vector<SBefehlsZeile> befehle;
  if (!e.befehle.empty() && !leseBefehle(e.befehle, befehle))
    return 2;

  CNorveltManager manager;
  manager.setzeLokalenBefehlsVermittler();

  CSimulationsParameter parameter;
  if (!e.szenario.empty())
  {
    std::ifstream ein(CDatei::findeSchreibweise(CDateiName(e.szenario).getName()), std::ios::binary);
    auto szenario = std::make_unique<CSzenarioBeschreibung>();
    if (!ein.is_open() || !(ein >> *szenario))
    {
      std::cerr << "Szenario " << e.szenario << " nicht lesbar\n";
      return 2;
    }
    parameter.setSzenarioBeschreibung(szenario.release());
  }
  if (!CSLSimulation::initialisiere(parameter))
    return 2;
  if (!e.spielstand.empty() && !CSLSimulation::ladeSpielstandVon(e.spielstand))
  {
    std::cerr << "Spielstand " << e.spielstand << " nicht lesbar\n";
    CSLSimulation::beenden();
    return 2;
  }
  CSimulation & simulation = CSLSimulation::getSimulationsObjekt();
  // Stand-ins for the opponents; the facade deletes every player of the list when the game ends.
  for (int n = static_cast<int>(ASpieler::getSpielerListe().size()); n < e.spieler; ++n)
    CNetzwerkSpieler::newNetzwerkSpieler(static_cast<std::uint32_t>(100 + n));
  if (e.urlauber > 0)
  {
    CUrlauberFabrik & fabrik = simulation.getUrlauberFabrik();
    if (fabrik.getPrototypListe().empty())
    {
      std::cerr << "Die Urlauberfabrik kennt keinen Urlaubertyp\n";
      CSLSimulation::beenden();
      return 2;
    }
    for (int i = 0; i < e.urlauber; ++i)
      fabrik.produziere(*fabrik.getPrototypListe().front());
  }
  if (e.editor)
    CHelfer::schalteGlobalesFlagEin("Editieren");
  if (e.startGeld >= 0)
    for (ISpieler * spieler : ASpieler::getSpielerListe())
      spieler->getKonto().setStartGeld(static_cast<int>(e.startGeld));
  // Builders come from the game's builder factory: it saves them with the path system and deletes
  // them with the game.
  if (ISpieler * spieler = CLaeuferSpielerZugang::spieler(); spieler != nullptr && e.bauarbeiter > 0)
  {
    CBauarbeiterFabrik & fabrik = simulation.getBauarbeiterFabrik();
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
    for (int i = 0; i < e.bauarbeiter; ++i)
      if (spieler->stelleAngestelltenEin("Bauarbeiter") == nullptr)
        fabrik.produziere(typ)->setArbeitgeber(spieler);
  }
  CSLSimulation::pausiere(false);

  std::uint32_t letzteWoche = simulation.getZeitConst().getWocheSeitBeginnAlsInt();
  std::size_t naechster = 0;
  int abgelehnt = 0;
  const std::uint32_t anfang = simulation.getZeitInSchritten();
  const auto startZeit = std::chrono::steady_clock::now();
  for (long n = 0; n <= e.schritte; ++n)
  {
    const std::uint32_t jetzt = simulation.getZeitInSchritten() - anfang;
    for (; naechster < befehle.size() && befehle[naechster].schritt <= jetzt; ++naechster)
    {
      std::unique_ptr<ISimulationsBefehl> befehl(
        ASimulationsBefehl::newNachricht(befehle[naechster].text, CLaeuferSpielerZugang::spieler()));
      if (!befehl)
      {
        ++abgelehnt;
        std::cerr << "Befehl in Zeile " << befehle[naechster].zeile << " abgelehnt: "
                  << ASimulationsBefehl::mFehlerMeldung << "\n";
        continue;
      }
      befehl->schickeAb();
    }
    if (n == e.schritte)
      break;
    CSLSimulation::getSimulation().schritt();
    const std::uint32_t woche = simulation.getZeitConst().getWocheSeitBeginnAlsInt();
    if (woche != letzteWoche)
    {
      letzteWoche = woche;
      std::cout << wochenZeile(simulation) << "\n";
    }
  }
  const double sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - startZeit).count();
  std::cout << "Ende: " << wochenZeile(simulation) << " | abgelehnte Befehle " << abgelehnt << "\n";
  // What the players' buildings earned over the whole game, as their finance statistics book it.
  for (ISpieler * spieler : ASpieler::getSpielerListe())
  {
    constexpr int cGesamt = 2; // the statistics' period of the whole game
    const CAngestelltenStatistik & bilanz = spieler->getAngestelltenStatistik();
    std::cout << "Einnahmen " << spieler->getNamen() << ": Hotels "
              << bilanz.getEinnahmenHotels(cGesamt) << " | Attraktionen "
              << bilanz.getEinnahmenAttraktionen(cGesamt) << "\n";
  }
  if (e.zeitmessung && e.schritte > 0)
  {
    const double proSekunde = static_cast<double>(e.schritte) / sekunden;
    std::cout << "Zeitmessung: " << e.schritte << " Schritte in " << sekunden << " s, " << proSekunde
              << " Schritte/s, " << proSekunde * 0.040 << "-fache Echtzeit (40 ms je Schritt), Spieler "
              << ASpieler::getSpielerListe().size() << ", Urlauber " << simulation.getAnzahlUrlauber() << ", Karte "
              << simulation.getMap()->getAnzahlSpalten() << "x" << simulation.getMap()->getAnzahlZeilen() << "\n";
  }
  if (e.gebaeude)
  {
    // A building of several fields has one part per field; each whole building is listed once.
    std::set<const IGebaeude *> gezeigt;
    for (CGebaeude * teil : simulation.getGebaeudeFabrik().getProduktListe())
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
    CSimulationsBefehlMapSpeichern(CDateiName(e.karteSpeichern)).fuehreAus();
    std::cout << "Szenariokarte geschrieben: " << e.karteSpeichern << "\n";
  }
  if (e.editor)
    CHelfer::schalteGlobalesFlagAus("Editieren");

  int ergebnis = 0;
  if (!e.speichern.empty())
  {
    const std::string pfad = std::filesystem::absolute(e.speichern).string();
    if (!CSLSimulation::speichereSpielstandUnter(pfad))
      ergebnis = 1;
    else if (e.pruefeLaden)
    {
      std::ostringstream vorher;
      vorher << simulation;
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
  return laufe(einstellungen);
}
