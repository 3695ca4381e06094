#pragma once

#include "gui/framework/PavrinAPI.h"
#include "gui/framework/views/CGUITakt.h"
#include "platform/windows/WindowsTypen.h"

#include <memory>
#include <string>

class CAudioMeldungsGenerator;
class CGebaeudeGrafikDatenSammlung;
class CGrafik3D;
class CGUIFabrik;
class CNorveltManager;
class CSchienenFabrik;
class CSpinButtonDatenVerzeichnis;
class CZeichenflaechenFabrik;
class IGrafik;

// The module object of the user interface, made first of all modules: it brings up the simulation
// module (and with it the graphics engine), and owns the GUI clock, the surface and GUI factories, the
// spin-button value lists and, while a game runs, the building graphics collection and the spoken
// warnings. It also carries the process-wide control flags the main loop polls; they live in the
// simulation module's static storage, so both modules and every rebuild of them see the same four.
//
// All drawing surfaces must have been given back before the module object ends; what is still held
// goes back to the engine while the engine still exists.
class PAVRIN_API CPavrinManager
{
public:
  // The program's window, its resolution, colour depth and window mode, all handed on unchanged.
  CPavrinManager(HWND fenster, int breite, int hoehe, int farbtiefe, bool fenstermodus);
  // Without a window: the simulation module's window-less engine, or the engine given here, draws
  // (tools and tests that look at what is drawn).
  explicit CPavrinManager(IGrafik * zeichenEngine = nullptr);
  virtual ~CPavrinManager();
  CPavrinManager(const CPavrinManager &) = delete;
  CPavrinManager & operator=(const CPavrinManager &) = delete;

  // When a game's application object is built: a fresh building graphics collection and spoken-warnings
  // generator, replacing those of an earlier game.
  void initialisiere();
  // When the game's application object ends: the spoken warnings stop.
  void deinitialisiere();
  // One tick of the GUI clock; once per pass of the main loop.
  void schritt();

  CGUITakt & getTaktManager() { return mTaktManager; }
  CNorveltManager & getNorveltManager() { return *mpNorveltManager; }
  // Only between initialisiere and the end of the module (see existiertGebaeudeGrafikDatenSammlung).
  CGebaeudeGrafikDatenSammlung & getGebaeudeGrafikDatenSammlung() { return *mpGebaeudeGrafikDatenSammlung; }
  bool existiertGebaeudeGrafikDatenSammlung() const { return mpGebaeudeGrafikDatenSammlung != nullptr; }
  CAudioMeldungsGenerator * getAudioMeldungsGenerator() const { return mpAudioMeldungsGenerator.get(); }
  CGUIFabrik * getGUIFabrik() { return mpGUIFabrik.get(); }
  CZeichenflaechenFabrik & getZeichenflaechenFabrik() { return *mpZeichenflaechenFabrik; }
  CSpinButtonDatenVerzeichnis & getSpinButtonDatenVerzeichnis() { return *mpSpinButtonDatenVerzeichnis; }
  IGrafik * getGrafikEngine();
  CGrafik3D * getGrafikEngine3D();
  CSchienenFabrik & getSchienenFabrik();

  static bool getSpielZuende();
  static void setSpielZuende(bool wert);
  static bool getZurueckZumMenue();
  static void setZurueckZumMenue(bool wert);
  static bool getAufloesungGeaendert();
  static void setAufloesungGeaendert(bool wert);
  static bool getMitwirkendeZeigen();
  static void setMitwirkendeZeigen(bool wert);
  // The scenario the start screens open directly; "Nein" for none.
  static std::string getStarteZumSzenarioDurch();
  static void setStarteZumSzenarioDurch(std::string szenario);

private:
  // Everything after the simulation module, in the order the module needs it.
  void baueAuf();
  void initialisiereGebaeudeGrafikDatenSammlung();
  static std::string & mStarteZumSzenarioDurch();

  CGUITakt mTaktManager;
  std::unique_ptr<CNorveltManager> mpNorveltManager;
  std::unique_ptr<CGebaeudeGrafikDatenSammlung> mpGebaeudeGrafikDatenSammlung;
  std::unique_ptr<CGUIFabrik> mpGUIFabrik;
  std::unique_ptr<CZeichenflaechenFabrik> mpZeichenflaechenFabrik;
  std::unique_ptr<CAudioMeldungsGenerator> mpAudioMeldungsGenerator;
  std::unique_ptr<CSpinButtonDatenVerzeichnis> mpSpinButtonDatenVerzeichnis;
  IGrafik * mpZeichenEngine = nullptr; // the engine given to the window-less module, else null
};
