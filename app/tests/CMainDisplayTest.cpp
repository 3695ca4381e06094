#include "app/tests/CMainPruefer.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/tests/TestDatenWurzel.h"
#include "gui/framework/views/APavrinManagerKlient.h"
#include "network/CSLNetzwerk.h"
#include "sound/CTonEngine.h"

#include <gtest/gtest.h>

namespace
{
// A main object on an empty data root: built-in settings, 1024 by 768.
struct SLeererMain
{
  CTestDatenWurzel wurzel;
  SMainZustandZurueck zurueck;
  CMain haupt{nullptr, nullptr, nullptr, SW_SHOWNORMAL};

  SLeererMain() { CPfadeVerzeichnis::zuruecksetzen(); }
  ~SLeererMain() { CPfadeVerzeichnis::zuruecksetzen(); }
};

// Drains what the window system said about the new window, so that a test sees only its own messages.
void leereWarteschlange(CMain & haupt)
{
  const bool vorher = CMain::msNochKeinSpiel;
  CMain::msNochKeinSpiel = true;
  for (int i = 0; i < 10; ++i)
    CMainPruefer::verarbeiteNachrichten(haupt);
  CMain::msNochKeinSpiel = vorher;
  CPavrinManager::setSpielZuende(false);
}
} // namespace

// The window as made: caption and drawable size in both modes.
TEST(CMainDisplayTest, FensterInBeidenModi)
{
  SLeererMain m;
  CHelfer::schalteGlobalesFlagEin("FensterModus");
  ASSERT_TRUE(CMainPruefer::erstelleFenster(m.haupt));
  int breite = 0;
  int hoehe = 0;
  EXPECT_EQ(getFensterTitel(CMainPruefer::fenster(m.haupt)), "Solvarien - Build 5336");
  ASSERT_TRUE(getFensterClientGroesse(CMainPruefer::fenster(m.haupt), breite, hoehe));
  EXPECT_EQ(breite, CHelfer::getBildschirmAufloesungX());
  EXPECT_EQ(hoehe, CHelfer::getBildschirmAufloesungY());
  CMainPruefer::zerstoereFenster(m.haupt);
  EXPECT_EQ(CMainPruefer::fenster(m.haupt), nullptr);

  CHelfer::schalteGlobalesFlagAus("FensterModus");
  ASSERT_TRUE(CMainPruefer::erstelleFenster(m.haupt));
  EXPECT_EQ(getFensterTitel(CMainPruefer::fenster(m.haupt)), "Feriant");
  CMainPruefer::zerstoereFenster(m.haupt);
}

// A message taken while the end flag is set is not dispatched, and the pump takes no further one.
TEST(CMainDisplayTest, PumpeVerteiltNachDemEndeNichts)
{
  SLeererMain m;
  CHelfer::schalteGlobalesFlagEin("FensterModus");
  ASSERT_TRUE(CMainPruefer::erstelleFenster(m.haupt));
  HWND fenster = CMainPruefer::fenster(m.haupt);
  leereWarteschlange(m.haupt);
  int irgendwas = 0;
  CMain::mspPavrinManager = reinterpret_cast<CPavrinManager *>(&irgendwas);
  CMain::msNochKeinSpiel = false;

  // Dispatched while the program runs: the deactivation reaches the window procedure.
  PostMessageA(fenster, WM_ACTIVATEAPP, 0, 0);
  CMainPruefer::verarbeiteNachrichten(m.haupt);
  EXPECT_FALSE(CMain::msAktiv);

  CMain::msAktiv = true;
  CPavrinManager::setSpielZuende(true);
  PostMessageA(fenster, WM_ACTIVATEAPP, 0, 0);
  PostMessageA(fenster, WM_ACTIVATEAPP, 0, 0);
  CMainPruefer::verarbeiteNachrichten(m.haupt);
  EXPECT_TRUE(CMain::msAktiv);
  MSG uebrig;
  EXPECT_TRUE(PeekMessageA(&uebrig, fenster, 0, 0, PM_REMOVE));
  EXPECT_EQ(uebrig.message, WM_ACTIVATEAPP);

  // Closing the framed window asks the program to end.
  CPavrinManager::setSpielZuende(false);
  PostMessageA(fenster, WM_CLOSE, 0, 0);
  CMainPruefer::verarbeiteNachrichten(m.haupt);
  EXPECT_TRUE(CPavrinManager::getSpielZuende());
  CMain::mspPavrinManager = nullptr;
  CMainPruefer::zerstoereFenster(m.haupt);
}

// Every module is there after the creation and gone after the teardown, twice in a row.
TEST(CMainDisplayTest, ModuleEntstehenUndVergehen)
{
  SLeererMain m;
  CHelfer::schalteGlobalesFlagEin("FensterModus");
  ASSERT_TRUE(CMainPruefer::erstelleFenster(m.haupt));
  for (int runde = 0; runde < 2; ++runde)
  {
    ASSERT_TRUE(CMainPruefer::erstelleModule(m.haupt));
    EXPECT_NE(CMain::mspPavrinManager, nullptr);
    EXPECT_TRUE(APavrinManagerKlient::existiertPavrinManager());
    EXPECT_TRUE(CTonEngine::existiertSoundEngine() && CTonEngine::existiertMusikEngine() &&
                CTonEngine::existiertAthmoEngine() && CTonEngine::Effekt() != nullptr);
    EXPECT_TRUE(CSLNetzwerk::istGestartet());
    CMainPruefer::beendeModule(m.haupt);
    EXPECT_EQ(CMain::mspPavrinManager, nullptr);
    EXPECT_FALSE(APavrinManagerKlient::existiertPavrinManager());
    EXPECT_FALSE(CTonEngine::existiertSoundEngine() || CTonEngine::existiertMusikEngine() ||
                 CTonEngine::existiertAthmoEngine() || CTonEngine::Effekt() != nullptr);
    EXPECT_FALSE(CSLNetzwerk::istGestartet());
  }
  CMainPruefer::zerstoereFenster(m.haupt);
}
