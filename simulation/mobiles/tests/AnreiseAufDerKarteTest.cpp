#include "simulation/commands/CSimulationsBefehlPlatziereFlughafen.h"
#include "simulation/core/CZeit.h"
#include "simulation/core/KBus.h"
#include "simulation/core/tests/EchtesSpielTestHilfen.h"
#include "simulation/guests/CUrlauberPool.h"
#include "simulation/guests/CUrlauberQuelle.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/tests/MapTestHilfen.h"
#include "simulation/mobiles/CBus.h"
#include "simulation/mobiles/CBusQuelle.h"
#include "simulation/mobiles/CKFZFabrik.h"
#include "simulation/mobiles/CLFZ.h"
#include "simulation/mobiles/CLFZFabrik.h"
#include "simulation/mobiles/CLFZQuelle.h"
#include "simulation/mobiles/CLFZSenke.h"
#include "simulation/paths/IWegeSystem.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
class AnreiseAufDerKarteTest : public AEchtesSpielTest
{
protected:
  struct CAnreiseBusTakt : KBus
  {
    static int periode() { return mcWarteZeitAmStart; }
  };
};
} // namespace

// The airport gets its air routes with sources and sinks and its guest source; on the next day an
// aircraft of the data's small type comes for it, lands, unloads the pool's guests into the
// airport's guest source on the terminal rail and flies on to the sink, which takes it.
TEST_F(AnreiseAufDerKarteTest, FlugzeugLandetUndBringtUrlauber)
{
  starte(40);
  ISimulationIntern & simulation = AEchtesSpielTest::simulation();
  IGebaeude & flughafen = stelleAuf("Flughafen", CKoordinate(20, 20), true);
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

// The airport placed as the editor places it, with its ring road, and an information office beside
// the ring: a package bus asked for at the airport waits at the airport's bus source through one
// period of its departure clock, is handed out again meanwhile, leaves on the clock's second call and
// drives the ring to the office; arrived and empty, the car factory removes it with its car.
TEST_F(AnreiseAufDerKarteTest, BusFaehrtAufSeinemTaktZurInformation)
{
  starte(40);
  {
    CEditierModus editor;
    CSimulationsBefehlPlatziereFlughafen(CKoordinate(20, 20)).fuehreAus();
  }
  ASSERT_FALSE(map().getFeld(CKoordinate(20, 20))->hatKeinGebaeude());
  IGebaeude & flughafen = map().getFeld(CKoordinate(20, 20))->getGebaeude();
  IGebaeude & info = stelleAuf("FeriantenInformation", CKoordinate(19, 15), true);
  ASSERT_TRUE(flughafen.hatZugang("KfzZugang"));
  ASSERT_TRUE(info.hatZugang("KfzZugang"));

  CKFZFabrik & autos = simulation().getWegeSystem().getKFZFabrik();
  CBus * bus = autos.produziereBus(&flughafen, &info);
  ASSERT_NE(bus, nullptr);
  ASSERT_NE(bus->getKFZ(), nullptr);
  EXPECT_EQ(&bus->getKFZ()->getAufenthaltsort(), CBusQuelle::getBusQuelle(flughafen)->getStartKnoten());
  const auto gibtEs = [&autos](const CBus * b) {
    return std::find(autos.getBusListe().begin(), autos.getBusListe().end(), b) != autos.getBusListe().end();
  };

  int schritte = 0;
  while (bus->wartetAufEinsteigendeFahrgaeste() && schritte <= 3 * CAnreiseBusTakt::periode())
  {
    EXPECT_EQ(autos.produziereBus(&flughafen, &info), bus) << "the waiting bus takes the next guest";
    simulation().schritt();
    ++schritte;
  }
  EXPECT_FALSE(bus->wartetAufEinsteigendeFahrgaeste());
  EXPECT_GE(schritte, CAnreiseBusTakt::periode()) << "it waits one whole period";
  EXPECT_LE(schritte, 2 * CAnreiseBusTakt::periode()) << "and leaves on the second call";
  CBus * naechster = autos.produziereBus(&flughafen, &info);
  EXPECT_NE(naechster, bus) << "a bus on its way takes nobody";
  EXPECT_EQ(autos.getBusListe().size(), 2u);

  bool angekommen = false;
  for (schritte = 0; schritte < 20000 && gibtEs(bus); ++schritte)
  {
    angekommen = angekommen || bus->wartetAmZiel();
    simulation().schritt();
  }
  EXPECT_TRUE(angekommen) << "at the information office within " << schritte << " steps";
  EXPECT_FALSE(gibtEs(bus)) << "arrived and empty, it is removed";
}
