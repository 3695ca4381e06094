#include "simulation/core/ASimulationsTaktKlient.h"
#include "simulation/core/CSimulationsTakt.h"
#include "simulation/core/tests/CTestSimulation.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CFeldErweitert.h"
#include "simulation/map/CMap.h"
#include "simulation/paths/CKantenListe.h"
#include "simulation/paths/CKnotenListe.h"
#include "simulation/paths/CStrassentyp2SchienenListe.h"
#include "simulation/paths/CWegeGraphFahrbahnen.h"
#include "simulation/paths/CWegeGraphFusswegeAngestellte.h"
#include "simulation/paths/CWegeGraphFusswegeUrlauber.h"
#include "simulation/paths/CWegePlanerFahrbahnen.h"
#include "simulation/paths/CWegePlanerFusswegeAngestellte.h"
#include "simulation/paths/CWegePlanerFusswegeUrlauber.h"
#include "simulation/paths/tests/CWegeTestUmgebung.h"
#include "foundation/CDateiName.h"
#include "foundation/CPfadeVerzeichnis.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace wegetest;

namespace
{
// The road rail types next to the footpath ones, with the names of the shipped road-type list.
void fuelleStrassenTypenFuerPlaner(CSchienenFabrik & fabrik)
{
  const char * raender[] = {"LU", "RU", "RO", "LO"};
  for (const char * a : raender)
  {
    for (const char * b : raender)
      if (std::string(a) != b)
        fabrik.fuegePrototypHinzu(
          neuerSchienenTyp(std::string("Strasse_") + a + "_" + b, {randMitte(a), feldMitte(), randMitte(b)}));
    fabrik.fuegePrototypHinzu(neuerSchienenTyp(std::string("KFZWende_") + a, {randMitte(a), feldMitte(), randMitte(a)}));
  }
}

class WegePlanerTest : public ::testing::Test
{
protected:
  WegePlanerTest()
  {
    mVorher = std::filesystem::current_path();
    std::filesystem::current_path(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data");
    CPfadeVerzeichnis::zuruecksetzen();
    CDateiName::setWeltenPfad("");
    CStrassentyp2SchienenListe::zuruecksetzen();
    setzeZaehlerZurueck();
    fuelleFusswegTypen(mFabrik);
    fuelleStrassenTypenFuerPlaner(mFabrik);
    mSimulation.mpMap = &mMap;
    mStrassen.fuegeAnderenGraphHinzu(mAngestellte);
    mStrassen.fuegeAnderenGraphHinzu(mUrlauber);
    mGaeste.fuegeAnderenGraphHinzu(mStrassenGraph);
    mPersonal.fuegeAnderenGraphHinzu(mStrassenGraph);
  }
  ~WegePlanerTest() override
  {
    CStrassentyp2SchienenListe::zuruecksetzen();
    std::filesystem::current_path(mVorher);
  }

  // Changes the road record of a field as a build area does and queues it with every planner.
  void aendere(const CKoordinate & feld, unsigned int art, unsigned int stueck)
  {
    const CMapIterator iterator(&mMap, feld);
    const CFeldErweitert vorher(iterator);
    CStrasse & strasse = mMap.getFeld(feld)->getStrasse();
    if (art == 0)
      strasse.abreissen();
    else
      strasse.addStrasse(art, stueck);
    for (AStrassenWegePlaner * planer : {static_cast<AStrassenWegePlaner *>(&mStrassen),
                                         static_cast<AStrassenWegePlaner *>(&mGaeste),
                                         static_cast<AStrassenWegePlaner *>(&mPersonal)})
      planer->merkeAenderung(iterator, vorher);
  }

  std::filesystem::path mVorher;
  CSimulationsTakt mTakt;
  CSchienenFabrik mFabrik;
  CMap mMap{CIntvector2D(12, 12)};
  CTestSimulation mSimulation;
  CWegeGraphFahrbahnen mStrassenGraph;
  CWegeGraphFusswegeUrlauber mUrlauber;
  CWegeGraphFusswegeAngestellte mAngestellte;
  CWegePlanerFahrbahnen mStrassen{mStrassenGraph};
  CWegePlanerFusswegeUrlauber mGaeste{mUrlauber};
  CWegePlanerFusswegeAngestellte mPersonal{mAngestellte};
};

int anzahlQuerKanten(CWegeGraph & graph)
{
  int anzahl = 0;
  for (const CWegeKante * kante : graph.getKantenListe())
    anzahl += static_cast<int>(kante->getQuerKanten().size());
  return anzahl;
}
} // namespace

// A field with a player road and a footpath: every network lays its rails there as cross edges
// that know the crossing network's edges; a field with only a scenario-map road gets plain road
// edges and nothing in the footpath graphs. A map without roads gives empty graphs.
TEST_F(WegePlanerTest, BauAufMitQuerKanten)
{
  mStrassen.bauAuf(&mMap);
  mGaeste.bauAuf(&mMap);
  EXPECT_EQ(mStrassenGraph.getAnzahlKanten(), 0);
  EXPECT_EQ(mUrlauber.getAnzahlKanten(), 0);

  CStrasse & kreuzung = mMap.getFeld(CKoordinate(4, 4))->getStrasse();
  kreuzung.addStrasse(1, 0x3); // LU-RU
  kreuzung.addStrasse(4, 0xC); // RO-LO
  mMap.getFeld(CKoordinate(8, 4))->getStrasse().addStrasse(2, 0x5); // LU-RO
  mStrassen.bauAuf(&mMap);
  mGaeste.bauAuf(&mMap);
  mPersonal.bauAuf(&mMap);

  EXPECT_EQ(mStrassenGraph.getAnzahlKanten(), 4);
  EXPECT_EQ(mUrlauber.getAnzahlKanten(), 2);
  EXPECT_EQ(mAngestellte.getAnzahlKanten(), 2);
  // The road edges crossing the footpaths were laid first and learnt of the footpath edges when
  // those came; each footpath edge knows both road edges.
  EXPECT_EQ(anzahlQuerKanten(mUrlauber), 4);
  EXPECT_EQ(anzahlQuerKanten(mAngestellte), 4);
  EXPECT_EQ(anzahlQuerKanten(mStrassenGraph), 8);
  std::list<CWegeKante *> quer;
  mStrassenGraph.getQuerKanten(CMapIterator(&mMap, CKoordinate(8, 4)), quer);
  EXPECT_TRUE(quer.empty()) << "a scenario road alone is laid with plain edges";
  EXPECT_TRUE(mUrlauber.getKnotenListeConst(CKoordinate(8, 4)) == nullptr);
}

// Queued fields are taken down and laid again; a footpath removed leaves neither edges nor
// orphaned nodes; a field queued twice ends as if queued once; an empty queue changes nothing.
TEST_F(WegePlanerTest, AenderungenFeldweise)
{
  aendere(CKoordinate(4, 4), 4, 0x3); // LU-RU
  aendere(CKoordinate(5, 5), 4, 0xA); // its neighbour across RU, on from its LO border
  aendere(CKoordinate(5, 5), 4, 0xA);
  mGaeste.arbeiteAenderungenAb();
  EXPECT_EQ(mGaeste.getAnzahlOffeneAenderungen(), 0u);
  EXPECT_EQ(mUrlauber.getAnzahlKanten(), 4);
  EXPECT_EQ(mUrlauber.getAnzahlKnoten(), 3) << "the border point of the two fields is shared";
  mGaeste.arbeiteAenderungenAb();
  EXPECT_EQ(mUrlauber.getAnzahlKanten(), 4);

  aendere(CKoordinate(5, 5), 0, 0);
  mGaeste.arbeiteAenderungenAb();
  EXPECT_EQ(mUrlauber.getAnzahlKanten(), 2);
  EXPECT_EQ(mUrlauber.getAnzahlKnoten(), 2) << "the shared point stays, the far end goes";
  ASSERT_NE(mUrlauber.getKnotenListeConst(CKoordinate(5, 5)), nullptr);
  EXPECT_EQ(mUrlauber.getKnotenListeConst(CKoordinate(5, 5))->size(), 1u);
}

namespace
{
// A planner that only notes its ticks.
class CProtokollPlaner : public AWegePlaner
{
public:
  CProtokollPlaner(CWegeGraph & graph, std::vector<std::string> & protokoll, std::string name)
    : AWegePlaner(graph), mProtokoll(protokoll), mName(std::move(name))
  {
  }
  void arbeiteAenderungenAb() override { mProtokoll.push_back(mName); }
  void bauAuf(CMap *) override {}
  void merkeAenderung(const CMapIterator &, const CFeldErweitert &) override {}

private:
  std::vector<std::string> & mProtokoll;
  std::string mName;
};

struct CPlanerTaktZugang : ASimulationsTaktKlient
{
  using ASimulationsTaktKlient::schritt;
};
} // namespace

// The planners tick on the path system's source in the order they were made, in every step; a
// planner that goes leaves the source.
TEST_F(WegePlanerTest, TicksInDerReihenfolgeDerErzeugung)
{
  std::vector<std::string> protokoll;
  {
    CProtokollPlaner a(mStrassenGraph, protokoll, "Fahrbahnen");
    CProtokollPlaner b(mUrlauber, protokoll, "Urlauber");
    CProtokollPlaner c(mAngestellte, protokoll, "Angestellte");
    CPlanerTaktZugang::schritt();
    CPlanerTaktZugang::schritt();
  }
  CPlanerTaktZugang::schritt();
  EXPECT_EQ(protokoll, (std::vector<std::string>{"Fahrbahnen", "Urlauber", "Angestellte", "Fahrbahnen", "Urlauber",
                                                 "Angestellte"}));
}
