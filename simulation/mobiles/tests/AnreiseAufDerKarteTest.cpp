#include "foundation/CDateiName.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/tests/TestDatenWurzel.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/core/ASimulationsTaktKlient.h"
#include "simulation/core/CNorveltManager.h"
#include "simulation/core/CSLSimulation.h"
#include "simulation/core/CSimulationsTestStandardParameter.h"
#include "simulation/core/CZeit.h"
#include "simulation/core/ISimulationIntern.h"
#include "simulation/guests/CUrlauberPool.h"
#include "simulation/guests/CUrlauberQuelle.h"
#include "simulation/map/CBauFlaeche.h"
#include "simulation/map/CMap.h"
#include "simulation/mobiles/CLFZ.h"
#include "simulation/mobiles/CLFZFabrik.h"
#include "simulation/mobiles/CLFZQuelle.h"
#include "simulation/mobiles/CLFZSenke.h"
#include "simulation/paths/CStrassentyp2SchienenListe.h"
#include "simulation/paths/IWegeSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

namespace
{
// The simulation clock is process-wide and a game that ends halts it: the next test finds it as
// this one found it.
struct CAnreiseTaktFortsetzer : ASimulationsTaktKlient
{
  static void setzeFort() { starteTakt(); }
};

// A running game over a copy of the shipped data: factory files, vehicle types, building types and
// rail types are the real ones.
class AnreiseAufDerKarteTest : public ::testing::Test
{
protected:
  AnreiseAufDerKarteTest()
  {
    std::filesystem::copy(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data" / "global",
                          std::filesystem::current_path() / "global", std::filesystem::copy_options::recursive);
    CPfadeVerzeichnis::zuruecksetzen();
    CDateiName::setWeltenPfad("");
    CStrassentyp2SchienenListe::zuruecksetzen();
    mpManager = std::make_unique<CNorveltManager>();
  }
  ~AnreiseAufDerKarteTest() override
  {
    CSLSimulation::beenden();
    CAnreiseTaktFortsetzer::setzeFort();
    mpManager.reset();
    CStrassentyp2SchienenListe::zuruecksetzen();
    CPfadeVerzeichnis::zuruecksetzen();
  }

  // The building of that data type, placed with its anchor at the field, as a player's placing does.
  static IGebaeude & platziere(ISimulationIntern & simulation, const std::string & typName, const CKoordinate & anker)
  {
    CGebaeudeFabrik & fabrik = simulation.getGebaeudeFabrik();
    const CGebaeudeTyp & typ = fabrik.getPrototyp(typName);
    IGebaeude & gebaeude = fabrik.produziereMitAddons(typ);
    CBauFlaeche flaeche(simulation.getMap(), anker, typ);
    flaeche.GebaeudeBauenOhneSicherheitsabfrage(gebaeude);
    simulation.getMap()->ausloesenEreignisAenderungFelder(flaeche.getMapVeraenderungen());
    return gebaeude;
  }

  CTestDatenWurzel mWurzel;
  std::unique_ptr<CNorveltManager> mpManager;
};
} // namespace

// The airport gets its air routes with sources and sinks and its guest source; on the next day an
// aircraft of the data's small type comes for it, lands, unloads the pool's guests into the
// airport's guest source on the terminal rail and flies on to the sink, which takes it.
TEST_F(AnreiseAufDerKarteTest, FlugzeugLandetUndBringtUrlauber)
{
  CSimulationsTestStandardParameter parameter(CIntvector2D(40, 40));
  ASSERT_TRUE(CSLSimulation::initialisiereUndStarte(parameter));
  ISimulationIntern & simulation = CSLSimulation::getSimulation();
  IGebaeude & flughafen = platziere(simulation, "Flughafen", CKoordinate(20, 20));
  ASSERT_FALSE(CLFZQuelle::getListe().empty());
  ASSERT_FALSE(CLFZSenke::getListe().empty());
  ASSERT_EQ(CUrlauberQuelle::getListe().size(), 1u);
  CUrlauberQuelle & ankunft = *CUrlauberQuelle::getListe().front();
  EXPECT_TRUE(*ankunft.getGebaeude() == flughafen) << "the airport's own guest source";
  CUrlauberPool & pool = *simulation.getUrlauberPool();
  const int imPool = pool.getAnzahlUrlauber();
  ASSERT_GT(imPool, 0);

  CLFZFabrik & fabrik = simulation.getWegeSystem().getLFZFabrik();
  int schritte = 0;
  while (fabrik.getProduktListe().empty() && schritte < 2 * CZeit::getSchritteProTag())
  {
    simulation.schritt();
    ++schritte;
  }
  ASSERT_EQ(fabrik.getProduktListe().size(), 1u) << "one aircraft on the first new day";
  const CLFZ & flieger = *fabrik.getProduktListe().front();
  EXPECT_EQ(flieger.getMobilTyp().getName(), "Flugzeug_Klein");
  EXPECT_EQ(flieger.getFlughafen(), &flughafen);
  const int passagiere = std::min(flieger.getAnzahlPassagiere(), imPool);

  for (schritte = 0; schritte < 20000 && !fabrik.getProduktListe().empty() && flieger.istImAnflug(); ++schritte)
    simulation.schritt();
  ASSERT_FALSE(fabrik.getProduktListe().empty());
  EXPECT_FALSE(flieger.istImAnflug()) << "landed and unloaded within " << schritte << " steps";
  EXPECT_EQ(ankunft.getFuhre(), passagiere);
  EXPECT_EQ(pool.getAnzahlUrlauber(), imPool - passagiere);

  for (schritte = 0; schritte < 20000 && !fabrik.getProduktListe().empty(); ++schritte)
    simulation.schritt();
  EXPECT_TRUE(fabrik.getProduktListe().empty()) << "the sink took the aircraft";
}
