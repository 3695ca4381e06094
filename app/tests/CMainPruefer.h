#pragma once

// Test-only: reaches the main object's private steps, so a test can run one of them on its own.

#include "app/CMain.h"
#include "foundation/CHelfer.h"
#include "gui/framework/views/CPavrinManager.h"

struct CMainPruefer
{
  static bool erstelleFenster(CMain & m) { return m.erstelleFenster(); }
  static void zerstoereFenster(CMain & m) { m.zerstoereFenster(); }
  static bool erstelleModule(CMain & m) { return m.erstelleModule(); }
  static void beendeModule(CMain & m) { m.beendeModule(); }
  static void verarbeiteNachrichten(CMain & m) { m.verarbeiteNachrichten(); }
  static HWND fenster(const CMain & m) { return m.mhFenster; }
  static void starteFilm(const std::string & datei, std::uint32_t warteZeit) { CMain::starteFilm(datei, warteZeit); }
};

// The program-wide state of the main program and the flags a test touches, put back afterwards.
struct SMainZustandZurueck
{
  SMainZustandZurueck() { setzeZurueck(); }
  ~SMainZustandZurueck() { setzeZurueck(); }
  SMainZustandZurueck(const SMainZustandZurueck &) = delete;
  SMainZustandZurueck & operator=(const SMainZustandZurueck &) = delete;

  static void setzeZurueck()
  {
    CMain::msAktiv = true;
    CMain::msNochKeinSpiel = true;
    CMain::mspPavrinManager = nullptr;
    CMain::mspAktuelleAnwendung = nullptr;
    CPavrinManager::setSpielZuende(false);
    CPavrinManager::setZurueckZumMenue(false);
    CPavrinManager::setAufloesungGeaendert(false);
    CPavrinManager::setMitwirkendeZeigen(false);
    for (const char * flag : {"FensterModus", "Zufall"})
      CHelfer::schalteGlobalesFlagAus(flag);
  }
};
