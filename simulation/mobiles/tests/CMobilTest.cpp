#include "simulation/mobiles/CMobil.h"

#include "simulation/buildings/CNullGebaeude.h"
#include "simulation/paths/CWegeGraphFusswegeUrlauber.h"
#include "simulation/paths/tests/CWegeTestUmgebung.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace wegetest;

class CMobilTest : public ::testing::Test
{
protected:
  CMobilTest() { setzeZaehlerZurueck(); }
  ~CMobilTest() override { CMobil::setFlughafen(nullptr); }

  CWegeGraphFusswegeUrlauber mGraph;
  CTestMobilTyp mTyp;
};

// The table finds a live mobile by its identity and forgets it when it goes; references write and
// read the identity, "#0" for none.
TEST_F(CMobilTest, TabelleUndReferenzen)
{
  auto * mobil = new CTestMobil(mTyp, mGraph);
  EXPECT_EQ(mobil->getMobilID().getText(), "#1");
  EXPECT_EQ(CMobil::getMobil(CMobilID(1u)), mobil);
  EXPECT_EQ(CMobil::getMobil(std::string("#0")), nullptr);
  EXPECT_EQ(mobil->getZugangsArt(), "KfzZugang");

  std::ostringstream aus;
  aus << static_cast<const CMobil *>(mobil) << static_cast<const CMobil *>(nullptr);
  EXPECT_EQ(aus.str(), "#1 #0 ");
  std::istringstream ein(aus.str());
  const CMobil * gelesen = nullptr;
  const CMobil * keins = mobil;
  ein >> gelesen >> keins;
  EXPECT_EQ(gelesen, mobil);
  EXPECT_EQ(keins, nullptr);

  delete mobil;
  EXPECT_EQ(CMobil::getMobil(std::string("#1")), nullptr);
  // Reading an identity raised the counter: the next mobile does not reuse a loaded number.
  std::istringstream geladen("#7 ");
  ein.clear();
  geladen >> gelesen;
  CTestMobil naechstes(mTyp, mGraph);
  EXPECT_EQ(naechstes.getMobilID().getText(), "#8");
}

// The building of an airport sets it; the mobiles see its outermost add-on.
TEST_F(CMobilTest, Flughafen)
{
  EXPECT_FALSE(CMobil::existiertFlughafen());
  CNullGebaeude & gebaeude = CNullGebaeude::getExemplar();
  CMobil::setFlughafen(&gebaeude);
  EXPECT_TRUE(CMobil::existiertFlughafen());
  EXPECT_EQ(&CMobil::getFlughafen(), &gebaeude.getKompositum());
  CMobil::setFlughafen(nullptr);
  EXPECT_FALSE(CMobil::existiertFlughafen());
}

// Stepping onto an edge makes its end the stay node and queues the mobile; leaving unqueues it.
TEST_F(CMobilTest, AufKanteUndWiederHerunter)
{
  CWegeKnoten & a = mGraph.erstelleKnoten(CFloatVektor2D(10, 20));
  CWegeKnoten & b = mGraph.erstelleKnoten(CFloatVektor2D(30, 40));
  CWegeKante kante(a, b);
  CTestMobil mobil(mTyp, mGraph);
  mobil.setAufenthaltsort(a);
  mobil.geheAuf(kante);
  EXPECT_EQ(&mobil.getTatsaechlichenAufenthaltsort(), &b);
  EXPECT_TRUE(kante.istAufKante(mobil));
  mobil.verlasseKante();
  EXPECT_FALSE(mobil.hatWegeKante());
  EXPECT_TRUE(kante.istFrei());
  a.entferneWegfuehrend(kante);
  b.entferneHinfuehrend(kante);
}

// Edge costs: the table cost, the edge's length for an unlisted or zero cost, twice the cost on
// rails beginning with "F", and -1 on a flooded edge unless the mobile is immune.
TEST_F(CMobilTest, KostenFuerWegeKante)
{
  CSchienenFabrik fabrik;
  fuelleFusswegTypen(fabrik);
  CMap map(CIntvector2D(4, 4));
  CWegeKnoten & a = mGraph.erstelleKnoten(CFloatVektor2D(37.5f, 66.0f));
  CWegeKnoten & b = mGraph.erstelleKnoten(CFloatVektor2D(112.5f, 66.0f));
  CWegeKante & weg = mGraph.erstelleKante(a, b, *fabrik.produziere("Weg_LU_RU", CMapIterator(&map, CKoordinate(0, 0))));
  CWegeKante & wende = mGraph.erstelleKante(a, a, *fabrik.produziere("FWende_LU", CMapIterator(&map, CKoordinate(0, 0))));
  mTyp.setKosten("Weg_LU_RU", 7.0f);
  CTestMobil gast(mTyp, mGraph);
  CTestMobil taucher(mTyp, mGraph, true);

  EXPECT_FLOAT_EQ(gast.getKostenFuerWegeKante(weg), 7.0f);
  EXPECT_FLOAT_EQ(gast.getKostenFuerWegeKante(wende), 2.0f * static_cast<float>(wende.getLaenge()));
  mTyp.setKosten("Weg_LU_RU", 0.0f);
  EXPECT_FLOAT_EQ(gast.getKostenFuerWegeKante(weg), static_cast<float>(weg.getLaenge()));
  weg.setGeflutet(true);
  EXPECT_FLOAT_EQ(gast.getKostenFuerWegeKante(weg), -1.0f);
  EXPECT_FLOAT_EQ(taucher.getKostenFuerWegeKante(weg), static_cast<float>(weg.getLaenge()));
}

// A mobile standing at a node goes back to its factory when the node recycles its standing mobiles.
TEST_F(CMobilTest, StationaereMobileZurueckZurFabrik)
{
  CTestMobilFabrik fabrik;
  CWegeKnoten & knoten = mGraph.erstelleKnoten(CFloatVektor2D(5, 5));
  auto * mobil = new CTestMobil(mTyp, mGraph);
  mobil->setMobilFabrik(fabrik);
  mobil->setAufenthaltsort(knoten);
  mobil->merkeUrpsruenglichenAufenthaltsort();
  knoten.fuegeZuStationaeresMobil(*mobil);
  EXPECT_EQ(knoten.getAnzahlStationaereMobile(), 2);
  knoten.recycleStationaereMobile();
  EXPECT_EQ(fabrik.mRecycelt, 1);
  EXPECT_EQ(knoten.getAnzahlStationaereMobile(), 0);
}
