#pragma once

#include "platform/windows/WindowsTypen.h"
#include "simulation/NorveltAPI.h"

#include <memory>

class CAnimationsFabrik;
class CAutoSpeicherer;
class CGrafik3D;
class CQuilbeckManager;
class CSchienenFabrik;
class CSchleusenVerwaltung;
class CSimulationsTakt;
class CTagesbilanzProtokoll;
class CWasserstandsVerwaltung;
class IBefehlsVermittler;
class IGrafik;

// The module object of the simulation library. The user interface's module manager makes one when
// the program's modules are built (again after every change of resolution) and deletes it when
// they are torn down. It owns the graphics engine, the animation factory (with the rail factory), the local command broker, the
// lock and water level managers, and does the share of a simulation step that lies outside the
// simulation object: the simulation clock, then the animation clock. It does not own the
// simulation of a game; per game it only switches its managers on and off.
//
// The simulation clock and the four program-wide flags live as long as the library, across module
// lifetimes. Everybody else reaches the manager through ANorveltManagerKlient while it exists.
class NORVELT_API CNorveltManager
{
public:
  // For the program: a null window gives the window-less drawing engine (as the constructor
  // without arguments does), so the simulation also runs where no screen exists.
  CNorveltManager(HWND fenster, int breite, int hoehe, int farbtiefe, bool fenstermodus);
  // The window-less drawing engine, 800 by 600 pixels, 32-bit colour.
  CNorveltManager();
  CNorveltManager(const CNorveltManager &) = delete;
  CNorveltManager & operator=(const CNorveltManager &) = delete;
  virtual ~CNorveltManager();

  IGrafik * getGrafikEngine();
  // Null for the window-less engine.
  CGrafik3D * getGrafikEngine3D();
  CQuilbeckManager & getQuilbeckManager() { return *mpQuilbeckManager; }
  CSchleusenVerwaltung & getSchleusenVerwaltung() { return *mpSchleusenVerwaltung; }
  CAnimationsFabrik & getAnimationsFabrik() { return *mpAnimationsFabrik; }
  // The rail factory of the animation factory.
  CSchienenFabrik & getSchienenFabrik();
  CWasserstandsVerwaltung & getWasserstandsVerwaltung() { return *mpWasserstandsVerwaltung; }

  // A game exists now: the animation types are loaded, the lock and water level managers start to
  // follow the game.
  void initialisiere();
  // The game ends: the managers let go of it and every catchment-area conflict ends.
  void deinitialisiere();
  // The module's share of one simulation step: the simulation clock, then the animation clock,
  // so that a handler of the simulation clock sees the animations as the last step left them.
  void schritt();
  // Every animation, motion and rail goes; the types stay.
  void reset();
  // Makes the local broker once and installs it for all commands; also after a network game.
  void setzeLokalenBefehlsVermittler();

  // Made on first use; it is not touched by building or tearing down the module.
  static CSimulationsTakt & getTaktManager();

  static bool getSpielZuende();
  static void setSpielZuende(bool zuende);
  static bool getZurueckZumMenue();
  static void setZurueckZumMenue(bool zurueck);
  static bool getAufloesungGeaendert();
  static void setAufloesungGeaendert(bool geaendert);
  static bool getMitwirkendeZeigen();
  static void setMitwirkendeZeigen(bool zeigen);

private:
  // The steps both constructors share after the graphics engine exists.
  void baueAuf();

  std::unique_ptr<CAnimationsFabrik> mpAnimationsFabrik; // owns the rail factory
  std::unique_ptr<CQuilbeckManager> mpQuilbeckManager;
  std::unique_ptr<IBefehlsVermittler> mpBefehlsVermittler;
  std::unique_ptr<CSchleusenVerwaltung> mpSchleusenVerwaltung;
  std::unique_ptr<CWasserstandsVerwaltung> mpWasserstandsVerwaltung;
  std::unique_ptr<CAutoSpeicherer> mpAutoSpeicherer;
  std::unique_ptr<CTagesbilanzProtokoll> mpTagesbilanzProtokoll;

  static bool mSpielZuende;
  static bool mZurueckZumMenue;
  static bool msAufloesungGeaendert;
  static bool msMitwirkendeZeigen;
};
