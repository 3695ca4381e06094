#include "foundation/tests/TestDatenWurzel.h"
#include "simulation/core/CNorveltManager.h"
#include "simulation/core/CSLSimulation.h"
#include "simulation/core/CSimulation.h"
#include "simulation/core/CSimulationsTestStandardParameter.h"
#include "simulation/guests/CUrlauberPool.h"
#include "simulation/mobiles/CLFZQuelle.h"
#include "simulation/mobiles/CLFZSenke.h"
#include "simulation/players/CSpielEndeBedingungen.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

// A game owns its guest pool and its working copy of the end-of-game conditions. The conditions
// stand in the save between the map and the conflicts, and after a reload the game's copy is again
// the one that checks the medals, not the scenario's that came with the parameters. A game played
// and ended before it changes nothing: its players are made before the game and would count their
// statistics' first samples from where the earlier game stopped, and the reload would move them.
TEST(SimulationsTeileTest, SpielEndeBedingungenImSpielstandUndWiederAktuell)
{
  CTestDatenWurzel wurzel;
  CNorveltManager manager;
  CSimulationsTestStandardParameter parameter(CIntvector2D(10, 10));
  ASSERT_TRUE(CSLSimulation::initialisiereUndStarte(parameter));
  for (int i = 0; i < 20; ++i)
    CSLSimulation::getSimulationsObjekt().schritt();
  CSLSimulation::beenden();
  ASSERT_TRUE(CSLSimulation::initialisiere(parameter));
  CSimulation & simulation = CSLSimulation::getSimulationsObjekt();
  ASSERT_NE(simulation.getUrlauberPool(), nullptr);
  ASSERT_NE(simulation.getSpielEndeBedingungen(), nullptr);
  EXPECT_EQ(CSpielEndeBedingungen::getAktuelle(), simulation.getSpielEndeBedingungen());
  EXPECT_EQ(simulation.getAnzahlUrlauber(), 0);

  std::ostringstream aus;
  aus << simulation;
  const std::string text = aus.str();
  const auto map = text.find("Map:");
  const auto gold = text.find("Gold", map);
  const auto konflikte = text.find("Konflikte {", map);
  ASSERT_NE(gold, std::string::npos);
  EXPECT_LT(gold, konflikte);

  const std::string datei = (wurzel.pfad() / "teile.sav").string();
  ASSERT_TRUE(CSLSimulation::speichereSpielstandUnter(datei));
  ASSERT_TRUE(CSLSimulation::ladeSpielstandVon(datei));
  CSimulation & geladen = CSLSimulation::getSimulationsObjekt();
  EXPECT_EQ(CSpielEndeBedingungen::getAktuelle(), geladen.getSpielEndeBedingungen());
  std::ostringstream wieder;
  wieder << geladen;
  EXPECT_EQ(wieder.str(), text);
  CSLSimulation::beenden();
  EXPECT_EQ(CSpielEndeBedingungen::getAktuelle(), nullptr);
}

// Aircraft sources and sinks name the airports of one game: a load and the end of the game take them
// away, so none is left pointing at a building that is gone.
TEST(SimulationsTeileTest, FlugzeugQuellenUndSenkenGehenMitDemSpiel)
{
  CTestDatenWurzel wurzel;
  CNorveltManager manager;
  CSimulationsTestStandardParameter parameter(CIntvector2D(10, 10));
  ASSERT_TRUE(CSLSimulation::initialisiere(parameter));
  std::ostringstream aus;
  aus << CSLSimulation::getSimulationsObjekt();
  CLFZSenke::erstelle(nullptr, nullptr);
  CLFZQuelle::erstelle(nullptr, nullptr);
  std::istringstream ein(aus.str());
  ein >> CSLSimulation::getSimulationsObjekt();
  EXPECT_TRUE(CLFZSenke::getListe().empty());
  EXPECT_TRUE(CLFZQuelle::getListe().empty());
  CLFZSenke::erstelle(nullptr, nullptr);
  CLFZQuelle::erstelle(nullptr, nullptr);
  CSLSimulation::beenden();
  EXPECT_TRUE(CLFZSenke::getListe().empty());
  EXPECT_TRUE(CLFZQuelle::getListe().empty());
}
