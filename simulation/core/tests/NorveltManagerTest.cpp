/*
 * Checks what the module manager sets up, drives and clears away. While a manager lives, the
 * static client classes hand out its factories, engine and command broker; once it is gone they
 * report that nothing exists. Each step of the manager runs the simulation clock before the
 * animation clock. The static flags belong to no single manager and outlast it, so a test that
 * sets them has to put them back.
 */
#include "graphics/AGrafikEngineTaktKlient.h"
#include "graphics/CQuilbeckManager.h"
#include "simulation/core/ANorveltManagerKlient.h"
#include "simulation/core/ASchienenFabrikKlient.h"
#include "simulation/core/ASchleusenVerwaltungKlient.h"
#include "simulation/core/ASimulationsBefehl.h"
#include "simulation/core/ASimulationsTaktKlient.h"
#include "simulation/core/CNorveltManager.h"
#include "simulation/core/CSimulationsTakt.h"
#include "simulation/core/tests/CTestVerbindung.h"
#include "simulation/factories/CSchienenFabrik.h"
#include "simulation/map/CKonflikt.h"
#include "simulation/map/CSchleusenVerwaltung.h"
#include "simulation/map/tests/BauFlaechenTestHilfen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Reaches the static parts the way the module's clients do.
struct CNorveltManagerZugang : ASimulationsBefehl, ASimulationsTaktKlient
{
  // The existence check comes first and turns a missing broker into a null pointer, which lets the
  // tests compare before and after the manager's life.
  static IBefehlsVermittler * vermittler()
  {
    return ASimulationsBefehl::existiertBefehlsVermittler() ? &ASimulationsBefehl::getBefehlsVermittler() : nullptr;
  }
  static CNorveltManager * manager()
  {
    return ANorveltManagerKlient::existiertNorveltManager() ? &ANorveltManagerKlient::getNorveltManager() : nullptr;
  }
  using ASimulationsTaktKlient::anmeldenAnTakt;
  using ASimulationsTaktKlient::abmeldenVonTakt;
};
} // namespace

TEST(NorveltManagerTest, BautAufUndRaeumtInOrdnungAb)
{
  {
    CNorveltManager manager(nullptr, 1024, 768, 16, true);
    EXPECT_EQ(CNorveltManagerZugang::manager(), &manager);
    EXPECT_EQ(manager.getGrafikEngine3D(), nullptr) << "no window: the window-less engine";
    ASSERT_NE(manager.getGrafikEngine(), nullptr);
    // Addresses are compared, not contents: the clients must reach the manager's own objects and
    // no copies.
    EXPECT_EQ(&ASchienenFabrikKlient::getSchienenFabrik(), &manager.getSchienenFabrik());
    EXPECT_EQ(&ASchleusenVerwaltungKlient::getSchleusenVerwaltung(), &manager.getSchleusenVerwaltung());
    EXPECT_EQ(ANorveltManagerKlient::getGrafikEngine(), manager.getGrafikEngine());
    EXPECT_EQ(&ANorveltManagerKlient::getSchienenFabrik(), &manager.getSchienenFabrik());
    EXPECT_EQ(&ANorveltManagerKlient::getAnimationsFabrik(), &manager.getAnimationsFabrik());

    // Kept to compare with later: the manager still holds its local broker after the static entry
    // is cleared, and must install that one again.
    IBefehlsVermittler * lokal = CNorveltManagerZugang::vermittler();
    ASSERT_NE(lokal, nullptr);
    ASimulationsBefehl::setBefehlsVermittler(nullptr); // as a network game would install its own
    manager.setzeLokalenBefehlsVermittler();
    EXPECT_EQ(CNorveltManagerZugang::vermittler(), lokal) << "the same broker again, no second one";
  }
  // The manager's scope has ended, so its destructor must have taken back each static entry
  // checked here.
  EXPECT_EQ(CNorveltManagerZugang::manager(), nullptr);
  EXPECT_EQ(CNorveltManagerZugang::vermittler(), nullptr);
  EXPECT_FALSE(ASchienenFabrikKlient::existiertSchienenFabrik());
  EXPECT_FALSE(ASchleusenVerwaltungKlient::existiertSchleusenVerwaltung());
}

TEST(NorveltManagerTest, SimulationsTaktVorAnimationsTakt)
{
  CNorveltManager manager;
  // The module's clock outlives every game, and the last game's end stopped it.
  CNorveltManager::getTaktManager().start();
  std::vector<std::string> protokoll;
  CTestVerbindung simulation([&] { protokoll.push_back("Simulation"); });
  CTestVerbindung animation([&] { protokoll.push_back("Animation"); });
  AGrafikEngineTaktKlient animationsKlient;
  // The animation signs on first on purpose. If the order of signing on decided, it would also
  // lead the log; the expected log starts with the simulation.
  animationsKlient.anmeldenAnTakt(&animation, 1, 0);
  CNorveltManagerZugang::anmeldenAnTakt(&simulation, 1, 0);

  manager.schritt();
  manager.schritt();
  EXPECT_EQ(protokoll, (std::vector<std::string>{"Simulation", "Animation", "Simulation", "Animation"}));

  // The clock lives on after this test while both connections are local objects, so they sign off
  // before they go out of scope.
  CNorveltManagerZugang::abmeldenVonTakt(&simulation, 1);
  animationsKlient.abmeldenVonTakt(&animation, 1);
}

TEST(NorveltManagerTest, DieFlaggenUeberlebenDasModul)
{
  // Both flags are set before a manager exists, then live through one full construction and
  // destruction and the construction of a second manager.
  CNorveltManager::setZurueckZumMenue(true);
  CNorveltManager::setMitwirkendeZeigen(true);
  {
    CNorveltManager manager;
  }
  CNorveltManager manager;
  EXPECT_TRUE(CNorveltManager::getZurueckZumMenue());
  EXPECT_TRUE(CNorveltManager::getMitwirkendeZeigen());
  EXPECT_FALSE(CNorveltManager::getSpielZuende());
  EXPECT_FALSE(CNorveltManager::getAufloesungGeaendert());
  // Static flags would otherwise still be set for the tests that run after this one in the same
  // process.
  CNorveltManager::setZurueckZumMenue(false);
  CNorveltManager::setMitwirkendeZeigen(false);
}

namespace
{
class NorveltManagerKonfliktTest : public ABauFlaechenTest
{
};
} // namespace

TEST_F(NorveltManagerKonfliktTest, DeinitialisierenBeendetAlleKonflikte)
{
  CNorveltManager manager;
  CMap map(CIntvector2D(20, 20));
  CTestSpieler a, b;
  erzeugeKonflikt(map, a, CKoordinate(0, 0), b, CKoordinate(2, 0));
  // Makes sure there is a conflict to end; without it the empty list at the end would prove
  // nothing.
  ASSERT_FALSE(CKonflikt::getListe().empty());
  manager.deinitialisiere(); // the lock manager was never switched on
  EXPECT_TRUE(CKonflikt::getListe().empty());
}
