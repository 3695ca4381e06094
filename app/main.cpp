#include "app/CProtokollDatei.h"
#include "app/CStartParameter.h"
#include "app/CStartHauptView.h"
#include "app/Fehlergrund.h"
#include "foundation/CBenutzerVerzeichnis.h"
#include "foundation/CDateiName.h"
#include "foundation/CGrundTakt.h"
#include "foundation/CHelfer.h"
#include "foundation/CIntvector2D.h"
#include "foundation/CLog.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/CRechteckeVerzeichnis.h"
#include "foundation/CUText.h"
#include "foundation/CUebersetzer.h"
#include "foundation/CViewRechteck.h"
#include "foundation/KKonstanten.h"
#include "foundation/Textumwandlung.h"
#include "graphics/CGrafik3D.h"
#include "gui/framework/input/CDIMausVerarbeiter.h"
#include "gui/framework/input/CDITastaturVerarbeiter.h"
#include "gui/framework/input/CEingabe.h"
#include "gui/framework/input/CTastaturZustand.h"
#include "gui/framework/surfaces/CGUIFabrik.h"
#include "gui/framework/surfaces/CZeichenflaeche.h"
#include "gui/framework/surfaces/CZeichenflaechenFabrik.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/framework/views/CTView.h"
#include "simulation/core/CSimulationsParameter.h"
#include "simulation/core/IUrlaubsWelt.h"
#include "simulation/map/CMap.h"
#include "network/ABefehlsVermittlerNetzwerk.h"
#include "network/CSLNetzwerk.h"
#include "sound/CTonEngineStart.h"
#include "platform/windows/CProgrammFenster.h"
#include "platform/windows/Meldungsfenster.h"

#include <SDL.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

// Exit codes: 0 ended as asked, 1 the start failed (one line says why), 2 the command line was wrong.
namespace
{
constexpr int mcStartGescheitert = 1;

// The logical key that ends the program at once, asked of the keyboard state directly.
struct KTastenSofortBeenden : KTasten
{
  static constexpr int mcCode = mcTC_SofortBeenden;
};
constexpr int mcAufrufFalsch = 2;

// Paths come from the operating system as UTF-8; the log takes the system's narrow text.
std::string logText(const std::filesystem::path & pfad) { return utf8NachCp1252(pfad.string()); }

// A start that ends before the program's first line: the reason is that first line.
int endeVorDemStart(const std::string & text)
{
  CLog::beendeVorlauf(CLog::EStufe::Fehler, text);
  return mcStartGescheitert;
}

// Tells the user why the program ends, in a message box where a display is there, always in the log.
int brichAb(const std::string & text)
{
  CLog::fehler(text);
  MessageBoxA(nullptr, cp1252NachUtf8(text).c_str(), "Feriant", MB_OK | MB_ICONERROR);
  return mcStartGescheitert;
}

// Step 1: the command line. Returns the exit code when the program ends here, else -1.
int werteAufrufAus(const CStartParameter & parameter)
{
  switch (parameter.getErgebnis())
  {
  case CStartParameter::EErgebnis::Hilfe:
    std::fputs(CStartParameter::getAufruf().c_str(), stdout);
    return 0;
  case CStartParameter::EErgebnis::Fehler:
    std::fprintf(stderr, "Feriant_d: %s\n%s", parameter.getFehler().c_str(), CStartParameter::getAufruf().c_str());
    return mcAufrufFalsch;
  case CStartParameter::EErgebnis::Starten:
    break;
  }
  if (!parameter.getPruefbild().empty())
  {
    const std::string grund = pruefeStartZielSchreibbar(parameter.getPruefbild());
    if (!grund.empty())
      return endeVorDemStart("Pruefbild " + logText(parameter.getPruefbild()) + " laesst sich nicht schreiben: " +
                             utf8NachCp1252(grund));
  }
  return -1;
}

// Step 2: the tuning constants are read while the libraries load, relative to the working directory.
// A data root given on the command line is therefore entered first and the program started again in
// it. Returns only when that fails, with the exit code.
int starteImDatenverzeichnis(const CStartParameter & parameter, char ** argv)
{
  const std::string fehlt = CStartParameter::pruefeDatenWurzel(parameter.getDatenWurzel(), true);
  if (!fehlt.empty())
    return endeVorDemStart(utf8NachCp1252(fehlt));
  std::error_code fehler;
  std::filesystem::current_path(parameter.getDatenWurzel(), fehler);
  if (fehler)
    return endeVorDemStart("Datenverzeichnis " + logText(parameter.getDatenWurzel()) +
                           " nicht erreichbar: " + utf8NachCp1252(beschreibeStartFehlergrund(fehler)));
  // The picture file was made absolute when the command line was read, so it survives the move.
  std::vector<std::string> worte{argv[0]};
  if (!parameter.getPruefbild().empty())
    worte.insert(worte.end(), {"--pruefbild", parameter.getPruefbild()});
  std::vector<char *> argumente;
  for (std::string & wort : worte)
    argumente.push_back(wort.data());
  argumente.push_back(nullptr);
  execv("/proc/self/exe", argumente.data());
  return endeVorDemStart("Neustart im Datenverzeichnis gescheitert: " +
                         utf8NachCp1252(beschreibeStartFehlergrund(std::error_code(errno, std::generic_category()))));
}

// Step 3: the path register and the user folder, which the log file needs. False when the register
// holds nothing, so no file of the game can be found.
bool ladePfadeUndBenutzerordner()
{
  CPfadeVerzeichnis pfade;
  if (pfade.size() == 0)
    return false;
  CLog::info("Pfadverzeichnis: " + std::to_string(pfade.size()) + " Pfadvariablen geladen");
  const int kopiert = CBenutzerVerzeichnis::richteEin();
  if (kopiert > 0)
    CLog::info("Benutzerverzeichnis: " + std::to_string(kopiert) + " Dateien eingerichtet");
  return true;
}

// Step 4: the log file, and the program's first line saying where it is.
void oeffneProtokoll()
{
  const std::filesystem::path ordner = CDateiName(std::string("%ConfigDir%")).getName();
  std::error_code fehler;
  const std::filesystem::path datei = CProtokollDatei::oeffne(ordner, fehler);
  const std::string wurzel = logText(std::filesystem::current_path());
  CLog::setAusfuehrlich(true);
  if (datei.empty())
    CLog::beendeVorlauf(CLog::EStufe::Info, "Feriant startet im Datenverzeichnis " + wurzel +
                                              "; kein Protokoll als Datei (" + logText(ordner / CProtokollDatei::getName(0)) +
                                              ": " + utf8NachCp1252(beschreibeStartFehlergrund(fehler)) +
                                              "), es steht nur hier");
  else
    CLog::beendeVorlauf(CLog::EStufe::Info,
                        "Feriant startet im Datenverzeichnis " + wurzel + "; Protokoll in " + logText(datei));
}

// Step 5: the rest of the foundation: tuning constants, the user's settings, the dictionary and the
// layout rectangles.
void ladeGrundlagen()
{
  KKonstanten::ladeListen();
  if (!KKonstanten::istDateiGelesen())
    CLog::warnung(std::string("Keine Konstantendatei ") + KKonstanten::getDateiName() + "; es gelten die eingebauten Vorgaben");
  else
    CLog::info("Konstanten aus " + std::string(KKonstanten::getDateiName()) + ": " +
               std::to_string(KKonstanten::getAnzahlIntKonstanten()) + " ganzzahlige und " +
               std::to_string(KKonstanten::getAnzahlFloatKonstanten()) + " Fliesskomma-Konstanten");

  CHelfer::ladeKonfiguration();
  CLog::info("Konfiguration: " + std::to_string(CHelfer::getBildschirmAufloesungX()) + "x" +
             std::to_string(CHelfer::getBildschirmAufloesungY()) + ", Detailstufe " +
             std::to_string(CHelfer::getDetailStufe()) + ", Schrift \"" + CHelfer::getFont() + "\", " +
             std::to_string(CHelfer::getAnzahlGlobalerFlags()) + " Schalter");

  CUebersetzer woerterbuch(CHelfer::getTextDatei());
  if (CUebersetzer::getAnzahlEintraege() == 0)
    CLog::warnung("Woerterbuch " + CHelfer::getTextDatei() + " fehlt oder ist leer; Texte erscheinen als Schluessel");
  else
    CLog::info("Woerterbuch " + woerterbuch.getWoerterbuchDateiName().getName() + ": " +
               std::to_string(CUebersetzer::getAnzahlEintraege()) + " Eintraege");

  CRechteckeVerzeichnis ausmasse;
  if (!CRechteckeVerzeichnis::istGeladen())
    CLog::warnung(std::string("Keine Ausmasse: ") + CDateiName(CRechteckeVerzeichnis::getAutoDateiName()).getName() +
                  " fehlt; Fenster ohne Rechteck erscheinen ohne Groesse");
  else
    CLog::info("Ausmasse: " + std::to_string(ausmasse.size()) + " Rechtecke geladen");
}

// Step 6: the program window. Null after telling the user why it cannot be made.
std::unique_ptr<CProgrammFenster> oeffneFenster(const std::wstring & titel, bool zeigen)
{
  std::string fehler;
  std::string systemText;
  std::unique_ptr<CProgrammFenster> fenster =
    CProgrammFenster::erstelle(cp1252NachUtf8(wideNachCp1252(titel)), CHelfer::getBildschirmAufloesungX(),
                               CHelfer::getBildschirmAufloesungY(), CHelfer::istGlobalesFlagGesetzt("FensterModus"),
                               fehler, &systemText);
  if (!fenster)
  {
    if (!systemText.empty())
      CLog::info("SDL meldet: " + utf8NachCp1252(systemText));
    brichAb(fehler + ". Feriant wird beendet.");
    return nullptr;
  }
  if (zeigen)
    fenster->zeige();
  return fenster;
}

// The set-up parameters the program keeps for its start screens: a random map on the beach.
void meldeParameter(const CSimulationsParameter & parameter)
{
  const IUrlaubsWelt * welt = parameter.getUrlaubsWelt();
  const CMap * karte = parameter.getMap();
  if (!welt || !karte)
  {
    CLog::fehler("Simulationsparameter ohne Welt oder Karte");
    return;
  }
  CLog::info("Simulationsparameter: " + welt->getWeltName() + ", Zufallskarte " +
             std::to_string(karte->getGroesse().getX()) + "x" + std::to_string(karte->getGroesse().getY()) + ", " +
             std::to_string(welt->getAnzahlProduzierbareGebaeude()) + " baubare Gebaeudetypen");
}

// Draws the views once into the picture file of --pruefbild.
int schreibePruefbild(CGrafik3D & grafik, CStartHauptView & wurzel, const std::string & datei)
{
  wurzel.zeigeDich();
  std::error_code fehler;
  if (!grafik.speichereBackbufferAlsPNG(datei, fehler))
  {
    CLog::fehler("Pruefbild " + logText(datei) + " laesst sich nicht schreiben: " +
                 utf8NachCp1252(beschreibeStartFehlergrund(fehler)));
    return mcStartGescheitert;
  }
  CLog::info("Pruefbild " + logText(datei) + " geschrieben");
  return 0;
}

// Starts the network with the other modules and ends it before them.
struct CNetzwerkModul
{
  CNetzwerkModul() { CSLNetzwerk::starten(); }
  ~CNetzwerkModul() { CSLNetzwerk::beenden(); }
  CNetzwerkModul(const CNetzwerkModul &) = delete;
  CNetzwerkModul & operator=(const CNetzwerkModul &) = delete;
};

// Shows the views until the window is closed, Escape reaches the root view or the immediate-quit
// keys are held. Every pass pumps the window's messages, polls the input devices, runs the network's
// messages and ticks the ground and GUI clocks; every 40 ms a frame hands the input to the views and
// draws them.
void zeigeBisZumEnde(CGrafik3D & grafik, CPavrinManager & pavrin, CEingabe & eingabe, CStartHauptView & wurzel,
                     CGrundTakt & grundTakt)
{
  std::uint32_t letztesBild = SDL_GetTicks();
  while (!CPavrinManager::getSpielZuende())
  {
    SDL_Event ereignis;
    while (SDL_PollEvent(&ereignis))
    {
      if (ereignis.type == SDL_QUIT ||
          (ereignis.type == SDL_WINDOWEVENT && ereignis.window.event == SDL_WINDOWEVENT_CLOSE))
        return;
    }
    eingabe.verarbeiteDI();
    if (eingabe.getTastaturZustand()->istTasteGedrueckt(KTastenSofortBeenden::mcCode))
      return;
    grundTakt.schritt();
    pavrin.schritt();
    ABefehlsVermittlerNetzwerk::schrittNichtBlockierend();
    CTonEngineStart::waehleNaechsteTracks();
    const std::uint32_t jetzt = SDL_GetTicks();
    if (jetzt - letztesBild >= 40)
    {
      letztesBild = jetzt;
      eingabe.bearbeiteEingabe();
      wurzel.zeigeDich();
      grafik.refresh();
    }
    SDL_Delay(5);
  }
}
} // namespace

int main(int argc, char ** argv)
{
  // Nothing of the start-up comes before the line that says where the program runs and logs.
  CLog::halteVorlaufZurueck();
  std::error_code ohneOrdner;
  const CStartParameter parameter(std::vector<std::string>(argv + 1, argv + argc),
                                  std::filesystem::current_path(ohneOrdner));
  if (const int ende = werteAufrufAus(parameter); ende >= 0)
    return ende;
  if (!parameter.getDatenWurzel().empty())
    return starteImDatenverzeichnis(parameter, argv);

  const std::string keineWurzel = CStartParameter::pruefeDatenWurzel(std::filesystem::current_path(ohneOrdner), false);
  if (!keineWurzel.empty())
    return endeVorDemStart(utf8NachCp1252(keineWurzel));
  if (!ladePfadeUndBenutzerordner())
    return endeVorDemStart(std::string(CPfadeVerzeichnis::getDateiName()) +
                           " enthaelt keine Pfadvariablen; ohne sie findet Feriant keine seiner Dateien");
  oeffneProtokoll();
  ladeGrundlagen();

  const std::wstring titel = CUText("Spieltitel").getText();
  // A resolution larger than the display cannot be shown: it falls back with a warning.
  int anzeigeBreite = 0;
  int anzeigeHoehe = 0;
  if (CProgrammFenster::getAnzeigeGroesse(anzeigeBreite, anzeigeHoehe))
    CHelfer::setAnzeigeGroesse(anzeigeBreite, anzeigeHoehe);
  const bool pruefen = !parameter.getPruefbild().empty();
  std::unique_ptr<CProgrammFenster> fenster = oeffneFenster(titel, !pruefen);
  if (!fenster)
    return mcStartGescheitert;

  // The user interface's module object brings up the simulation module and the graphics engine.
  CPavrinManager pavrin(fenster->getHandle(), CHelfer::getBildschirmAufloesungX(), CHelfer::getBildschirmAufloesungY(),
                        16, CHelfer::istGlobalesFlagGesetzt("FensterModus"));
  CGrafik3D * grafik = pavrin.getGrafikEngine3D();
  if (!grafik || !grafik->istBereit())
    return brichAb("Die Grafik laesst sich nicht starten (Einzelheiten im Protokoll). Feriant wird beendet.");

  CGrundTakt grundTakt;
  // The audio engines, registered for the program's whole life (silent without an audio device).
  CTonEngineStart tonEngines;
  CTonEngineStart::betreteStartScreen();
  CSimulationsParameter simulationsParameter;
  meldeParameter(simulationsParameter);
  // The network's session object lives as long as the modules; it opens no socket before a
  // session is searched for or hosted, and goes first at the end.
  const CNetzwerkModul netzwerk;

  auto wurzel = std::make_unique<CStartHauptView>(titel);
  int ende = 0;
  if (pruefen)
    ende = schreibePruefbild(*grafik, *wurzel, parameter.getPruefbild());
  else
  {
    // The keyboard first, then the mouse, which shares the DirectInput object; the facade owns both.
    IDirectInput8A * directInput = nullptr;
    auto * tastatur = new CDITastaturVerarbeiter(directInput, nullptr, fenster->getHandle());
    auto * maus = new CDIMausVerarbeiter(directInput, nullptr, fenster->getHandle(), pavrin.getGrafikEngine(), tastatur);
    {
      CEingabe eingabe(maus, tastatur);
      eingabe.reset();
      eingabe.setView(wurzel.get());
      CPavrinManager::setSpielZuende(false);
      zeigeBisZumEnde(*grafik, pavrin, eingabe, *wurzel, grundTakt);
    }
    if (directInput != nullptr)
      directInput->Release();
  }
  // The surfaces go back while the engine still exists.
  wurzel.reset();
  pavrin.getZeichenflaechenFabrik().recycleAlleZeichenflaechen();
  if (pruefen)
    return ende;
  CLog::info("Feriant endet");
  return 0;
}
