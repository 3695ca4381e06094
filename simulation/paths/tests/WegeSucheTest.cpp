#include "simulation/paths/CKantenListe.h"
#include "simulation/paths/CKnotenListe.h"
#include "simulation/paths/CWegeGraphFusswegeUrlauber.h"
#include "simulation/paths/CWegeSuchKnoten.h"
#include "simulation/paths/CWegeSystemAStarSucher.h"
#include "foundation/CDateiName.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/tests/TestDatenWurzel.h"
#include "simulation/paths/tests/CWegeTestUmgebung.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace wegetest;

namespace
{
using TNode = TAStarSearch<CWegeSuchKnoten>::Node;

// The order in which nodes of equal f leave the open heap, pushed in the order given.
std::string heapFolge(const std::string & namen)
{
  std::vector<TNode> knoten(namen.size());
  std::vector<TNode *> heap;
  for (std::size_t i = 0; i < namen.size(); ++i)
  {
    knoten[i].f = 5.0f;
    knoten[i].g = static_cast<float>(i);
    heap.push_back(&knoten[i]);
    TAStarSearch<CWegeSuchKnoten>::heapPush(heap);
  }
  std::string folge;
  while (!heap.empty())
    folge += namen[static_cast<std::size_t>(TAStarSearch<CWegeSuchKnoten>::heapPop(heap)->g)];
  return folge;
}
} // namespace

class WegeSucheTest : public ::testing::Test
{
protected:
  WegeSucheTest() { setzeZaehlerZurueck(); }
  ~WegeSucheTest() override { CWegeSuchKnoten::setSuchendesMobil(nullptr); }

  CWegeKnoten & knoten(float x, float y) { return mGraph.erstelleKnoten(CFloatVektor2D(x, y)); }
  CWegeKante & kante(CWegeKnoten & a, CWegeKnoten & b)
  {
    auto * k = new CWegeKante(a, b);
    mGraph.getKantenListe().push_back(k);
    return *k;
  }
  // The edges of a found route, start to goal.
  std::vector<CWegeKante *> route(CWegeSystemAStarSucher & sucher)
  {
    std::vector<CWegeKante *> kanten;
    sucher.getLoesungsAnfang();
    while (CWegeSuchKnoten * schritt = sucher.getNaechstenLoesungsKnoten())
      if (schritt->hatWegeKante())
        kanten.push_back(&schritt->getWegeKante());
    return kanten;
  }

  CWegeGraphFusswegeUrlauber mGraph;
};

// Nodes of equal f leave the open heap in the order the classic array heap gives.
TEST_F(WegeSucheTest, GleicheFNachFesterReihenfolge)
{
  EXPECT_EQ(heapFolge("ABCD"), "ACBD");
  EXPECT_EQ(heapFolge("ABCDE"), "ACEBD");
  EXPECT_EQ(heapFolge("ABC"), "ABC");
}

// States compare by place; the estimate is ten times the maximum-norm distance.
TEST_F(WegeSucheTest, ZustaendeUndSchaetzung)
{
  CWegeKnoten & n = knoten(0, 0);
  CWegeKnoten & m = knoten(30, -40);
  CWegeKante & mn = kante(m, n);
  CWegeKante & nn = kante(n, n);
  EXPECT_TRUE(CWegeSuchKnoten(mn).IsSameState(CWegeSuchKnoten(mn)));
  EXPECT_TRUE(CWegeSuchKnoten(mn).IsSameState(CWegeSuchKnoten(n)));
  EXPECT_TRUE(CWegeSuchKnoten(n).IsSameState(CWegeSuchKnoten(mn)));
  EXPECT_FALSE(CWegeSuchKnoten(mn).IsSameState(CWegeSuchKnoten(nn)));
  EXPECT_FALSE(CWegeSuchKnoten(CKoordinate(2, 2)).IsSameState(CWegeSuchKnoten(n)));

  CWegeSuchKnoten ziel(m);
  ziel.setIstZielSuchKnoten(true);
  EXPECT_FLOAT_EQ(CWegeSuchKnoten(n).GoalDistanceEstimate(ziel), 400.0f);
  EXPECT_TRUE(CWegeSuchKnoten(kante(n, m)).IsGoal(ziel));
  EXPECT_FALSE(CWegeSuchKnoten(n).IsGoal(ziel));
  // A coordinate goal is met by a node whose probe points reach into the field.
  EXPECT_TRUE(CWegeSuchKnoten(n).IsGoal(CWegeSuchKnoten(CKoordinate(-1, -1))));
  EXPECT_TRUE(CWegeSuchKnoten(CKoordinate(2, 2)).hatKoordinate());

  // The text form round-trips; "NULL" is none.
  std::ostringstream aus;
  aus << &ziel << static_cast<const CWegeSuchKnoten *>(nullptr);
  std::istringstream ein(aus.str());
  CWegeSuchKnoten * gelesen = nullptr;
  CWegeSuchKnoten * keiner = &ziel;
  ein >> gelesen >> keiner;
  ASSERT_NE(gelesen, nullptr);
  EXPECT_EQ(&gelesen->getWegeKnoten(), &m);
  EXPECT_TRUE(gelesen->istZielSuchKnoten());
  EXPECT_EQ(keiner, nullptr);
  delete gelesen;
}

// Successors: one per usable edge that is no loop; a cost of -1 excludes an edge, 0 costs the
// length, any other cost is taken as it is.
TEST_F(WegeSucheTest, NachfolgerUndKosten)
{
  CSchienenFabrik fabrik;
  fuelleFusswegTypen(fabrik);
  CMap map(CIntvector2D(6, 6));
  const CMapIterator feld(&map, CKoordinate(2, 2));
  CWegeKnoten & a = knoten(187.5f, 154);
  CWegeKnoten & b = knoten(262.5f, 154);
  CWegeKnoten & c = knoten(187.5f, 110);
  CWegeKante & ab = mGraph.erstelleKante(a, b, *fabrik.produziere("Weg_LU_RU", feld));
  CWegeKante & ac = mGraph.erstelleKante(a, c, *fabrik.produziere("Weg_LU_LO", feld));
  kante(a, a);
  CTestMobilTyp typ;
  typ.setKosten("Weg_LU_RU", 120.0f);
  CTestMobil gast(typ, mGraph);

  CWegeSystemAStarSucher sucher;
  CWegeSuchKnoten start(a);
  CWegeSuchKnoten ziel(b);
  ziel.setIstZielSuchKnoten(true);
  ASSERT_EQ(sucher.DoSearch(start, ziel, &gast), CWegeSystemAStarSucher::mcGefunden);
  EXPECT_EQ(route(sucher), std::vector<CWegeKante *>{&ab});
  sucher.gibLoesungFrei();
  EXPECT_FLOAT_EQ(start.GetCost(CWegeSuchKnoten(ab)), 120.0f);
  EXPECT_FLOAT_EQ(start.GetCost(CWegeSuchKnoten(ac)), static_cast<float>(ac.getLaenge()));

  ab.setGeflutet(true);
  EXPECT_EQ(sucher.DoSearch(start, ziel, &gast), CWegeSystemAStarSucher::mcKeinWeg);
  EXPECT_EQ(sucher.getAnzahlKnoten(), 0u);

  CWegeSuchKnoten zuC(c);
  zuC.setIstZielSuchKnoten(true);
  ASSERT_EQ(sucher.DoSearch(start, zuC, &gast), CWegeSystemAStarSucher::mcGefunden);
  EXPECT_EQ(route(sucher), std::vector<CWegeKante *>{&ac});
}

// A start at the goal is a chain of one; no route leaves nothing held; a dead end on the way
// does not end the search while another way reaches the goal.
TEST_F(WegeSucheTest, ErgebnisseDerSuche)
{
  CWegeKnoten & start = knoten(0, 0);
  CWegeKnoten & sackgasse = knoten(10, 0);
  CWegeKnoten & umweg = knoten(0, 20);
  CWegeKnoten & ziel = knoten(20, 0);
  CWegeKnoten & insel = knoten(500, 500);
  kante(start, sackgasse);
  CWegeKante & su = kante(start, umweg);
  CWegeKante & uz = kante(umweg, ziel);
  kante(ziel, start);
  kante(insel, insel);

  CWegeSystemAStarSucher sucher;
  CWegeSuchKnoten von(start);
  CWegeSuchKnoten amStart(start);
  amStart.setIstZielSuchKnoten(true);
  ASSERT_EQ(sucher.DoSearch(von, amStart, nullptr), CWegeSystemAStarSucher::mcGefunden);
  EXPECT_EQ(sucher.getStartKnoten()->mpNachfolger, nullptr);
  EXPECT_EQ(sucher.getZielKnoten()->mpVorgaenger, nullptr);
  EXPECT_EQ(sucher.getAnzahlKnoten(), 2u);
  sucher.gibLoesungFrei();
  EXPECT_EQ(sucher.getAnzahlKnoten(), 0u);

  CWegeSuchKnoten zurInsel(insel);
  zurInsel.setIstZielSuchKnoten(true);
  EXPECT_EQ(sucher.DoSearch(von, zurInsel, nullptr), CWegeSystemAStarSucher::mcKeinWeg);
  EXPECT_EQ(sucher.getAnzahlKnoten(), 0u);

  // The estimate sends the search into the dead end first.
  CWegeSuchKnoten zumZiel(ziel);
  zumZiel.setIstZielSuchKnoten(true);
  ASSERT_EQ(sucher.DoSearch(von, zumZiel, nullptr), CWegeSystemAStarSucher::mcGefunden);
  EXPECT_EQ(route(sucher), (std::vector<CWegeKante *>{&su, &uz}));
  // The solution outlives the search: its edges stay bound like any reference.
  EXPECT_EQ(sucher.getAnzahlKnoten(), 3u);
}

// With dumping on, the first file is "dumpWegeSuche0.dbg" in the log folder of the data root,
// each step one block.
TEST_F(WegeSucheTest, DumpInDenLogOrdner)
{
  CTestDatenWurzel wurzel;
  wurzel.schreibe("global/data/config/PfadeVerzeichnis.cfg", "{\n%LogDir% = benutzer/log/\n}\n");
  CPfadeVerzeichnis::zuruecksetzen();
  CDateiName::setWeltenPfad("");
  CWegeKnoten & s = knoten(0, 0);
  CWegeKnoten & z = knoten(10, 0);
  kante(s, z);
  CWegeSystemAStarSucher::startdump();
  ASSERT_TRUE(CWegeSystemAStarSucher::istDumpAktiv());
  EXPECT_EQ(CWegeSystemAStarSucher::getDumpDateiName(), "benutzer/log/dumpWegeSuche0.dbg");
  CWegeSystemAStarSucher sucher;
  CWegeSuchKnoten von(s);
  CWegeSuchKnoten nach(z);
  nach.setIstZielSuchKnoten(true);
  EXPECT_EQ(sucher.DoSearch(von, nach, nullptr), CWegeSystemAStarSucher::mcGefunden);
  CWegeSystemAStarSucher::stopdump();
  const std::string text = wurzel.lies("benutzer/log/dumpWegeSuche0.dbg");
  EXPECT_NE(text.find("SearchStep : 1-"), std::string::npos) << text;
  EXPECT_NE(text.find("SearchStep : 2-"), std::string::npos) << text;
  EXPECT_NE(text.find("DumpZeit: "), std::string::npos);
  CWegeSystemAStarSucher::startdump();
  EXPECT_EQ(CWegeSystemAStarSucher::getDumpDateiName(), "benutzer/log/dumpWegeSuche1.dbg");
  CWegeSystemAStarSucher::stopdump();
  CPfadeVerzeichnis::zuruecksetzen();
}
