#include "app/CAnwendungFeriant.h"
#include "app/CSpieloberflaeche.h"
#include "app/tests/SpielAnwendungTestHilfen.h"
#include "foundation/CDateiName.h"
#include "foundation/CHelfer.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "gui/drawing/AAnimationsManagerKlient.h"
#include "gui/framework/controls/tests/KnopfTestHilfen.h"
#include "gui/framework/menus/CLadeBildschirm.h"
#include "gui/gamestate/CSpielMenueModus.h"
#include "gui/gamestate/CSpielZustand.h"
#include "simulation/core/CSLSimulation.h"
#include "simulation/core/CSimulationsParameter.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/core/ALokalerSpielerKlient.h"
#include "simulation/core/ISimulationIntern.h"
#include "simulation/players/CLokalerSpieler.h"

#include <filesystem>
#include <list>

namespace
{
struct SSpielTasten : KTasten
{
  static constexpr int zoomOut = mcTC_ZoomOut;
};

// The game of the shared fixture; the fixed mouse sequence some tests switch on ends with each test.
class CSpielAnwendungTest : public CSpielAnwendungTestBasis
{
protected:
  ~CSpielAnwendungTest() override { CHelfer::schalteGlobalesFlagAus("FesterMausAblauf"); }
};
} // namespace

TEST_F(CSpielAnwendungTest, SpielBeginntMitSiegMenueUndEscapeSchliesstUndOeffnet)
{
  ASSERT_TRUE(gestartet);
  ASSERT_NE(anwendung->getSpieloberflaeche(), nullptr);
  EXPECT_NE(anwendung->getSpieloberflaeche()->getSpielAnsicht(), nullptr);
  EXPECT_NE(anwendung->getSpieloberflaeche()->getToolTip(), nullptr);
  // The set-up steps were each presented on the loading screen, which is gone once the surface stands.
  EXPECT_GE(grafik.anzahlRefresh, 4);
  EXPECT_EQ(CLadeBildschirm::getLadeSchirm(), nullptr);
  EXPECT_TRUE(AAnimationsManagerKlient::existiertAnimationsManager());
  EXPECT_EQ(zustand().getOffenesMenue(), MENUE_Sieg);
  EXPECT_FALSE(anwendung->istBeendet());

  // In the info mode Escape closes the open menu; with none open it opens the toucan menu.
  taste(STastenBlick::esc);
  EXPECT_EQ(zustand().getOffenesMenue(), MENUE_Kein);
  taste(STastenBlick::esc);
  EXPECT_EQ(zustand().getOffenesMenue(), MENUE_Tukan);
}

TEST_F(CSpielAnwendungTest, OhneAnwendungKeinAnimationsManager)
{
  ASSERT_TRUE(gestartet);
  anwendung.reset();
  EXPECT_FALSE(AAnimationsManagerKlient::existiertAnimationsManager());
}

TEST_F(CSpielAnwendungTest, ZoomTastenBleibenInDenGrenzen)
{
  ASSERT_TRUE(gestartet);
  for (int i = 0; i < 30; ++i)
    taste(STastenBlick::zoomIn);
  const float oben = zustand().getZielZoomfaktor();
  taste(STastenBlick::zoomIn);
  EXPECT_FLOAT_EQ(zustand().getZielZoomfaktor(), oben);
  taste(SSpielTasten::zoomOut);
  EXPECT_LT(zustand().getZielZoomfaktor(), oben);
}

// With the scripted mouse replay every pass is a frame with one simulation step, also at speed 0.
TEST_F(CSpielAnwendungTest, FesterMausAblaufGibtEinenSchrittProDurchlauf)
{
  ASSERT_TRUE(gestartet);
  zustand().setSpielGeschwindigkeit(0);
  const std::uint32_t vorher = CSLSimulation::getSimulation().getZeitInSchritten();
  CHelfer::schalteGlobalesFlagEin("FesterMausAblauf");
  EXPECT_TRUE(anwendung->istFrameFaellig());
  EXPECT_TRUE(anwendung->istFrameFaellig());
  EXPECT_EQ(CSLSimulation::getSimulation().getZeitInSchritten(), vorher + 2);
  CHelfer::schalteGlobalesFlagAus("FesterMausAblauf");
  EXPECT_FALSE(anwendung->istFrameFaellig()) << "the gate opens only 40 ms after the last frame";
  EXPECT_EQ(CSLSimulation::getSimulation().getZeitInSchritten(), vorher + 2);
}

namespace
{
// A new game of a shipped scenario and its player's first view.
class CErsteAnsichtTestBasis : public CSpielAnwendungTestBasis, public ::testing::WithParamInterface<const char *>
{
protected:
  explicit CErsteAnsichtTestBasis(int computerSpieler) : CSpielAnwendungTestBasis(GetParam(), computerSpieler) {}

  // The player's first office lies within the screen.
  void erwarteEigenesBueroAufDemSchirm()
  {
    ASSERT_TRUE(ALokalerSpielerKlient::existiertLokalerSpieler());
    const std::list<IGebaeude *> & bueros = ALokalerSpielerKlient::getLokalerSpieler().getFeriantenInformationenListe();
    ASSERT_FALSE(bueros.empty());
    const CIntvector2D aufDemSchirm =
      CIntvector2D(bueros.front()->getKoordinate().getAlsAbsolutePixelKoordinateFlach()) - zustand().getSpielansichtsPosition();
    EXPECT_GE(aufDemSchirm.getX(), 0) << GetParam();
    EXPECT_GE(aufDemSchirm.getY(), 0) << GetParam();
    EXPECT_LT(aufDemSchirm.getX(), grafik.getAufloesungX()) << GetParam();
    EXPECT_LT(aufDemSchirm.getY(), grafik.getAufloesungY()) << GetParam();
  }
};

// A new game of the shipped data with computer opponents, and its player's first view: his own office
// is on the screen, wherever the map puts the others', so that he does not build beside theirs in vain.
class CErsteAnsichtTest : public CErsteAnsichtTestBasis
{
protected:
  CErsteAnsichtTest() : CErsteAnsichtTestBasis(3) {}
};
} // namespace

TEST_P(CErsteAnsichtTest, ZeigtDasEigeneBueroWoAndereBuerosStehen)
{
  ASSERT_TRUE(gestartet) << GetParam();
  ASSERT_TRUE(CAnwendungFeriant::stehenFremdeBueros()) << GetParam() << ": the map has no other player's office";
  erwarteEigenesBueroAufDemSchirm();
}

INSTANTIATE_TEST_SUITE_P(SpieleMitComputerSpielern, CErsteAnsichtTest,
                         ::testing::Values("%Szenarien%kampagne_safari_02.dat", "%Szenarien%freiesspiel_strand.dat",
                                           "%Szenarien%freiesspiel_tiefsee.dat"));

namespace
{
// A new game of the player alone whose map's own view misses his office and no game-state file sets
// one: he finds his office on the screen, not the map's empty north-west corner. A tutorial keeps the
// map's own view, which its pages start from.
class CErsteAnsichtAlleinTest : public CErsteAnsichtTestBasis
{
protected:
  CErsteAnsichtAlleinTest() : CErsteAnsichtTestBasis(0) {}
};
} // namespace

TEST_P(CErsteAnsichtAlleinTest, ZeigtDasEigeneBuero)
{
  ASSERT_TRUE(gestartet) << GetParam();
  ASSERT_FALSE(CAnwendungFeriant::stehenFremdeBueros()) << GetParam();
  ASSERT_FALSE(CDateiName(std::string(CAnwendungFeriant::mcErsteAnsichtsDatei)).existiertDatei());
  erwarteEigenesBueroAufDemSchirm();
  EXPECT_TRUE(CAnwendungFeriant::istEigenesBueroZuSehen(zustand())) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(SpieleAllein, CErsteAnsichtAlleinTest,
                         ::testing::Values("%Szenarien%freiesspiel_safari.dat", "%Szenarien%freiesspiel_strand.dat",
                                           "%Szenarien%freiesspiel_tiefsee.dat", "%Szenarien%kampagne_safari_01.dat",
                                           "%Szenarien%kampagne_safari_02.dat", "%Szenarien%kampagne_strand_01.dat",
                                           "%Szenarien%kampagne_strand_02.dat", "%Szenarien%kampagne_strand_03.dat",
                                           "%Szenarien%kampagne_tiefsee_01.dat", "%Szenarien%kampagne_tiefsee_02.dat"));

namespace
{
// A tutorial lesson of the player alone.
class CErsteAnsichtTutorialTest : public CSpielAnwendungTestBasis, public ::testing::WithParamInterface<const char *>
{
protected:
  CErsteAnsichtTutorialTest() : CSpielAnwendungTestBasis(GetParam()) {}
};
} // namespace

TEST_P(CErsteAnsichtTutorialTest, BehaeltDieAnsichtDerKarte)
{
  ASSERT_TRUE(gestartet) << GetParam();
  ASSERT_TRUE(CAnwendungFeriant::istTutorial()) << GetParam();
  EXPECT_EQ(zustand().getSpielansichtsPosition(), CIntvector2D(0, 0)) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Lektionen, CErsteAnsichtTutorialTest,
                         ::testing::Values("%Szenarien%tutorial_01.dat", "%Szenarien%tutorial_02.dat",
                                           "%Szenarien%tutorial_03.dat"));
