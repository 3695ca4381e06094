#include "app/CMain.h"

#include "app/CAnwendungFeriant.h"
#include "app/CAnwendungStartBildschirm.h"
#include "foundation/CDateiName.h"
#include "foundation/CGrundTakt.h"
#include "foundation/CHelfer.h"
#include "foundation/CLog.h"
#include "foundation/CRechteckeVerzeichnis.h"
#include "foundation/CUebersetzer.h"
#include "foundation/Textumwandlung.h"
#include "graphics/CGrafik3D.h"
#include "gui/framework/input/CDIMausVerarbeiter.h"
#include "gui/framework/input/CDITastaturVerarbeiter.h"
#include "gui/framework/input/CEingabe.h"
#include "gui/framework/input/CTastaturZustand.h"
#include "gui/framework/views/AHauptView.h"
#include "gui/framework/views/CGlobal.h"
#include "gui/framework/views/CPavrinManager.h"
#include "network/CSLNetzwerk.h"
#include "simulation/core/CSLSimulation.h"
#include "simulation/core/CSimulationsParameter.h"
#include "sound/CTonEngine.h"
#include "sound/CTonEngineStart.h"
#include "platform/dinput/DirectInput.h"
#include "platform/windows/CProgrammFenster.h"
#include "platform/windows/Meldungsfenster.h"
#include "platform/windows/Prozesse.h"
#include "platform/windows/Zeitgeber.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <thread>

CPavrinManager * CMain::mspPavrinManager = nullptr;
CAnwendung * CMain::mspAktuelleAnwendung = nullptr;
bool CMain::msAktiv = true;
bool CMain::msNochKeinSpiel = true;
const std::string CMain::msFensterTitel = CMain::baueFensterTitel(CMain::mcRevision);

namespace
{
// Tells the user why the program cannot go on: in a message box where a display is there, always in
// the log.
void meldeStartFehler(const std::string & text)
{
  CLog::fehler(text);
  MessageBoxA(nullptr, cp1252NachUtf8(text).c_str(), "Feriant", MB_OK | MB_ICONERROR);
}

bool istFensterModus() { return CHelfer::istGlobalesFlagGesetzt("FensterModus"); }
} // namespace

std::string CMain::baueFensterTitel(const std::string & revision)
{
  std::string nummer;
  if (revision.size() > 15)
    nummer = revision.substr(13, revision.size() - 15);
  return "Solvarien - Build " + nummer;
}

CMain::SFensterAnlage CMain::getFensterAnlage(bool fensterModus, int aufloesungX, int aufloesungY, int anzeigeBreite,
                                              int anzeigeHoehe)
{
  SFensterAnlage anlage;
  if (fensterModus)
  {
    anlage.titel = msFensterTitel;
    anlage.stil = WS_THICKFRAME;
    anlage.breite = aufloesungX + mcFensterRandBreite;
    anlage.hoehe = aufloesungY + mcFensterRandHoehe;
    return anlage;
  }
  // A borderless window over the whole display (of the resolution where the display's size is not
  // known); the graphics switch it to full screen, in the resolution's mode where the display has
  // it, else over the desktop with the picture scaled. Covering the display already matters where
  // no window manager carries out the switch.
  anlage.titel = "Feriant";
  anlage.stil = WS_POPUP;
  const bool anzeigeBekannt = anzeigeBreite > 0 && anzeigeHoehe > 0;
  anlage.breite = anzeigeBekannt ? anzeigeBreite : aufloesungX;
  anlage.hoehe = anzeigeBekannt ? anzeigeHoehe : aufloesungY;
  return anlage;
}

unsigned int CMain::getStartSaat()
{
  return CHelfer::istGlobalesFlagGesetzt("Zufall") ? static_cast<unsigned int>(GetTickCount()) : 0u;
}

CMain::EFolge CMain::getFolgeNachStartBildschirm()
{
  if (CPavrinManager::getSpielZuende())
    return EFolge::Ende;
  if (CPavrinManager::getAufloesungGeaendert())
    return EFolge::Aufloesung;
  if (CPavrinManager::getMitwirkendeZeigen())
    return EFolge::Mitwirkende;
  return EFolge::Spiel;
}

bool CMain::istNachSpielZurueckZumMenue() { return CPavrinManager::getZurueckZumMenue(); }

bool CMain::istDurchlaufFaellig() { return msAktiv || CSLNetzwerk::existiertBefehlsVermittlerNetzwerk(); }

CMain::CMain(HINSTANCE instanz, HINSTANCE vorherigeInstanz, LPSTR kommandoZeile, int anzeigeArt)
  : mhInstance(instanz), mhVorherigeInstance(vorherigeInstanz), mpKommandoZeile(kommandoZeile), mAnzeigeArt(anzeigeArt)
{
  msAktiv = true;
  CHelfer::ladeKonfiguration();
  CLog::info("Konfiguration: " + std::to_string(CHelfer::getBildschirmAufloesungX()) + "x" +
             std::to_string(CHelfer::getBildschirmAufloesungY()) + ", Detailstufe " +
             std::to_string(CHelfer::getDetailStufe()) + ", Schrift \"" + CHelfer::getFont() + "\", " +
             std::to_string(CHelfer::getAnzahlGlobalerFlags()) + " Schalter");
  std::srand(getStartSaat());
  {
    // Building the translator loads the dictionary for the whole process.
    const CUebersetzer woerterbuch(CHelfer::getTextDatei());
    if (CUebersetzer::getAnzahlEintraege() == 0)
      CLog::warnung("Woerterbuch " + CHelfer::getTextDatei() + " fehlt oder ist leer; Texte erscheinen als Schluessel");
    else
      CLog::info("Woerterbuch " + woerterbuch.getWoerterbuchDateiName().getName() + ": " +
                 std::to_string(CUebersetzer::getAnzahlEintraege()) + " Eintraege");
  }
  const CRechteckeVerzeichnis ausmasse;
  if (!CRechteckeVerzeichnis::istGeladen())
    CLog::warnung(std::string("Keine Ausmasse: ") + CDateiName(CRechteckeVerzeichnis::getAutoDateiName()).getName() +
                  " fehlt; Fenster ohne Rechteck erscheinen ohne Groesse");
}

CMain::~CMain()
{
  if (mModuleDa)
    beendeModule();
  if (mhFenster)
    zerstoereFenster();
  mpSimulationsParameter.reset();
  ShowCursor(TRUE);
}

void CMain::setPruefbild(const std::string & datei) { mPruefbild = datei; }

int CMain::run()
{
  if (!erstelleFenster() || !erstelleModule() || !zeigeVorspann())
    return mcStartGescheitert;
  mpEingabe->stelleAquivierungSicher();
  for (;;)
  {
    startBildschirmSchleife();
    const EFolge folge = getFolgeNachStartBildschirm();
    if (folge == EFolge::Ende)
      break;
    if (folge == EFolge::Aufloesung)
    {
      if (!aendereAufloesung())
        return mcStartGescheitert;
      continue;
    }
    if (folge == EFolge::Mitwirkende)
    {
      if (!zeigeMitwirkende())
        return mcStartGescheitert;
      continue;
    }
    spielSchleife();
    if (!istNachSpielZurueckZumMenue())
      break;
    beendeModule();
    if (!erstelleModule())
      return mcStartGescheitert;
  }
  beendeModule();
  zerstoereFenster();
  zeigeAbspann();
  if (!mPruefbild.empty())
    return mPruefbildErgebnis;
  // Only a quit message carries an exit code; the last message of a run is mostly an activation or a
  // close, whose wParam says nothing about how the run ended.
  return mNachricht.message == WM_QUIT ? static_cast<int>(mNachricht.wParam) : 0;
}

void CMain::registriereFensterKlasse()
{
  WNDCLASSA klasse;
  klasse.style = CS_HREDRAW | CS_VREDRAW;
  klasse.lpfnWndProc = &FensterProzedur;
  klasse.hInstance = mhInstance;
  klasse.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  klasse.lpszClassName = mcFensterKlasse;
  RegisterClassA(&klasse);
}

bool CMain::erstelleFenster()
{
  registriereFensterKlasse();
  // A resolution larger than the display cannot be shown: it falls back with a warning.
  int anzeigeBreite = 0;
  int anzeigeHoehe = 0;
  if (CProgrammFenster::getAnzeigeGroesse(anzeigeBreite, anzeigeHoehe))
    CHelfer::setAnzeigeGroesse(anzeigeBreite, anzeigeHoehe);
  const SFensterAnlage anlage = getFensterAnlage(istFensterModus(), CHelfer::getBildschirmAufloesungX(),
                                                 CHelfer::getBildschirmAufloesungY(), anzeigeBreite, anzeigeHoehe);
  mhFenster = CreateWindowExA(0, mcFensterKlasse, cp1252NachUtf8(anlage.titel).c_str(), anlage.stil, anlage.x, anlage.y,
                              anlage.breite, anlage.hoehe, nullptr, nullptr, mhInstance, nullptr);
  if (!mhFenster)
  {
    if (!getLetzterFensterSystemText().empty())
      CLog::info("SDL meldet: " + utf8NachCp1252(getLetzterFensterSystemText()));
    meldeStartFehler(getLetzterFensterFehler() + ". Feriant wird beendet.");
    UnregisterClassA(mcFensterKlasse, mhInstance);
    return false;
  }
  // A game nobody can see would run on unnoticed: without a display only a check picture is made.
  if (mPruefbild.empty() && !CProgrammFenster::istAnzeigeSichtbar())
  {
    const char * anzeige = std::getenv("DISPLAY");
    CLog::info("SDL-Anzeigetreiber \"" + CProgrammFenster::getAnzeigeTreiber() + "\" zeigt kein Fenster (DISPLAY \"" +
               (anzeige != nullptr ? anzeige : "") + "\")");
    meldeStartFehler("Es gibt keine Bildschirmausgabe: keine Anzeige erreichbar (DISPLAY pruefen). "
                     "Feriant wird beendet.");
    zerstoereFenster();
    return false;
  }
  // A check picture is drawn without showing the window.
  if (mPruefbild.empty())
    ShowWindow(mhFenster, mAnzeigeArt);
  if (const CProgrammFenster * fenster = CProgrammFenster::ausHandle(mhFenster))
    if (const unsigned long kennung = fenster->getSystemKennung())
      CLog::info("Fenster: X11-Fenster " + std::to_string(kennung));
  UpdateWindow(mhFenster);
  return true;
}

void CMain::zerstoereFenster()
{
  if (mhFenster)
    DestroyWindow(mhFenster);
  mhFenster = nullptr;
  UnregisterClassA(mcFensterKlasse, mhInstance);
}

bool CMain::erstelleModule()
{
  const bool fensterModus = istFensterModus();
  mpPavrinManager = std::make_unique<CPavrinManager>(mhFenster, CHelfer::getBildschirmAufloesungX(),
                                                     CHelfer::getBildschirmAufloesungY(), 16, fensterModus);
  mspPavrinManager = mpPavrinManager.get();
  mModuleDa = true;
  CGrafik3D * grafik = mpPavrinManager->getGrafikEngine3D();
  if (!grafik || !grafik->istBereit())
  {
    meldeStartFehler("Die Grafik laesst sich nicht starten (Einzelheiten im Protokoll). Feriant wird beendet.");
    return false;
  }
  mpGrundTakt = std::make_unique<CGrundTakt>();
  // Sound, music, ambience and effects, registered with the audio registry in this order (silent
  // without an audio device).
  mpTonEngines = std::make_unique<CTonEngineStart>();
  auto * tastatur = new CDITastaturVerarbeiter(mpDirectInput, mhInstance, mhFenster);
  auto * maus = new CDIMausVerarbeiter(mpDirectInput, mhInstance, mhFenster, mpPavrinManager->getGrafikEngine(), tastatur);
  mpEingabe = std::make_unique<CEingabe>(maus, tastatur);
  CGlobal::init();
  CSLNetzwerk::starten();
  CLog::info("Module erstellt");
  return true;
}

void CMain::beendeModule()
{
  if (!mModuleDa)
    return;
  // The application's views hold surfaces of the modules: it goes before them.
  mpAnwendung.reset();
  mspAktuelleAnwendung = nullptr;
  CSLNetzwerk::beenden();
  CSLSimulation::beenden();
  CGlobal::exit();
  gibDirectInputFrei();
  mpEingabe.reset();
  // Music, ambience, sound and effects, each slot cleared after its engine.
  mpTonEngines.reset();
  // After the sound engine, which leaves the ground clock when it ends.
  mpGrundTakt.reset();
  mspPavrinManager = nullptr;
  mpPavrinManager.reset();
  mpSimulationsParameter.reset();
  mModuleDa = false;
  CLog::info("Module beendet");
}

void CMain::gibDirectInputFrei()
{
  if (mpDirectInput == nullptr)
    return;
  mpDirectInput->Release();
  mpDirectInput = nullptr;
}

bool CMain::zeigeVorspann()
{
  if (!CHelfer::istGlobalesFlagGesetzt("Vorspann"))
    return true;
  beendeModule();
  starteFilm("%Filme%intro.exe", 240000);
  nimmNachrichtenDesFilmsAb();
  return erstelleModule();
}

bool CMain::zeigeMitwirkende()
{
  beendeModule();
  starteFilm("%Filme%credits.exe", 240000);
  nimmNachrichtenDesFilmsAb();
  return erstelleModule();
}

void CMain::nimmNachrichtenDesFilmsAb()
{
  // The film's window took the focus from ours; in full screen, losing it asks the program to end.
  // Those messages are taken now, so that the start screen, which clears the flags they set, comes
  // after them and not before.
  while (PeekMessageA(&mNachricht, mhFenster, 0, 0, PM_REMOVE))
  {
    TranslateMessage(&mNachricht);
    DispatchMessageA(&mNachricht);
  }
}

void CMain::zeigeAbspann()
{
  if (CHelfer::istGlobalesFlagGesetzt("Abspann"))
    starteFilm("%Filme%credits.exe", 240000);
}

bool CMain::aendereAufloesung()
{
  beendeModule();
  zerstoereFenster();
  return erstelleFenster() && erstelleModule();
}

void CMain::starteFilm(const std::string & datei, std::uint32_t warteZeit)
{
  // The films are programs of their own in the data root's film folder; programs here carry no
  // ".exe", so the name is looked up without it.
  std::string name = datei;
  std::string endung = name.size() > 4 ? name.substr(name.size() - 4) : std::string();
  std::transform(endung.begin(), endung.end(), endung.begin(), [](unsigned char z) { return static_cast<char>(std::tolower(z)); });
  if (endung == ".exe")
    name.erase(name.size() - 4);
  const std::string pfad = CDateiName(name).getName();
  const std::filesystem::path film(pfad);
  const std::filesystem::path ordner = std::filesystem::path(CDateiName(std::string("%Filme%")).getName()).lexically_normal();
  const std::filesystem::path normal = film.lexically_normal();
  const auto [ordnerEnde, filmStelle] = std::mismatch(ordner.begin(), ordner.end(), normal.begin(), normal.end());
  const bool imFilmOrdner = ordnerEnde == ordner.end() || ordnerEnde->empty();
  if (!imFilmOrdner || film.is_absolute() || normal.begin() == normal.end() || *normal.begin() == "..")
  {
    CLog::warnung("Film " + pfad + " liegt nicht im Filmordner; uebersprungen");
    return;
  }
  // Started by its own name, without a shell, so the name is never read as a command.
  const std::string programm = "./" + normal.string();
  STARTUPINFOA start;
  start.cb = sizeof(STARTUPINFOA);
  PROCESS_INFORMATION prozess;
  if (!CreateProcessA(cp1252NachUtf8(programm).c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &start,
                      &prozess))
  {
    CLog::warnung("Film " + pfad + " laesst sich nicht starten: " + getLetzterProzessFehler() + "; uebersprungen");
    return;
  }
  CLog::info("Film " + pfad + " laeuft (Prozess " + std::to_string(prozess.dwProcessId) + ")");
  if (WaitForSingleObject(prozess.hProcess, warteZeit) == WAIT_TIMEOUT)
  {
    CLog::warnung("Film " + pfad + " endet nicht nach " + std::to_string(warteZeit) + " ms; er wird beendet");
    TerminateProcess(prozess.hProcess, 0);
  }
  DWORD ende = 0;
  if (GetExitCodeProcess(prozess.hProcess, &ende))
    CLog::info("Film " + pfad + " beendet (" + std::to_string(ende) + ")");
  CloseHandle(prozess.hProcess);
}

void CMain::setzeMusikZustand()
{
  const bool an = CHelfer::istGlobalesFlagGesetzt("Musik");
  if (CTonEngine::existiertMusikEngine())
    CTonEngine::Musik()->setMusikZustand(an);
  if (CTonEngine::existiertAthmoEngine())
    CTonEngine::Athmo()->setMusikZustand(an);
}

void CMain::durchlauf()
{
  mpGrundTakt->schritt();
  mspPavrinManager->schritt();
  if (mpAnwendung)
    mpAnwendung->schritt();
}

void CMain::warteAufFrame()
{
  // The frame gate decides when to draw; instead of passing again and again until it opens, the
  // loop sleeps until then. While inactive it looks at the window every gate's length.
  std::uint32_t warten = CAnwendungStartBildschirm::mcFrameAbstand;
  if (istDurchlaufFaellig() && mpAnwendung)
    warten = mpAnwendung->getWartezeitBisFrame();
  if (warten > 0)
    std::this_thread::sleep_for(std::chrono::milliseconds(warten));
}

void CMain::startBildschirmSchleife()
{
  mpSimulationsParameter = std::make_unique<CSimulationsParameter>();
  mpEingabe->reset();
  CPavrinManager::setAufloesungGeaendert(false);
  CPavrinManager::setMitwirkendeZeigen(false);
  CPavrinManager::setSpielZuende(false);
  CPavrinManager::setZurueckZumMenue(false);
  if (CTonEngine::existiertMusikEngine())
    CTonEngine::Musik()->LadeTrackListen("global/data/welt/");
  if (CTonEngine::existiertSoundEngine())
    CTonEngine::Sound()->ladeNeueSoundListe(CDateiName(std::string("%WeltDaten%soundliste_startscreen.cfg")));
  setzeMusikZustand();
  mpAnwendung = std::make_unique<CAnwendungStartBildschirm>();
  mspAktuelleAnwendung = mpAnwendung.get();
  mpEingabe->setView(mpAnwendung->getHauptView());
  if (!mPruefbild.empty())
    schreibePruefbild();
  while (!mpAnwendung->istBeendet() && !CPavrinManager::getSpielZuende() && !CPavrinManager::getMitwirkendeZeigen() &&
         !CPavrinManager::getAufloesungGeaendert())
  {
    if (istDurchlaufFaellig())
      durchlauf();
    verarbeiteNachrichten();
    warteAufFrame();
  }
  mpAnwendung.reset();
  mspAktuelleAnwendung = nullptr;
}

void CMain::spielSchleife()
{
  if (CTonEngine::existiertSoundEngine())
    CTonEngine::Sound()->AlleSoundZuruecksetzen();
  // The start screens create the simulation; without it there is no game to show.
  if (!CSLSimulation::istInitialisiert())
  {
    CLog::fehler("Spiel: keine Simulation nach den Startbildschirmen; Feriant endet");
    return;
  }
  mpAnwendung = std::make_unique<CAnwendungFeriant>();
  setzeMusikZustand();
  mspAktuelleAnwendung = mpAnwendung.get();
  mpEingabe->setView(mpAnwendung->getHauptView());
  msNochKeinSpiel = false;
  mpEingabe->reset();
  while (!CPavrinManager::getSpielZuende() && !CPavrinManager::getZurueckZumMenue())
  {
    if (istDurchlaufFaellig())
      durchlauf();
    verarbeiteNachrichten();
    warteAufFrame();
  }
  mpAnwendung.reset();
  mspAktuelleAnwendung = nullptr;
}

void CMain::verarbeiteNachrichten()
{
  while (PeekMessageA(&mNachricht, mhFenster, 0, 0, PM_REMOVE))
  {
    if (CPavrinManager::getSpielZuende())
      break;
    TranslateMessage(&mNachricht);
    DispatchMessageA(&mNachricht);
  }
  if (msAktiv && mpEingabe)
    mpEingabe->verarbeiteDI();
  CTonEngineStart::waehleNaechsteTracks();
}

void CMain::schreibePruefbild()
{
  // One frame of the start screen into the picture file, then the program ends.
  CGrafik3D * grafik = mspPavrinManager->getGrafikEngine3D();
  mpAnwendung->getHauptView()->zeigeDich();
  std::error_code fehler;
  if (grafik->speichereBackbufferAlsPNG(mPruefbild, fehler))
  {
    CLog::info("Pruefbild " + utf8NachCp1252(mPruefbild) + " geschrieben");
    mPruefbildErgebnis = 0;
  }
  else
  {
    CLog::fehler("Pruefbild " + utf8NachCp1252(mPruefbild) + " laesst sich nicht schreiben: " +
                 utf8NachCp1252(fehler.message()));
    mPruefbildErgebnis = mcStartGescheitert;
  }
  CPavrinManager::setSpielZuende(true);
}

LRESULT FensterProzedur(HWND fenster, UINT nachricht, WPARAM wParam, LPARAM lParam)
{
  const bool fensterModus = istFensterModus();
  switch (nachricht)
  {
  case WM_ACTIVATEAPP:
    if (!CMain::msNochKeinSpiel && CMain::mspPavrinManager)
    {
      if (wParam == 0)
        CMain::msAktiv = false;
      else
      {
        CMain::msAktiv = true;
        if (CMain::mspAktuelleAnwendung && CMain::mspAktuelleAnwendung->getHauptView())
          CMain::mspAktuelleAnwendung->getHauptView()->setSollGezeigtWerden(true);
      }
    }
    // Full screen cannot share the display: leaving it ends the program. Activation arrives here
    // only after the window was shown, when the start screen already runs, so it ends nothing. In a
    // network session that is this player's leaving: the session says goodbye as the program ends,
    // and the others are told and go on.
    if (!fensterModus && wParam == 0)
    {
      if (CSLNetzwerk::existiertBefehlsVermittlerNetzwerk())
        CLog::info("Netzwerk: das Vollbild hat die Anzeige verloren; dieser Spieler verlaesst die Sitzung");
      CPavrinManager::setSpielZuende(true);
    }
    else if (wParam == 0 && CSLNetzwerk::existiertBefehlsVermittlerNetzwerk())
      CLog::info("Netzwerk: das Fenster hat den Fokus verloren; das Netzwerkspiel laeuft weiter");
    return 0;
  case WM_DESTROY:
  case WM_QUIT:
    CPavrinManager::setSpielZuende(true);
    return 0;
  case WM_CLOSE:
    // Closing the window ends the program, framed or not; the window itself goes at shutdown,
    // after the modules that draw into it.
    CPavrinManager::setSpielZuende(true);
    return 1;
  case WM_SETCURSOR:
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));
    return 1;
  case WM_SYSCOMMAND:
    if (wParam == SC_SIZE || wParam == SC_MOVE || wParam == SC_MAXIMIZE || wParam == SC_MONITORPOWER)
      return 1;
    return DefWindowProcA(fenster, nachricht, wParam, lParam);
  default:
    return DefWindowProcA(fenster, nachricht, wParam, lParam);
  }
}
