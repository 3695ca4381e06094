#include "foundation/CDateiName.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/tests/TestDatenWurzel.h"
#include "simulation/paths/CBewegteMobileListe.h"
#include "simulation/paths/CKantenListe.h"
#include "simulation/paths/CKnotenListe.h"
#include "simulation/paths/CWegeGraphFahrbahnen.h"
#include "simulation/paths/CWegeGraphFusswegeUrlauber.h"
#include "simulation/paths/CWegeGraphLuftwege.h"
#include "simulation/paths/tests/CWegeTestUmgebung.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

using namespace wegetest;

namespace
{
// Shows the field edge index, which the graph keeps to itself and its friends.
class CEntfernenTestGraph : public CWegeGraphFusswegeUrlauber
{
public:
  using CWegeGraph::getKantenListe;
};

class WegeGraphEntfernenTest : public ::testing::Test
{
protected:
  WegeGraphEntfernenTest() : mMap(CIntvector2D(12, 12))
  {
    setzeZaehlerZurueck();
    fuelleFusswegTypen(mFabrik);
  }

  CFloatVektor2D pixel(const CKoordinate & feld, const std::string & rand) const
  {
    return CFloatVektor2D(feld.getAlsAbsolutePixelKoordinateFlach()) + randMitte(rand);
  }
  CFloatVektor2D mitte(const CKoordinate & feld) const
  {
    return CFloatVektor2D(feld.getAlsAbsolutePixelKoordinateFlach()) + feldMitte();
  }
  CWegeKante & kante(CWegeGraph & graph, CWegeKnoten & a, CWegeKnoten & b, const CKoordinate & feld,
                     const std::string & typ = "Weg_LU_RU")
  {
    return graph.erstelleKante(a, b, *mFabrik.produziere(typ, CMapIterator(&mMap, feld)));
  }

  CSchienenFabrik mFabrik;
  CMap mMap;
};
} // namespace

// A node with three outgoing and two incoming edges takes all five along: out of their field
// lists, their other nodes, the rail factory and the cross lists of the other graph; the field
// lists of the node's fields that became empty go.
TEST_F(WegeGraphEntfernenTest, KnotenMitAllenKanten)
{
  CWegeGraphFahrbahnen strassen;
  CEntfernenTestGraph graph;
  const CKoordinate feld(4, 4);
  const CMapIterator iterator(&mMap, feld);
  CWegeKnoten & s1 = strassen.erstelleKnoten(pixel(feld, "LO"));
  CWegeKnoten & s2 = strassen.erstelleKnoten(pixel(feld, "RU"));
  CWegeKante & querStrasse = strassen.erstelleQuerKante({}, iterator, s1, s2, *mFabrik.produziere("Weg_LO_RU", iterator));

  CWegeKnoten & mitteKnoten = graph.erstelleKnoten(mitte(feld));
  CWegeKnoten & lu = graph.erstelleKnoten(pixel(feld, "LU"));
  CWegeKnoten & ro = graph.erstelleKnoten(pixel(feld, "RO"));
  CWegeKnoten & nachbar = graph.erstelleKnoten(mitte(CKoordinate(6, 4)));
  graph.erstelleQuerKante({&strassen}, iterator, mitteKnoten, lu, *mFabrik.produziere("Weg_LU_RU", iterator));
  kante(graph, mitteKnoten, ro, feld);
  kante(graph, mitteKnoten, nachbar, CKoordinate(6, 4));
  kante(graph, lu, mitteKnoten, feld);
  kante(graph, nachbar, mitteKnoten, CKoordinate(6, 4));
  CWegeKante & bleibt = kante(graph, lu, ro, feld);
  ASSERT_EQ(querStrasse.getQuerKanten().size(), 1u);
  ASSERT_EQ(mFabrik.getAnzahlProdukte(), 7u);

  graph.entferne(mitteKnoten);
  EXPECT_EQ(graph.getAnzahlKanten(), 1);
  EXPECT_EQ(graph.getAnzahlKnoten(), 3);
  EXPECT_EQ(graph.getKantenListe(feld), (std::list<CWegeKante *>{&bleibt}));
  EXPECT_TRUE(graph.getKantenListe(CKoordinate(6, 4)).empty()) << "an emptied edge list stays";
  EXPECT_EQ(graph.getKnotenListeConst(CKoordinate(6, 4))->size(), 1u);
  EXPECT_EQ(graph.getKnoten(mitte(feld)), nullptr);
  EXPECT_EQ(lu.getAnzahlVerbindungen(), 1);
  EXPECT_EQ(nachbar.getAnzahlVerbindungen(), 0);
  EXPECT_TRUE(querStrasse.getQuerKanten().empty());
  EXPECT_EQ(mFabrik.getAnzahlProdukte(), 2u);
  std::list<CWegeKante *> quer;
  graph.getQuerKanten(iterator, quer);
  EXPECT_TRUE(quer.empty());

  // The last node of a field erases the field's entry.
  graph.entferne(bleibt);
  graph.entferne(nachbar);
  EXPECT_EQ(graph.getKnotenListeConst(CKoordinate(6, 4)), nullptr);
}

// The edges of a field go together, then the orphaned nodes of the field; a node marked as never
// orphaned stays. Emptying the graph keeps the wait loops, which can still be recycled.
TEST_F(WegeGraphEntfernenTest, KantenEinesFeldesVerwaisteKnotenUndAllesLoeschen)
{
  CEntfernenTestGraph graph;
  const CKoordinate feld(2, 2);
  CWegeKnoten & a = graph.erstelleKnoten(pixel(feld, "LU"));
  CWegeKnoten & b = graph.erstelleKnoten(mitte(feld));
  CWegeKnoten & c = graph.erstelleKnoten(pixel(feld, "RO"));
  c.setIstNiemalsVerwaist(true);
  kante(graph, a, b, feld);
  kante(graph, b, c, feld);
  kante(graph, c, a, feld);
  graph.entferneKanten(feld);
  EXPECT_EQ(graph.getAnzahlKanten(), 0);
  EXPECT_TRUE(graph.getKantenListe(feld).empty());
  graph.entferneVerwaisteKnoten(CMapIterator(&mMap, feld));
  EXPECT_EQ(graph.getAnzahlKnoten(), 1);
  EXPECT_EQ(&graph.getKnotenListe().getListe().front()->getKnotenID(), &c.getKnotenID());

  CWegeKnoten & d = graph.erstelleKnoten(pixel(feld, "LU"));
  kante(graph, d, c, feld);
  CWegeKante & warten = graph.erstelleWarteKante(d);
  graph.loescheAlles();
  EXPECT_EQ(graph.getAnzahlKnoten(), 0);
  EXPECT_EQ(graph.getAnzahlKanten(), 0);
  EXPECT_EQ(graph.getKnotenListeConst(feld), nullptr);
  EXPECT_EQ(graph.getKnoten(pixel(feld, "LU")), nullptr);
  ASSERT_EQ(graph.getWarteKantenListe(feld).size(), 1u);
  graph.recycleWarteKante(warten);
  EXPECT_TRUE(graph.getWarteKantenListe(feld).empty());
}

TEST_F(WegeGraphEntfernenTest, LeererGraphAlsText)
{
  CWegeGraphFusswegeUrlauber graph;
  std::ostringstream aus;
  aus << graph;
  EXPECT_EQ(aus.str(), "{\nKnotenListe {\n}\nKnotenListe {\n}\nKnotenListe {\n}\n"
                       "KantenListe {\n}\nKantenListe {\n}\nKantenListe {\n}\n"
                       "[  ][  ][  ][  ]}\n");
}

// Written, destroyed and read into a fresh graph: the same text, so the same lists, identities and
// index entries, empty field lists and cross edges included; the look-ups answer as before.
TEST_F(WegeGraphEntfernenTest, SchreibenZerstoerenLesen)
{
  CWegeGraphFahrbahnen strassen;
  const CKoordinate feld(4, 4);
  const CMapIterator iterator(&mMap, feld);
  std::string text;
  {
    CEntfernenTestGraph graph;
    CWegeKnoten & a = graph.erstelleKnoten(pixel(feld, "LU"));
    CWegeKnoten & b = graph.erstelleKnoten(pixel(feld, "RU"));
    CWegeKnoten & c = graph.erstelleKnoten(mitte(CKoordinate(6, 4)));
    graph.erstelleQuerKante({&strassen}, iterator, a, b, *mFabrik.produziere("Weg_LU_RU", iterator));
    kante(graph, b, c, CKoordinate(6, 4));
    graph.getKantenListe(CKoordinate(8, 8)); // an empty field list is saved too
    graph.erstelleWarteKante(a);
    std::ostringstream aus;
    aus << graph;
    text = aus.str();
  }
  EXPECT_NE(text.find("(8,8) -> {  }"), std::string::npos) << text;

  CEntfernenTestGraph gelesen;
  std::istringstream ein(text);
  ein >> gelesen;
  EXPECT_TRUE(ein);
  std::ostringstream nochmal;
  nochmal << gelesen;
  EXPECT_EQ(nochmal.str(), text);
  EXPECT_EQ(gelesen.getAnzahlKnoten(), 3);
  EXPECT_EQ(gelesen.getAnzahlKanten(), 2);
  CWegeKnoten * a = gelesen.getKnoten(pixel(feld, "LU"));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->getObjektID(), "#1");
  std::list<CWegeKante *> quer;
  gelesen.getQuerKanten(iterator, quer);
  ASSERT_EQ(quer.size(), 1u);
  EXPECT_EQ(&quer.front()->getQuelle(), a);
  EXPECT_EQ(gelesen.getKantenListe(CKoordinate(6, 4)).size(), 1u);
  EXPECT_EQ(gelesen.getWarteKantenListe(feld).size(), 1u);
}

// A text that breaks off anywhere ends the reading with a failed stream instead of waiting for
// its closing marks.
TEST_F(WegeGraphEntfernenTest, AbgebrochenerTextEndetDasLesen)
{
  std::string text;
  {
    CWegeGraphFusswegeUrlauber graph;
    CWegeKnoten & a = graph.erstelleKnoten(pixel(CKoordinate(2, 2), "LU"));
    CWegeKnoten & b = graph.erstelleKnoten(pixel(CKoordinate(2, 2), "RU"));
    kante(graph, a, b, CKoordinate(2, 2));
    std::ostringstream aus;
    aus << graph;
    text = aus.str();
  }
  for (std::size_t laenge : {text.size() - 2, text.size() - 8, text.size() / 2, std::size_t{3}})
  {
    CWegeGraphFusswegeUrlauber graph;
    std::istringstream ein(text.substr(0, laenge));
    ein >> graph;
    EXPECT_FALSE(ein) << laenge;
  }
}

TEST_F(WegeGraphEntfernenTest, GraphZeigerAlsZugangsArt)
{
  CWegeGraphLuftwege luft;
  std::ostringstream aus;
  aus << static_cast<const IWegeGraph *>(&luft);
  EXPECT_EQ(aus.str(), "LuftZugang ");
  IWegeGraph * graph = nullptr;
  std::istringstream ein("LuftZugang SeeZugang ");
  ein >> graph;
  EXPECT_EQ(graph, &luft);
  ein >> graph;
  EXPECT_EQ(graph, nullptr);
}

// The dump lands in the log folder of the data root, holds only the node and edge lists, and a
// second dump replaces the first.
TEST_F(WegeGraphEntfernenTest, DumpInDenLogOrdner)
{
  CTestDatenWurzel wurzel;
  wurzel.schreibe("global/data/config/PfadeVerzeichnis.cfg", "{\n%LogDir% = benutzer/log/\n}\n");
  CPfadeVerzeichnis::zuruecksetzen();
  CDateiName::setWeltenPfad("");
  CWegeGraphFusswegeUrlauber graph;
  CWegeKnoten & a = graph.erstelleKnoten(pixel(CKoordinate(2, 2), "LU"));
  CWegeKnoten & b = graph.erstelleKnoten(pixel(CKoordinate(2, 2), "RU"));
  kante(graph, a, b, CKoordinate(2, 2));
  graph.erstelleWarteKante(a);
  graph.dump();
  graph.dump();
  const std::string text = wurzel.lies("benutzer/log/WegeGraphDump.txt");
  std::ostringstream erwartet;
  erwartet << "{\n" << graph.getKnotenListe() << graph.getKantenListe() << "}\n";
  EXPECT_EQ(text, erwartet.str());
  CPfadeVerzeichnis::zuruecksetzen();
}

namespace
{
// Notes where the graph sends it.
class CVersetzterTestMobil : public CTestMobil
{
public:
  using CTestMobil::CTestMobil;
  void teleportiereNach(CWegeKnoten & knoten) override { mZiel = &knoten; }
  void teleportiereStationaeresMobilInSicherheit() override { ++mInSicherheit; }
  void teleportiereBewegendesMobilInSicherheit() override { ++mInSicherheit; }
  void wennAngekommen() override { ++mAngekommen; }
  CWegeKnoten * mZiel = nullptr;
  int mInSicherheit = 0;
  int mAngekommen = 0;
};
} // namespace

// A standing mobile goes back to the node rebuilt at its place, else to the nearest node around
// the field under it, else around the field up-left of that, else into safety; its return node is
// the node it goes to. A node on two fields gives its mobiles once.
TEST_F(WegeGraphEntfernenTest, StehendeMobileZurueck)
{
  CEntfernenTestGraph graph;
  CTestMobilTyp typ;
  const CKoordinate feld(4, 4);
  const CFloatVektor2D rand = pixel(feld, "RU"); // on the border to (5,5)
  const CFloatVektor2D innen = mitte(feld) + CFloatVektor2D(10, 0);
  struct SFall
  {
    CFloatVektor2D ort;
    std::vector<CFloatVektor2D> neueKnoten;
    int erwartet; // index into neueKnoten, -1 for safety
  };
  const CFloatVektor2D weitWeg = mitte(CKoordinate(10, 10));
  for (const SFall & fall : {SFall{rand, {mitte(feld), rand}, 1}, SFall{innen, {weitWeg, mitte(CKoordinate(3, 5))}, 1},
                             SFall{innen, {weitWeg, mitte(CKoordinate(4, 2))}, 1}, SFall{innen, {weitWeg}, -1}})
  {
    CWegeKnoten & alt = graph.erstelleKnoten(fall.ort);
    CVersetzterTestMobil mobil(typ, graph);
    alt.fuegeZuStationaeresMobil(mobil);
    mobil.setUrspruenglicherAufenthaltsOrt(&alt);
    IWegeGraph::TStehendeMobile stehende;
    graph.nimmStationaereMobileMitFeinKoordinateAufFeldHoch(feld, stehende);
    graph.nimmStationaereMobileMitFeinKoordinateAufFeldHoch(CKoordinate(5, 5), stehende);
    ASSERT_EQ(stehende.size(), 1u);
    EXPECT_EQ(alt.getAnzahlStationaereMobile(), 0);
    EXPECT_EQ(mobil.getUrspruenglicherAufenthaltsOrt(), nullptr);
    graph.entferne(alt);
    std::vector<CWegeKnoten *> neu;
    for (const CFloatVektor2D & p : fall.neueKnoten)
      neu.push_back(&graph.erstelleKnoten(p));
    graph.versucheStationaereMobileWiederHinzusetzen(stehende);
    if (fall.erwartet < 0)
    {
      EXPECT_EQ(mobil.mInSicherheit, 1);
      EXPECT_EQ(mobil.mZiel, nullptr);
    }
    else
    {
      EXPECT_EQ(mobil.mZiel, neu[static_cast<std::size_t>(fall.erwartet)]);
      EXPECT_EQ(mobil.getUrspruenglicherAufenthaltsOrt(), neu[static_cast<std::size_t>(fall.erwartet)]);
    }
    mobil.setUrspruenglicherAufenthaltsOrt(nullptr);
    graph.loescheAlles();
  }
}

// A moving mobile goes back onto the edge between its old ends when both are rebuilt; with only
// the end rebuilt, onto the incoming edge whose start lies nearest to the old start; with neither,
// into safety, where its arrival handling runs.
TEST_F(WegeGraphEntfernenTest, BewegteMobileZurueck)
{
  CEntfernenTestGraph graph;
  CTestMobilTyp typ;
  const CKoordinate feld(4, 4);
  const CFloatVektor2D von = pixel(feld, "LU"), nach = pixel(feld, "RU");
  for (int fall = 0; fall < 3; ++fall)
  {
    CWegeKante & alt = kante(graph, graph.erstelleKnoten(von), graph.erstelleKnoten(nach), feld);
    CVersetzterTestMobil mobil(typ, graph);
    mobil.geheAuf(alt);
    CBewegteMobileListe bewegte;
    graph.nimmBewegendeMobileAufFeldHoch(feld, bewegte);
    ASSERT_EQ(bewegte.size(), 1u);
    EXPECT_EQ(alt.getAnzahlMobile(), 0);
    graph.entferneKantenAberLasseMobileLeben(feld);
    graph.entferneVerwaisteKnoten(CMapIterator(&mMap, feld));
    ASSERT_EQ(graph.getAnzahlKnoten(), 0);

    CWegeKante * erwartet = nullptr;
    if (fall == 0)
      erwartet = &kante(graph, graph.erstelleKnoten(von), graph.erstelleKnoten(nach), feld);
    else if (fall == 1)
    {
      CWegeKnoten & ende = graph.erstelleKnoten(nach);
      kante(graph, graph.erstelleKnoten(mitte(CKoordinate(2, 2))), ende, feld);
      erwartet = &kante(graph, graph.erstelleKnoten(von + CFloatVektor2D(3, 0)), ende, feld);
    }
    graph.versucheBewegendeMobileWiederHinzusetzen(bewegte);
    if (erwartet != nullptr)
    {
      ASSERT_TRUE(mobil.hatWegeKante()) << fall;
      EXPECT_EQ(&mobil.getWegeKante(), erwartet) << fall;
    }
    else
    {
      EXPECT_EQ(mobil.mInSicherheit, 1);
      EXPECT_EQ(mobil.mAngekommen, 1);
    }
    mobil.verlasseKante();
    graph.loescheAlles();
  }
}
