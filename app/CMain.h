#pragma once

#include "app/KMain.h"
#include "gui/framework/views/KTasten.h"
#include "platform/windows/Nachrichten.h"

#include <cstdint>
#include <memory>
#include <string>

class CAnwendung;
class CEingabe;
class CGrundTakt;
class CPavrinManager;
class CSimulationsParameter;
class CTonEngineStart;
class IDirectInput8A;

// The window procedure of the program's window class: activation, close and destroy become the
// program's flags; a few system commands are swallowed.
LRESULT FensterProzedur(HWND fenster, UINT nachricht, WPARAM wParam, LPARAM lParam);

// The main object: everything that lives as long as the process (constants, settings, dictionary,
// window) and the lifetimes of the modules (user interface with simulation and graphics, ground clock,
// audio engines, input, network). `run` shows the start screens and the games in turn, rebuilding
// every module after each game that returns to the menu, on a change of resolution and around the
// credits, until the end flag is set. A start whose window or graphics cannot be made ends at once
// with a message and a non-zero result.
class CMain : public KTasten, public KMain
{
public:
  // The first move after the start screens.
  enum class EFolge
  {
    Ende,        // the end flag
    Aufloesung,  // a new resolution: window and modules are made anew
    Mitwirkende, // the credits, with every module torn down around them
    Spiel        // a game
  };

  // How the window is made: with "FensterModus" framed, otherwise a pop-up over the display that the
  // graphics switch to full screen.
  struct SFensterAnlage
  {
    std::string titel;
    DWORD stil = 0;
    int x = 0;
    int y = 0;
    int breite = 0;
    int hoehe = 0;
  };

  static constexpr int mcStartGescheitert = 1;
  static constexpr int mcFensterRandBreite = 8;
  static constexpr int mcFensterRandHoehe = 27;
  static constexpr const char * mcFensterKlasse = "Solvarien";
  static constexpr const char * mcRevision = "$Revision: 1.5336 $";

  static CPavrinManager * mspPavrinManager;      // while the modules exist
  static CAnwendung * mspAktuelleAnwendung;      // the application a loop drives, for the window procedure
  static bool msAktiv;                           // the program has the focus; input is polled only while set
  static bool msNochKeinSpiel;                   // until the first game application; activation changes nothing before
  static const std::string msFensterTitel;       // the framed window's caption

  CMain(HINSTANCE instanz, HINSTANCE vorherigeInstanz, LPSTR kommandoZeile, int anzeigeArt);
  ~CMain() override;
  CMain(const CMain &) = delete;
  CMain & operator=(const CMain &) = delete;

  int run();
  // Draws the first start-screen frame into this picture file (UTF-8 path) instead of showing the
  // window, and ends; run then answers whether the picture was written.
  void setPruefbild(const std::string & datei);

  // "Solvarien - Build " and the number cut out of a revision text "$Revision: 1.NNNN $".
  static std::string baueFensterTitel(const std::string & revision);
  // The display's size, where known (else 0), is what the full-screen window covers.
  static SFensterAnlage getFensterAnlage(bool fensterModus, int aufloesungX, int aufloesungY, int anzeigeBreite = 0,
                                         int anzeigeHoehe = 0);
  // The seed of the C runtime's generator: 0, or the tick count with the flag "Zufall".
  static unsigned int getStartSaat();
  // After a start screen, by the flags: end, resolution, credits, else a game.
  static EFolge getFolgeNachStartBildschirm();
  // After a game: only the back-to-menu flag leads to another start screen.
  static bool istNachSpielZurueckZumMenue();
  // Whether a loop makes its pass: while the program is active, and always while a network session
  // has a broker (lobby or game), whose lock-step the others wait on. Without the focus such a pass
  // draws as usual but takes no input, which is polled only while the program is active.
  static bool istDurchlaufFaellig();

private:
  friend struct CMainPruefer;

  void registriereFensterKlasse();
  bool erstelleFenster();
  void zerstoereFenster();
  bool erstelleModule();
  void beendeModule();
  void gibDirectInputFrei();
  bool zeigeVorspann();
  void zeigeAbspann();
  bool zeigeMitwirkende();
  bool aendereAufloesung();
  // Runs a film program of the film folder and waits for it at most `warteZeit` ms; one that cannot
  // be started costs nothing but a log line, one that runs too long is ended.
  static void starteFilm(const std::string & datei, std::uint32_t warteZeit);
  void nimmNachrichtenDesFilmsAb();

  void startBildschirmSchleife();
  void spielSchleife();
  void verarbeiteNachrichten();
  void setzeMusikZustand();
  // One pass of clocks and application, only while the program is active.
  void durchlauf();
  // Sleeps until the application's next frame is due, so an idle program leaves the processor alone.
  void warteAufFrame();
  void schreibePruefbild();

  HINSTANCE mhInstance;
  [[maybe_unused]] HINSTANCE mhVorherigeInstance; // kept as the entry gave it, not used further
  [[maybe_unused]] LPSTR mpKommandoZeile;         // kept as the entry gave it, not used further
  int mAnzeigeArt;
  HWND mhFenster = nullptr;
  IDirectInput8A * mpDirectInput = nullptr; // shared by the keyboard and mouse handlers
  MSG mNachricht;
  std::unique_ptr<CEingabe> mpEingabe;
  std::unique_ptr<CAnwendung> mpAnwendung;
  std::unique_ptr<CGrundTakt> mpGrundTakt;
  std::unique_ptr<CSimulationsParameter> mpSimulationsParameter;
  std::unique_ptr<CPavrinManager> mpPavrinManager;
  std::unique_ptr<CTonEngineStart> mpTonEngines;
  bool mModuleDa = false;
  std::string mPruefbild;
  int mPruefbildErgebnis = 0;
};
