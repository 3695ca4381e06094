#include "app/CAnwendung.h"
#include "app/tests/CMainPruefer.h"
#include "platform/windows/Zeitgeber.h"

#include <gtest/gtest.h>

// The framed window is the resolution plus frame and caption, titled with the build; the full-screen
// window is a pop-up over the display (of the resolution where the display is unknown) titled with
// the game's name.
TEST(CMainTest, FensterTitelUndGroessen)
{
  EXPECT_EQ(CMain::msFensterTitel, "Solvarien - Build 5336");
  EXPECT_EQ(CMain::baueFensterTitel("$Revision: 1.42 $"), "Solvarien - Build 42");
  EXPECT_EQ(CMain::baueFensterTitel("kaputt"), "Solvarien - Build ");

  const CMain::SFensterAnlage gerahmt = CMain::getFensterAnlage(true, 1024, 768);
  EXPECT_EQ(gerahmt.titel, "Solvarien - Build 5336");
  EXPECT_EQ(gerahmt.stil, WS_THICKFRAME);
  EXPECT_EQ(gerahmt.x, 0);
  EXPECT_EQ(gerahmt.y, 0);
  EXPECT_EQ(gerahmt.breite, 1032);
  EXPECT_EQ(gerahmt.hoehe, 795);

  const CMain::SFensterAnlage vollbild = CMain::getFensterAnlage(false, 1024, 768);
  EXPECT_EQ(vollbild.titel, "Feriant");
  EXPECT_EQ(vollbild.stil, WS_POPUP);
  EXPECT_EQ(vollbild.x, 0);
  EXPECT_EQ(vollbild.y, 0);
  EXPECT_EQ(vollbild.breite, 1024);
  EXPECT_EQ(vollbild.hoehe, 768);
  const CMain::SFensterAnlage ueberAnzeige = CMain::getFensterAnlage(false, 1024, 768, 1920, 1080);
  EXPECT_EQ(ueberAnzeige.breite, 1920);
  EXPECT_EQ(ueberAnzeige.hoehe, 1080);
}

// What follows a start screen and a game, by the four flags.
TEST(CMainTest, FolgeNachDenFlags)
{
  using F = CMain::EFolge;
  struct SFall
  {
    bool ende, aufloesung, mitwirkende, menue;
    F folge;
    bool nachSpielMenue;
  };
  const SFall faelle[] = {
    {false, false, false, false, F::Spiel, false},
    {true, true, true, true, F::Ende, true},
    {false, true, true, false, F::Aufloesung, false},
    {false, false, true, false, F::Mitwirkende, false},
    {false, false, false, true, F::Spiel, true},
  };
  SMainZustandZurueck zurueck;
  for (const SFall & fall : faelle)
  {
    CPavrinManager::setSpielZuende(fall.ende);
    CPavrinManager::setAufloesungGeaendert(fall.aufloesung);
    CPavrinManager::setMitwirkendeZeigen(fall.mitwirkende);
    CPavrinManager::setZurueckZumMenue(fall.menue);
    EXPECT_EQ(CMain::getFolgeNachStartBildschirm(), fall.folge);
    EXPECT_EQ(CMain::istNachSpielZurueckZumMenue(), fall.nachSpielMenue);
  }
}

// Randomness outside the simulation starts from 0, or from the clock with "Zufall".
TEST(CMainTest, SaatNullOderUhr)
{
  SMainZustandZurueck zurueck;
  EXPECT_EQ(CMain::getStartSaat(), 0u);
  CHelfer::schalteGlobalesFlagEin("Zufall");
  const std::uint32_t vorher = GetTickCount();
  const unsigned int saat = CMain::getStartSaat();
  EXPECT_GE(saat, vorher);
  EXPECT_LE(saat, GetTickCount());
}

// The window procedure, message by message, in both window modes.
TEST(CMainTest, FensterProzedurSetztDieFlags)
{
  struct SFall
  {
    const char * name;
    bool fensterModus;
    bool nochKeinSpiel;
    UINT nachricht;
    WPARAM wParam;
    LRESULT ergebnis;
    bool ende;
    bool aktiv;
  };
  const SFall faelle[] = {
    {"Vollbild verlassen", false, false, WM_ACTIVATEAPP, 0, 0, true, false},
    {"Vollbild verlassen vor dem Spiel", false, true, WM_ACTIVATEAPP, 0, 0, true, true},
    {"Vollbild aktiviert", false, false, WM_ACTIVATEAPP, 1, 0, false, true},
    {"Fenster verlassen", true, false, WM_ACTIVATEAPP, 0, 0, false, false},
    {"Fenster verlassen vor dem Spiel", true, true, WM_ACTIVATEAPP, 0, 0, false, true},
    {"Vollbild schliessen", false, true, WM_CLOSE, 0, 1, true, true},
    {"Fenster schliessen", true, true, WM_CLOSE, 0, 1, true, true},
    {"Fenster zerstoert", true, true, WM_DESTROY, 0, 0, true, true},
    {"Ende", false, true, WM_QUIT, 0, 0, true, true},
    {"Groesse", true, true, WM_SYSCOMMAND, SC_SIZE, 1, false, true},
    {"Verschieben", true, true, WM_SYSCOMMAND, SC_MOVE, 1, false, true},
    {"Maximieren", true, true, WM_SYSCOMMAND, SC_MAXIMIZE, 1, false, true},
    {"Bildschirm aus", true, true, WM_SYSCOMMAND, SC_MONITORPOWER, 1, false, true},
    {"Groesse mit Randbits", true, true, WM_SYSCOMMAND, SC_SIZE | 2, 0, false, true},
    {"Zeiger", true, true, WM_SETCURSOR, 0, 1, false, true},
  };
  SMainZustandZurueck zurueck;
  int irgendwas = 0;
  for (const SFall & fall : faelle)
  {
    SMainZustandZurueck::setzeZurueck();
    if (fall.fensterModus)
      CHelfer::schalteGlobalesFlagEin("FensterModus");
    CMain::msNochKeinSpiel = fall.nochKeinSpiel;
    // Only compared with null: the window procedure asks whether modules exist.
    CMain::mspPavrinManager = reinterpret_cast<CPavrinManager *>(&irgendwas);
    EXPECT_EQ(FensterProzedur(nullptr, fall.nachricht, fall.wParam, 0), fall.ergebnis) << fall.name;
    EXPECT_EQ(CPavrinManager::getSpielZuende(), fall.ende) << fall.name;
    EXPECT_EQ(CMain::msAktiv, fall.aktiv) << fall.name;
  }
  // Activation after a deactivation makes the program active again.
  SMainZustandZurueck::setzeZurueck();
  CHelfer::schalteGlobalesFlagEin("FensterModus");
  CMain::msNochKeinSpiel = false;
  CMain::mspPavrinManager = reinterpret_cast<CPavrinManager *>(&irgendwas);
  FensterProzedur(nullptr, WM_ACTIVATEAPP, 0, 0);
  EXPECT_FALSE(CMain::msAktiv);
  FensterProzedur(nullptr, WM_ACTIVATEAPP, 1, 0);
  EXPECT_TRUE(CMain::msAktiv);
}

// The start screen's gate opens 40 ms after the last frame, also across the tick count's wrap.
TEST(CMainTest, FrameTorNach40ms)
{
  struct SFall
  {
    std::uint32_t jetzt, letzter;
    bool faellig;
  };
  const SFall faelle[] = {
    {39, 0, false},           {40, 0, true},          {1000, 900, true},
    {0x10, 0xFFFFFFF0u, false}, {0x18, 0xFFFFFFF0u, true}, {0xFFFFFFFFu, 0xFFFFFFD8u, false}, {0x00, 0xFFFFFFD8u, true},
  };
  for (const SFall & fall : faelle)
    EXPECT_EQ(CAnwendung::istAbstandErreicht(fall.jetzt, fall.letzter, 40), fall.faellig)
      << fall.jetzt << " nach " << fall.letzter;
}
