#include "simulation/core/CSLSimulation.h"

#include "foundation/CDatei.h"
#include "foundation/Textumwandlung.h"
#include "foundation/GanzeDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/DauerhaftSchreiben.h"
#include "foundation/ZufallSimu.h"
#include "foundation/CLog.h"
#include "simulation/core/ASimulationsParameter.h"
#include "simulation/core/CNorveltManager.h"
#include "simulation/core/ANorveltManagerKlient.h"
#include "simulation/core/CSimulation.h"
#include "simulation/core/CSimulationsParameter.h"
#include "simulation/core/CSpielstandPruefung.h"
#include "simulation/core/CSpielstandSiegel.h"
#include "simulation/core/CZufallsmapGenerator.h"
#include "simulation/players/ASpieler.h"
#include "simulation/players/CComputerSpieler.h"
#include "simulation/players/CDummySpieler.h"
#include "simulation/players/CLokalerSpieler.h"

#include <filesystem>
#include <iterator>
#include <locale>
#include <sstream>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Reaches the module manager from here without making the facade one of its clients.
struct CFassadenModulZugang : ANorveltManagerKlient
{
  static CNorveltManager * manager() { return existiertNorveltManager() ? &getNorveltManager() : nullptr; }
};

bool leseGanzeDateiFuerSpielstand(const std::string & pfad, std::string & text)
{
  std::string fehler;
  if (leseGanzeDatei(pfad, CSpielstandSiegel::mcMaxBytes, text, &fehler))
    return true;
  CLog::fehler("Spielstand: " + fehler);
  return false;
}

// Whether the open file is still the one under the name (not removed or replaced meanwhile).
bool istNochUnterDemNamen(int datei, const std::string & pfad)
{
  struct stat offen = {};
  struct stat benannt = {};
  return ::fstat(datei, &offen) == 0 && ::lstat(pfad.c_str(), &benannt) == 0 && offen.st_dev == benannt.st_dev
         && offen.st_ino == benannt.st_ino;
}

// The temporary file of a save being written is locked from its creation until it is renamed, so
// that another game saving into the same folder never takes it for a leftover. The lock goes with
// the process: the file of a killed one is free.
class CZwischenstandSperre
{
public:
  explicit CZwischenstandSperre(const std::string & pfad)
  {
    for (int versuch = 0; versuch < 3 && mDatei < 0; ++versuch)
    {
      mDatei = ::open(pfad.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW, 0644);
      if (mDatei < 0)
        return; // the writing that follows fails and says why
      if (::flock(mDatei, LOCK_EX) != 0 || !istNochUnterDemNamen(mDatei, pfad))
      {
        ::close(mDatei);
        mDatei = -1;
      }
    }
  }
  ~CZwischenstandSperre()
  {
    if (mDatei >= 0)
      ::close(mDatei);
  }
  CZwischenstandSperre(const CZwischenstandSperre &) = delete;
  CZwischenstandSperre & operator=(const CZwischenstandSperre &) = delete;

private:
  int mDatei = -1;
};

// A save that was cut off while being written (the process killed, the machine off) leaves its
// temporary file behind; the next save in that folder clears such leftovers. A temporary file that
// another process holds locked is a save in progress and stays.
void raeumeZwischenstaendeAuf(const std::filesystem::path & ordner)
{
  static const std::string endung = ".sav.tmp";
  std::error_code fehler;
  for (std::filesystem::directory_iterator it(ordner.empty() ? "." : ordner, fehler), ende; !fehler && it != ende;
       it.increment(fehler))
  {
    const std::string name = it->path().filename().string();
    std::error_code art;
    if (name.size() <= endung.size() || name.compare(name.size() - endung.size(), endung.size(), endung) != 0
        || !it->is_regular_file(art) || it->is_symlink(art))
      continue;
    const std::string pfad = it->path().string();
    const int datei = ::open(pfad.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (datei < 0)
      continue;
    if (::flock(datei, LOCK_EX | LOCK_NB) == 0 && istNochUnterDemNamen(datei, pfad) && ::unlink(pfad.c_str()) == 0)
      CLog::info("Spielstand: liegen gebliebene Zwischendatei " + pfad + " entfernt");
    ::close(datei);
  }
}

std::string spielstandText(const CSimulation & simulation)
{
  std::ostringstream aus;
  aus.imbue(std::locale::classic());
  aus << simulation;
  return aus.str();
}
} // namespace

std::unique_ptr<CSimulation> & CSLSimulation::simulation()
{
  static std::unique_ptr<CSimulation> laufende;
  return laufende;
}

std::unique_ptr<CSimulationsParameter> & CSLSimulation::parameterDesSpiels()
{
  static std::unique_ptr<CSimulationsParameter> parameter;
  return parameter;
}

CEreignis0 & CSLSimulation::simulationInitialisieren()
{
  static CEreignis0 ereignis;
  return ereignis;
}

bool CSLSimulation::initialisiereUndStarte(ASimulationsParameter & parameter)
{
  if (!initialisiere(parameter))
    return false;
  pausiere(false);
  return true;
}

bool CSLSimulation::initialisiere(ASimulationsParameter & parameter)
{
  if (istInitialisiert())
  {
    CLog::fehler("Simulation: es laeuft schon ein Spiel; das alte wird zuerst beendet");
    beenden();
  }
  // Asked before the game is made: reading the save replaces the parameters by the saved ones,
  // which name no save, and a refused file would then pass for a new game.
  const bool mitSpielstand = parameter.gibtSpielstand();
  const std::string spielstandName = parameter.getSpielstandDateiName().getName();
  // The menu's parameters, which the game's own copy displaces as the current ones: a refused save
  // puts them back, so the menu can start the next game.
  ASimulationsParameter * bisherigeParameter = existiertSimulationsParameter() ? &getSimulationsParameter() : nullptr;
  // The random streams as the menu left them: a refused save may have set them to its own.
  std::ostringstream zufallVorher;
  zufallVorher.imbue(std::locale::classic());
  schreibeZufallSimu(zufallVorher);
  if (!existiertLokalerSpieler())
    ASpieler::erstelle<CLokalerSpieler>();
  // The game reads its set-up through the class-wide parameters for as long as it runs, longer
  // than the caller's object may live: the facade keeps the current copy.
  auto eigene = std::make_unique<CSimulationsParameter>();
  static_cast<ASimulationsParameter &>(*eigene) = parameter;
  parameterDesSpiels() = std::move(eigene);
  simulation() = std::make_unique<CSimulation>(*parameterDesSpiels());
  if (mitSpielstand && !simulation()->istVollstaendigGeladen())
  {
    CLog::fehler("Simulation: der Spielstand \"" + spielstandName + "\" liess sich nicht ganz lesen; kein Spiel gestartet");
    beenden();
    if (bisherigeParameter != nullptr)
      setSimulationsParameter(bisherigeParameter);
    std::istringstream zufall(zufallVorher.str());
    zufall.imbue(std::locale::classic());
    std::string grund;
    if (!leseZufallSimu(zufall, grund))
      CLog::fehler("Simulation: " + grund);
    return false;
  }
  geladenerSpielstand() = mitSpielstand ? spielstandName : std::string();
  if (CNorveltManager * manager = CFassadenModulZugang::manager())
    manager->initialisiere();
  simulationInitialisieren().feuern();
  return true;
}

std::string & CSLSimulation::geladenerSpielstand()
{
  static std::string name;
  return name;
}

void CSLSimulation::beenden()
{
  if (!istInitialisiert())
    return;
  // Every game, however it was made or read, ends by one path: the simulation's teardown lets go of
  // every link between owners before anything is freed, and the players go after it.
  if (existiertLokalerSpieler())
    loescheLokalenSpieler();
  if (CNorveltManager * manager = CFassadenModulZugang::manager())
    manager->deinitialisiere();
  simulation().reset();
  CComputerSpieler::loescheAlle();
  ASpieler::loeschAlleSpielerAusListe();
  CDummySpieler::loescheAlleDummySpieler();
  parameterDesSpiels().reset();
  geladenerSpielstand().clear();
  // The calendar is process-wide, and the next game's players are made before their game: they would
  // count their first samples from where this game stopped, and a save of the next game would move
  // its statistics' phases on loading.
  CSimulation::getSpielZeit().reset();
}

void CSLSimulation::pausiere(bool pausiert) { simulation()->pausiere(pausiert); }
bool CSLSimulation::istPausiert() { return simulation()->istPausiert(); }
ISimulationIntern & CSLSimulation::getSimulation() { return *simulation(); }
CSimulation & CSLSimulation::getSimulationsObjekt() { return *simulation(); }
bool CSLSimulation::istInitialisiert() { return simulation() != nullptr; }

void CSLSimulation::anmeldenAnSimulationInitialisieren(CEreignisVerbindung0 * verbindung)
{
  simulationInitialisieren().anmelden(verbindung);
}

void CSLSimulation::abmeldenVonSimulationInitialisieren(CEreignisVerbindung0 * verbindung)
{
  simulationInitialisieren().abmelden(verbindung);
}

void CSLSimulation::generiereZufallsMap()
{
  CZufallsmapGenerator generator;
  simulation()->generiereZufallsmap(generator);
}

bool CSLSimulation::istGueltigerSpielstandName(const std::string & name)
{
  static const std::string endung = ".sav";
  if (name.size() <= endung.size() || name.compare(name.size() - endung.size(), endung.size(), endung) != 0)
    return false;
  if (name.find("..") != std::string::npos || name.front() == '%')
    return false;
  for (char zeichen : name)
    if (zeichen == '/' || zeichen == '\\' || zeichen == ':' || static_cast<unsigned char>(zeichen) < 32)
      return false;
  return true;
}

CDateiName CSLSimulation::getSpielstandDateiName(const std::string & name)
{
  return CDateiName("%Spielstaende%" + name);
}

bool CSLSimulation::speichereSpielstand(const std::string & name)
{
  if (!istGueltigerSpielstandName(name))
    return scheitertSpeichern("\"" + name + "\" ist kein zulaessiger Name (ein Name ohne Ordner, auf .sav)");
  return speichereSpielstandUnter(CDatei::betriebssystemPfad(getSpielstandDateiName(name).getName()));
}

bool CSLSimulation::speichereSpielstandUnter(const std::string & pfad)
{
  letzterSpeicherFehler().clear();
  if (!istInitialisiert())
    return scheitertSpeichern("kein laufendes Spiel zum Speichern");
  std::string grund;
  // A folder, a device or a FIFO under the name stays what it is: the save is refused before
  // anything is written beside it.
  if (!istErsetzbaresZiel(pfad, &grund))
    return scheitertSpeichern(grund);
  const std::string text = CSpielstandSiegel::versiegle(spielstandText(*simulation()));
  const std::filesystem::path ziel(pfad);
  const std::filesystem::path zwischen(pfad + ".tmp");
  std::error_code fehler;
  // A folder that cannot be made (a read-only disk, no permission) is the cause: the open that
  // follows would only say that the folder is missing.
  if (ziel.has_parent_path() && !std::filesystem::create_directories(ziel.parent_path(), fehler) && fehler)
    return scheitertSpeichern("der Ordner " + CDatei::anzeigeName(ziel.parent_path().string()) +
                              " laesst sich nicht anlegen: " + CDatei::systemFehlerText(fehler.value()));
  const CZwischenstandSperre sperre(zwischen.string());
  if (!schreibeDateiDauerhaft(zwischen.string(), text, &grund))
  {
    entferneZwischenDatei(zwischen.string());
    return scheitertSpeichern(grund);
  }
  std::string zurueck;
  if (!leseGanzeDateiFuerSpielstand(zwischen.string(), zurueck) || zurueck != text)
  {
    entferneZwischenDatei(zwischen.string());
    return scheitertSpeichern(zwischen.string() + " enthaelt nicht, was geschrieben wurde");
  }
  if (!ersetzeDateiDauerhaft(zwischen.string(), ziel.string(), &grund))
  {
    entferneZwischenDatei(zwischen.string());
    return scheitertSpeichern(grund);
  }
  raeumeZwischenstaendeAuf(ziel.parent_path());
  return true;
}

std::string & CSLSimulation::letzterSpeicherFehler()
{
  static std::string grund;
  return grund;
}

bool CSLSimulation::scheitertSpeichern(const std::string & grund)
{
  CLog::fehler("Spielstand: " + grund);
  letzterSpeicherFehler() = grund;
  return false;
}

bool CSLSimulation::ladeSpielstand(const std::string & name)
{
  if (!istGueltigerSpielstandName(name))
  {
    CLog::fehler("Spielstand: \"" + name + "\" ist kein zulaessiger Name (ein Name ohne Ordner, auf .sav)");
    return false;
  }
  // The game's name of the file as spelled on disk: the reading turns it into the system's path once.
  return ladeSpielstandVon(dateiNameVonSystem(CDatei::betriebssystemPfad(getSpielstandDateiName(name).getName())));
}

bool CSLSimulation::ladeSpielstandVon(const std::string & pfad)
{
  if (!istInitialisiert())
  {
    CLog::fehler("Spielstand: geladen wird nur in ein laufendes Spiel");
    return false;
  }
  std::string text;
  if (!CSpielstandSiegel::leseDatei(pfad, text))
  {
    CLog::fehler("Spielstand: " + CDatei::anzeigeName(pfad) + " nicht geladen; das Spiel laeuft weiter");
    return false;
  }
  if (!CSpielstandSiegel::oeffneZumLesen(text, pfad))
    return false;
  CSpielstandPruefung::beginne(pfad);
  const bool geladen = ersetzeDurch(text);
  if (geladen)
  {
    CSpielstandPruefung::setLetzteAblehnung("");
    geladenerSpielstand() = pfad;
  }
  CSpielstandPruefung::beende();
  return geladen;
}

bool CSLSimulation::ersetzeDurch(const std::string & text)
{
  const std::string bisher = spielstandText(*simulation());
  // A game is made paused; the one that replaces the running game, loaded or put back after a
  // refusal, runs on as that game did, or the player would find it standing still.
  const bool warPausiert = simulation()->istPausiert();
  auto liesEin = [](const std::string & quelle)
  {
    simulation().reset();
    // The text replaces the game; a save named in the parameters is not read first.
    getSimulationsParameter().setSpielstandDateiName(CDateiName());
    simulation() = std::make_unique<CSimulation>(getSimulationsParameter());
    std::istringstream ein(quelle);
    ein.imbue(std::locale::classic());
    ein >> *simulation();
    return simulation()->istVollstaendigGeladen();
  };
  CNorveltManager * manager = CFassadenModulZugang::manager();
  if (manager != nullptr)
    manager->deinitialisiere();
  const bool geladen = liesEin(text);
  if (!geladen)
  {
    CLog::fehler("Spielstand: die Datei liess sich nicht ganz lesen; das Spiel laeuft weiter wie zuvor");
    // The game put back is this program's own text: its reading is not the refused file's.
    const std::string meldung = CSpielstandPruefung::getMeldung();
    CSpielstandPruefung::beende();
    const bool wiederhergestellt = liesEin(bisher);
    CSpielstandPruefung::setLetzteAblehnung(meldung);
    if (!wiederhergestellt)
      CLog::fehler("Spielstand: das laufende Spiel liess sich nicht wiederherstellen");
  }
  if (manager != nullptr)
    manager->initialisiere();
  simulation()->pausiere(warPausiert);
  simulationInitialisieren().feuern();
  simulation()->setzeAufGeladenenStand();
  return geladen;
}
