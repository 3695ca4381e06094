#include "simulation/mobiles/CBus.h"

#include "simulation/buildings/tests/GebaeudeTestHilfen.h"
#include "simulation/core/CSimulationsTakt.h"
#include "simulation/core/tests/CTestSimulation.h"
#include "simulation/mobiles/CBusQuelle.h"
#include "simulation/mobiles/CKFZFabrik.h"
#include "simulation/mobiles/tests/MobilTestUmgebung.h"
#include "simulation/paths/tests/CTestWegeSystem.h"
#include "simulation/paths/tests/CWegeTestUmgebung.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

namespace
{
// An airport with a bus source and an information office, both with road and guest access nodes;
// the office's road access is the airport's, so a departed bus stands at its target at once.
class BusTest : public ::testing::Test
{
protected:
  BusTest()
  {
    wegetest::setzeZaehlerZurueck();
    CBusID::reset();
    CKFZID::reset();
    mSimulation.mpMap = &mMap;
    mWegeSystem.mpMobilQueue = std::make_unique<CMobilQueue>(mWegeSystem);
    neueFabrik();
    mStrasse = &mWegeSystem.mFahrbahnen.erstelleKnoten(CFloatVektor2D(10, 20));
    mFlughafen.mZugaenge["KfzZugang"] = mStrasse;
    mFlughafen.mZugaenge["UrlauberZugang"] = &mWegeSystem.mUrlauber.erstelleKnoten(CFloatVektor2D(10, 30));
    mTI.mZugaenge["KfzZugang"] = mStrasse;
    mTI.mZugaenge["UrlauberZugang"] = &mWegeSystem.mUrlauber.erstelleKnoten(CFloatVektor2D(40, 30));
  }

  CKFZFabrik & fabrik() { return *mWegeSystem.mpKFZFabrik; }
  // A factory with the bus type; one before it goes with its buses.
  void neueFabrik()
  {
    mWegeSystem.mpKFZFabrik = std::make_unique<CKFZFabrik>();
    auto * typ = new CKFZTyp();
    typ->setName(CKFZFabrik::mcBusTypName);
    typ->setAussehen(CAussehen(CKFZFabrik::mcBusTypName));
    fabrik().fuegePrototypHinzu(typ);
  }
  void schritte(int anzahl)
  {
    for (int i = 0; i < anzahl; ++i)
    {
      mSimulation.getZeit().setZeit(static_cast<int>(mSimulation.getZeit().getSchritte()) + 1);
      mTakt.schritt();
    }
  }

  CSimulationsTakt mTakt;
  CMap mMap{CIntvector2D(12, 12)};
  CTestSimulation mSimulation;
  CTestWegeSystem mWegeSystem;
  CGebaeudeTestTyp mTyp{"BusHalt", 10, 0, 0};
  CZugangsTestGebaeude mFlughafen{mTyp};
  CZugangsTestGebaeude mTI{mTyp};
  CWegeKnoten * mStrasse = nullptr;
};
} // namespace

// A bus takes passengers for one full period of its clock: the first call only arms it, the
// second sends it off. Guests asking for the same trip meanwhile get the same bus; after the
// departure a new bus and car come. Without a bus source at the start there is no bus.
TEST_F(BusTest, AbfahrtNachSeinemTakt)
{
  EXPECT_EQ(fabrik().produziereBus(&mFlughafen, &mTI), nullptr);
  CBusQuelle quelle(&mFlughafen);
  CBus * bus = fabrik().produziereBus(&mFlughafen, &mTI);
  ASSERT_NE(bus, nullptr);
  EXPECT_EQ(&bus->getKFZ()->getAufenthaltsort(), mStrasse);
  EXPECT_EQ(fabrik().produziereBus(&mFlughafen, &mTI), bus);
  EXPECT_NE(fabrik().produziereBus(&mTI, &mFlughafen), bus) << "the way back is another trip";
  EXPECT_EQ(fabrik().produziereBus(&mTI, &mFlughafen), nullptr) << "no bus source at the office";

  schritte(100);
  EXPECT_TRUE(bus->wartetAufEinsteigendeFahrgaeste());
  schritte(1);
  EXPECT_FALSE(bus->wartetAufEinsteigendeFahrgaeste());
  CBus * naechster = fabrik().produziereBus(&mFlughafen, &mTI);
  ASSERT_NE(naechster, nullptr);
  EXPECT_NE(naechster, bus);
  EXPECT_NE(naechster->getKFZ(), bus->getKFZ());
  EXPECT_EQ(fabrik().getProduktListe().size(), 2u);
}

// Passengers leave one at a time, each only more than 20 steps after the last; the bus is empty
// with the last, and the factory's next tick removes the arrived empty bus with its car. The
// riders' shared parking place goes with the last bus and comes again with the next.
TEST_F(BusTest, AussteigenUndEntfernen)
{
  CBusQuelle quelle(&mFlughafen);
  CBus * bus = fabrik().produziereBus(&mFlughafen, &mTI);
  ASSERT_NE(bus, nullptr);
  ASSERT_NE(CBus::getFahrgastKante(), nullptr);
  wegetest::CTestMobilTyp gastTyp;
  wegetest::CTestMobil gast1(gastTyp, mWegeSystem.mUrlauber);
  wegetest::CTestMobil gast2(gastTyp, mWegeSystem.mUrlauber);
  gast1.setAufenthaltsort(*mFlughafen.mZugaenge["UrlauberZugang"]);
  gast2.setAufenthaltsort(*mFlughafen.mZugaenge["UrlauberZugang"]);
  bus->steigEin(&gast1);
  bus->steigEin(&gast2);
  EXPECT_EQ(bus->getAnzahlFahrgaeste(), 2);
  EXPECT_EQ(&gast1.getWegeKante(), CBus::getFahrgastKante());

  bus->fahrAb();
  ASSERT_TRUE(bus->wartetAmZiel());
  struct SAusstieg
  {
    std::uint32_t zeit;
    wegetest::CTestMobil * gast;
    bool erlaubt;
  };
  for (const SAusstieg & fall : {SAusstieg{20, &gast1, false}, SAusstieg{21, &gast1, true},
                                 SAusstieg{41, &gast2, false}, SAusstieg{42, &gast2, true}})
  {
    mSimulation.getZeit().setZeit(static_cast<int>(fall.zeit));
    EXPECT_EQ(bus->steigAus(fall.gast), fall.erlaubt) << fall.zeit;
  }
  EXPECT_TRUE(bus->istLeer());
  EXPECT_EQ(&gast2.getAufenthaltsort(), mTI.mZugaenge["UrlauberZugang"]);
  EXPECT_EQ(&gast2.getWegeKante(), bus->getKante());
  gast1.verlasseKante();
  gast2.verlasseKante();

  mSimulation.getZeit().setZeit(0);
  schritte(20);
  EXPECT_TRUE(fabrik().getBusListe().empty());
  EXPECT_TRUE(CBus::getListe().empty());
  EXPECT_TRUE(fabrik().getProduktListe().empty());
  EXPECT_EQ(CBus::getFahrgastKante(), nullptr);
  ASSERT_NE(fabrik().produziereBus(&mFlughafen, &mTI), nullptr);
  EXPECT_NE(CBus::getFahrgastKante(), nullptr);
}

// The destination goes while two passengers ride: the bus takes them back to where they boarded
// and they get off there; with the start gone too, they get off where the bus stands. Either way the
// bus is empty with the last and writes no building that went.
TEST_F(BusTest, ZielWegFahrgaesteSteigenTrotzdemAus)
{
  for (const bool startAuchWeg : {false, true})
  {
    SCOPED_TRACE(startAuchWeg ? "start gone as well" : "start stands");
    CBusQuelle quelle(&mFlughafen);
    CBus * bus = fabrik().produziereBus(&mFlughafen, &mTI);
    ASSERT_NE(bus, nullptr);
    wegetest::CTestMobilTyp gastTyp;
    wegetest::CTestMobil gast1(gastTyp, mWegeSystem.mUrlauber);
    wegetest::CTestMobil gast2(gastTyp, mWegeSystem.mUrlauber);
    for (wegetest::CTestMobil * gast : {&gast1, &gast2})
    {
      gast->setAufenthaltsort(*mFlughafen.mZugaenge["UrlauberZugang"]);
      bus->steigEin(gast);
    }
    bus->fahrAb();
    if (startAuchWeg)
      CBus::vergissGebaeude(mFlughafen);
    CBus::vergissGebaeude(mTI);
    EXPECT_EQ(bus->getZielGebaeude(), startAuchWeg ? nullptr : &mFlughafen);
    ASSERT_TRUE(bus->wartetAmZiel());
    mSimulation.getZeit().setZeit(21);
    EXPECT_TRUE(bus->steigAus(&gast1));
    mSimulation.getZeit().setZeit(42);
    EXPECT_TRUE(bus->steigAus(&gast2));
    EXPECT_TRUE(bus->istLeer());
    for (wegetest::CTestMobil * gast : {&gast1, &gast2})
    {
      EXPECT_NE(&gast->getWegeKante(), CBus::getFahrgastKante()) << "off the riders' place";
      if (!startAuchWeg)
      {
        EXPECT_EQ(&gast->getAufenthaltsort(), mFlughafen.mZugaenge["UrlauberZugang"]);
      }
      gast->verlasseKante();
    }
    std::ostringstream text;
    text << *bus;
    EXPECT_EQ(text.str().find(mTI.getGebaeudeID().getText() + " "), std::string::npos) << text.str();
    mSimulation.getZeit().setZeit(0);
    schritte(20);
    EXPECT_TRUE(CBus::getListe().empty()) << "the empty bus goes";
  }
}

// Saved buses read back with identity, buildings, flags, passengers, edge and time, are listed
// with the factory again, depart on a clock armed anew and go when the factory goes. The block
// reads its frame alone as no bus.
TEST_F(BusTest, BusListeImSpielstand)
{
  std::ostringstream leer;
  CBus::SpeicherAlleBusse(leer);
  EXPECT_EQ(leer.str(), "BusListe { } \n");

  CBusQuelle quelle(&mFlughafen);
  CBus * bus = fabrik().produziereBus(&mFlughafen, &mTI);
  ASSERT_NE(bus, nullptr);
  std::ostringstream autos;
  autos << fabrik();
  std::ostringstream busse;
  CBus::SpeicherAlleBusse(busse);

  std::istringstream ein(autos.str() + busse.str());
  ein >> fabrik();
  EXPECT_TRUE(CBus::getListe().empty()) << "the buses go before their cars";
  fabrik().ladeBusse(ein);
  EXPECT_TRUE(ein);
  ASSERT_EQ(fabrik().getBusListe().size(), 1u);
  CBus * geladen = fabrik().getBusListe().front();
  EXPECT_EQ(CBus::getListe(), (std::list<CBus *>{geladen}));
  EXPECT_TRUE(geladen->hatAbfahrtsTakt());
  EXPECT_NE(CBus::getFahrgastKante(), nullptr) << "passengers boarding after the load have their place";
  EXPECT_NE(geladen->getKFZ(), nullptr);
  std::ostringstream wieder;
  CBus::SpeicherAlleBusse(wieder);
  EXPECT_EQ(wieder.str(), busse.str());

  std::istringstream busText(geladen->getBusID().getText() + " #0 ");
  CBus * verweis = nullptr;
  CBus * keiner = geladen;
  busText >> verweis >> keiner;
  EXPECT_EQ(verweis, geladen);
  EXPECT_EQ(keiner, nullptr);

  schritte(101);
  EXPECT_FALSE(geladen->wartetAufEinsteigendeFahrgaeste());
  mWegeSystem.mpKFZFabrik.reset();
  EXPECT_TRUE(CBus::getListe().empty());
}

// A rider who waited on board keeps his own waiting loop at the passenger place's pixel after he
// got off; when the last bus went and a new one came, that loop is older than the buses' new
// parking place. Loading takes as the parking place the loop there that no rider holds, so that
// the rider's end and the buses' end each delete only their own.
TEST_F(BusTest, GeladenerParkplatzIstKeineFahrgastSchleife)
{
  CBusQuelle quelle(&mFlughafen);
  CBus * bus = fabrik().produziereBus(&mFlughafen, &mTI);
  ASSERT_NE(bus, nullptr);
  wegetest::CTestMobilTyp gastTyp;
  auto gast = std::make_unique<wegetest::CTestMobil>(gastTyp, mWegeSystem.mUrlauber);
  gast->setAufenthaltsort(*mFlughafen.mZugaenge["UrlauberZugang"]);
  bus->steigEin(gast.get());
  gast->setAufenthaltsort(CBus::getFahrgastKante()->getZiel());
  gast->wartenBeginnen();
  gast->wartenBeenden();
  gast->verlasseKante();
  gast->setAufenthaltsort(*mTI.mZugaenge["UrlauberZugang"]);
  CWegeKante * eigene = gast->getWarteKante();
  ASSERT_NE(eigene, nullptr);
  ASSERT_NE(eigene, CBus::getFahrgastKante());

  neueFabrik();
  ASSERT_EQ(CBus::getFahrgastKante(), nullptr);
  ASSERT_NE(fabrik().produziereBus(&mFlughafen, &mTI), nullptr);
  // As a load does: the place goes before the graph is read, and the graph reads it back after
  // the rider's loop.
  CBus::gibFahrgastKanteVorDemGraphenFrei();
  CWegeKante & gelesen = mWegeSystem.mUrlauber.erstelleWarteKante(mWegeSystem.mUrlauber.erstelleKnoten(CFloatVektor2D(0, 0)));
  CBus::uebernimmGeladeneFahrgastKante();
  EXPECT_EQ(CBus::getFahrgastKante(), &gelesen);
  EXPECT_EQ(gast->getWarteKante(), eigene);
  gast.reset();
  mWegeSystem.mpKFZFabrik.reset();
  EXPECT_EQ(CBus::getFahrgastKante(), nullptr);
}
