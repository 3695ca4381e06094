#include "simulation/paths/CKantenListe.h"
#include "simulation/paths/CKnotenListe.h"
#include "simulation/paths/CWegeGraphFahrbahnen.h"
#include "simulation/paths/CWegeGraphFusswegeAngestellte.h"
#include "simulation/paths/CWegeGraphFusswegeUrlauber.h"
#include "simulation/paths/CWegeGraphLuftwege.h"
#include "simulation/paths/tests/CWegeTestUmgebung.h"

#include <gtest/gtest.h>

using namespace wegetest;

class WegeGraphTest : public ::testing::Test
{
protected:
  WegeGraphTest() : mMap(CIntvector2D(12, 12)) { setzeZaehlerZurueck(); fuelleFusswegTypen(mFabrik); }

  CFloatVektor2D pixel(const CKoordinate & feld, const std::string & rand) const
  {
    return CFloatVektor2D(feld.getAlsAbsolutePixelKoordinateFlach()) + randMitte(rand);
  }

  CSchienenFabrik mFabrik;
  CMap mMap;
};

// The four graphs register under their access kinds; only the road graph marks road nodes, and
// each network's wait loops run on its own rail types. A wait edge is a loop on a new node at the
// same place, outside the network's lists and counts, found by identity.
TEST_F(WegeGraphTest, GraphenJeZugangsArtUndWarteKanten)
{
  CWegeGraphFahrbahnen strassen;
  CWegeGraphFusswegeUrlauber gaeste;
  CWegeGraphFusswegeAngestellte personal;
  CWegeGraphLuftwege luft;
  struct SFall
  {
    CWegeGraph * graph;
    const char * zugang;
    const char * warten;
    bool kfz;
  };
  for (const SFall & fall : {SFall{&strassen, "KfzZugang", "KFZWarten", true}, SFall{&gaeste, "UrlauberZugang", "FWarten", false},
                             SFall{&personal, "AngestelltenZugang", "FWarten", false}, SFall{&luft, "LuftZugang", "FliegenWarten", false}})
  {
    EXPECT_EQ(CWegeGraph::getWegeGraphDurchZugangsArt(fall.zugang), fall.graph);
    CWegeKnoten & knoten = fall.graph->erstelleKnoten(pixel(CKoordinate(2, 2), "LU"));
    EXPECT_EQ(knoten.istKFZKnoten(), fall.kfz) << fall.zugang;
    CWegeKante & warten = fall.graph->erstelleWarteKante(knoten);
    EXPECT_EQ(&warten.getQuelle(), &warten.getZiel());
    EXPECT_NE(&warten.getZiel(), &knoten);
    EXPECT_EQ(warten.getZiel().getAbsolutePixelKoordinate(), knoten.getAbsolutePixelKoordinate());
    EXPECT_EQ(warten.getZiel().istKFZKnoten(), fall.kfz);
    ASSERT_NE(warten.getSchiene(), nullptr);
    EXPECT_EQ(warten.getSchiene()->getName().rfind(fall.warten, 0), 0u) << warten.getSchiene()->getName();
    EXPECT_EQ(fall.graph->getAnzahlKanten(), 0);
    EXPECT_EQ(fall.graph->getAnzahlKnoten(), 1);
    EXPECT_EQ(fall.graph->getpKnoten(warten.getZiel().getKnotenID()), &warten.getZiel());
    EXPECT_EQ(fall.graph->getWarteKantenListe(CKoordinate(2, 2)).size(), 1u);
    const std::size_t schienen = mFabrik.getAnzahlProdukte();
    fall.graph->recycleWarteKante(warten);
    EXPECT_EQ(mFabrik.getAnzahlProdukte(), schienen - 1);
  }
  CWegeKnoten & ort = gaeste.erstelleKnoten(pixel(CKoordinate(2, 2), "RU"));
  CWegeKante & arbeit = gaeste.erstelleArbeitsKante(ort, "FBaustelle");
  // The node lies on the border of two fields; the rail starts where it lies in its own field.
  EXPECT_EQ(arbeit.getSchiene()->getName().rfind("FBaustelle_", 0), 0u);
  gaeste.recycleArbeitsKante(arbeit);

  // A second graph of a kind is not entered; destroying either removes the kind's entry.
  {
    CWegeGraphLuftwege zweiter;
    EXPECT_EQ(CWegeGraph::getWegeGraphDurchZugangsArt("LuftZugang"), &luft);
  }
  EXPECT_EQ(CWegeGraph::getWegeGraphDurchZugangsArt("LuftZugang"), nullptr);
}

// Nodes are made once per pixel and entered under every field they lie on; the const look-up
// makes no entries; edges are found between their nodes, the shortest first of equals.
TEST_F(WegeGraphTest, KnotenUndKantenNachFeldUndPixel)
{
  CWegeGraphFusswegeUrlauber graph;
  const CKoordinate feld(4, 2);
  CWegeKnoten & rand = graph.erstelleKnoten(pixel(feld, "RU"));
  EXPECT_EQ(&graph.erstelleKnoten(pixel(feld, "RU")), &rand);
  EXPECT_EQ(graph.getAnzahlKnoten(), 1);
  EXPECT_EQ(graph.getKnoten(pixel(feld, "RU")), &rand);
  ASSERT_NE(graph.getKnotenListeConst(feld), nullptr);
  EXPECT_EQ(graph.getKnotenListeConst(feld)->size(), 1u);
  ASSERT_NE(graph.getKnotenListeConst(CKoordinate(5, 3)), nullptr);
  EXPECT_EQ(graph.getKnotenListeConst(CKoordinate(5, 3))->front(), &rand);
  EXPECT_EQ(graph.getKnotenListeConst(CKoordinate(8, 8)), nullptr);
  EXPECT_TRUE(graph.getKnotenListe(CKoordinate(8, 8)).empty());
  EXPECT_NE(graph.getKnotenListeConst(CKoordinate(8, 8)), nullptr);
  EXPECT_TRUE(graph.gibtKnotenBeiFeldKoordinate(feld));
  EXPECT_FALSE(graph.gibtKnotenBeiFeldKoordinate(CKoordinate(8, 8)));

  CWegeKnoten & links = graph.erstelleKnoten(pixel(feld, "LU"));
  const CMapIterator iterator(&mMap, feld);
  CWegeKante & lang = graph.erstelleKante(links, rand, *mFabrik.produziere("Weg_LU_RU", iterator));
  CWegeKante & gleich = graph.erstelleKante(links, rand, *mFabrik.produziere("Weg_LU_RU", iterator));
  EXPECT_EQ(graph.getAnzahlKanten(), 2);
  EXPECT_EQ(graph.getKante(links, rand), &lang);
  EXPECT_EQ(graph.getKante(rand, links), nullptr);
  EXPECT_EQ(&graph.getKuerzesteKante(links, rand), &lang);
  EXPECT_NE(&gleich, &lang);
  EXPECT_EQ(graph.getKanteMitQuellKnoten(links), &lang);
  EXPECT_EQ(graph.getKanteMitZielKnotenUndMinimalenAbstandZuKoordinate(rand), &lang);
  EXPECT_EQ(lang.getLaenge(), mFabrik.getPrototyp("Weg_LU_RU")->getLaenge());
}

// The nearest node within the rings: the closer wins, ties go to the field visited first, a node
// on the centre field before an equally near one on ring 1; the twin skips the centre.
TEST_F(WegeGraphTest, NaechsterKnoten)
{
  CWegeGraphFusswegeUrlauber graph;
  const CKoordinate feld(4, 4);
  const CFloatVektor2D mitte = CFloatVektor2D(feld.getAlsAbsolutePixelKoordinateFlach()) + feldMitte();
  CWegeKnoten & nah = graph.erstelleKnoten(mitte + CFloatVektor2D(10, 0));
  CWegeKnoten & gleichNah = graph.erstelleKnoten(mitte + CFloatVektor2D(-10, 0));
  CWegeKnoten & nachbar = graph.erstelleKnoten(CFloatVektor2D(CKoordinate(6, 4).getAlsAbsolutePixelKoordinateFlach()) + feldMitte());
  EXPECT_EQ(graph.getNachstGelegenenKnotenZuAbsoluterFeinKoordinateMitMaximalenAbstand(feld, mitte, 1), &nah);
  EXPECT_NE(&gleichNah, &nah);
  EXPECT_EQ(graph.getNachstGelegenenKnotenZuAbsoluterFeinKoordinateMitMaximalenAbstandAberNichtAufKoordinate(feld, mitte, 1),
            &nachbar);
  EXPECT_EQ(graph.getNachstGelegenenKnotenZuAbsoluterFeinKoordinateMitMaximalenAbstand(CKoordinate(10, 10), mitte, 1),
            nullptr);
}

// Cross edges: a new edge learns the cross edges other graphs hold for the field, and they it.
TEST_F(WegeGraphTest, QuerKanten)
{
  CWegeGraphFahrbahnen strassen;
  CWegeGraphFusswegeUrlauber gaeste;
  const CKoordinate feld(2, 2);
  const CMapIterator iterator(&mMap, feld);
  CWegeKnoten & a = strassen.erstelleKnoten(pixel(feld, "LU"));
  CWegeKnoten & b = strassen.erstelleKnoten(pixel(feld, "RO"));
  CWegeKante & s1 = strassen.erstelleQuerKante({}, iterator, a, b, *mFabrik.produziere("Weg_LU_RO", iterator));
  CWegeKante & s2 = strassen.erstelleQuerKante({}, iterator, b, a, *mFabrik.produziere("Weg_RO_LU", iterator));
  CWegeKnoten & c = gaeste.erstelleKnoten(pixel(feld, "LO"));
  CWegeKnoten & d = gaeste.erstelleKnoten(pixel(feld, "RU"));
  CWegeKante & g = gaeste.erstelleQuerKante({&strassen}, iterator, c, d, *mFabrik.produziere("Weg_LO_RU", iterator));
  ASSERT_EQ(g.getQuerKanten().size(), 2u);
  EXPECT_EQ(g.getQuerKanten().front().get(), &s1);
  EXPECT_EQ(s1.getQuerKanten().size(), 1u);
  EXPECT_EQ(s2.getQuerKanten().front().get(), &g);
  EXPECT_TRUE(g.istQuerkantenFrei());
  g.entferneDichVonQuerKanten();
  EXPECT_TRUE(s1.getQuerKanten().empty());
  std::list<CWegeKante *> gefunden;
  gaeste.getQuerKanten(iterator, gefunden);
  EXPECT_EQ(gefunden.size(), 1u);
  gaeste.entferneQuerKante(g);
  gefunden.clear();
  gaeste.getQuerKanten(iterator, gefunden);
  EXPECT_TRUE(gefunden.empty());
}
