/*
 * Checks that the engine, its 3D form and its clock can be reached through the client base classes
 * while a CQuilbeckManager exists, and no longer once it has ended. The queries are static, so
 * they answer from shared state and not from a client object. One test runs the manager without a
 * window and also drives the clock by hand, the other uses the window and device of
 * CGrafikTestUmgebung.
 */
#include "foundation/CEreignisVerbindung0.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "graphics/AGrafik3DKlient.h"
#include "graphics/AGrafikEngineTaktKlient.h"
#include "graphics/AQuilbeckManagerKlient.h"
#include "graphics/CQuilbeckManager.h"
#include "graphics/IGrafik.h"
#include "graphics/tests/GrafikTestUmgebung.h"

#include <gtest/gtest.h>

namespace
{
// A client as the engine's users are: it reaches the engine through all three bases.
struct CKlient : AQuilbeckManagerKlient, AGrafik3DKlient, AGrafikEngineTaktKlient
{
  using AGrafik3DKlient::existiertGrafik3D;
  using AGrafikEngineTaktKlient::existiertTaktManager;
  using AQuilbeckManagerKlient::existiertQuilbeckManager;
  using AQuilbeckManagerKlient::getGrafikEngine;
  using AQuilbeckManagerKlient::getGrafikEngine3D;
};

struct CZaehler : CEreignisVerbindung0
{
  void aufrufen() override { ++aufrufe; }
  int aufrufe = 0;
};

// Valid only once no manager exists. It asks through all three bases, so a pointer left behind in
// one of them is noticed.
void erwarteNichtsMehr()
{
  EXPECT_FALSE(CKlient::existiertQuilbeckManager());
  EXPECT_EQ(CKlient::getGrafikEngine(), nullptr);
  EXPECT_EQ(CKlient::getGrafikEngine3D(), nullptr);
  EXPECT_FALSE(CKlient::existiertGrafik3D());
  EXPECT_FALSE(CKlient::existiertTaktManager());
}
} // namespace

TEST(CQuilbeckManagerTest, OhneFensterUndDanachNichtsMehr)
{
  {
    // The inner block sets the manager's end. Locals are destroyed in reverse order, so the
    // counter and the client go before the manager they used.
    CQuilbeckManager manager;
    CKlient klient;
    ASSERT_TRUE(CKlient::existiertQuilbeckManager());
    ASSERT_NE(CKlient::getGrafikEngine(), nullptr);
    EXPECT_EQ(CKlient::getGrafikEngine(), manager.getGrafikEngine());
    // The window-less engine reports no resolution, whatever it was made with.
    EXPECT_EQ(manager.getGrafikEngine()->getAufloesungX(), 0);
    EXPECT_EQ(manager.getGrafikEngine()->getAufloesungY(), 0);
    EXPECT_EQ(manager.getGrafikEngine3D(), nullptr);
    EXPECT_FALSE(CKlient::existiertGrafik3D());

    CZaehler zaehler;
    // With these values each schritt calls the counter once: two steps give 2, and the step after
    // signing off leaves it at 2.
    klient.anmeldenAnTakt(&zaehler, 1, 0);
    manager.schritt();
    manager.schritt();
    EXPECT_EQ(zaehler.aufrufe, 2);
    klient.abmeldenVonTakt(&zaehler, 1);
    manager.schritt();
    EXPECT_EQ(zaehler.aufrufe, 2);
  }
  erwarteNichtsMehr();

  // Registering without a clock is the caller's mistake: logged, and nothing happens.
  CLogMitschnitt log;
  CKlient spaet;
  CZaehler zaehler;
  spaet.anmeldenAnTakt(&zaehler, 1, 0);
  EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 1u);
}

TEST(CQuilbeckManagerDisplayTest, MitFensterUndDanachNichtsMehr)
{
  CGrafikTestUmgebung u;
  // starte returns an error text, empty on success. The test must stop here on failure, since
  // u.grafik may then be null.
  ASSERT_EQ(u.starte(), "");
  EXPECT_TRUE(CKlient::existiertGrafik3D());
  EXPECT_EQ(CKlient::getGrafikEngine3D(), u.grafik);
  EXPECT_EQ(CKlient::getGrafikEngine(), static_cast<IGrafik *>(u.grafik));
  EXPECT_EQ(u.grafik->getAufloesungX(), 320);
  EXPECT_TRUE(CKlient::existiertTaktManager());
  // This also sets u.grafik to null, so the engine must not be used through it from here on.
  u.beendeManager();
  erwarteNichtsMehr();
}
