/*
 * Checks the A* search against an independent breadth-first search on a large generated map. The
 * shipped list turns road records into rail names, the test factory turns those into rails, and
 * the rails become the nodes and edges both searches walk. For random pairs of nodes the two must
 * agree on whether a route exists, and a found route is then followed edge by edge. The working
 * directory, path table, road-type list and random streams are shared by the whole process, so
 * they are set up first and reset at the end.
 */
#include "foundation/CDateiName.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/KUntergrund.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "simulation/core/CSimulationsParameter.h"
#include "simulation/map/CFeld.h"
#include "simulation/paths/CKnotenListe.h"
#include "simulation/paths/CStrassentyp2SchienenListe.h"
#include "simulation/paths/CWegeGraphFusswegeUrlauber.h"
#include "simulation/paths/CWegeSuchKnoten.h"
#include "simulation/paths/CWegeSystemAStarSucher.h"
#include "simulation/paths/tests/CWegeTestUmgebung.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <set>
#include <vector>

using namespace wegetest;

namespace
{
// Ground a footpath may be laid on: neither sea nor rock, and no tree.
class CFusswegBoden : public KUntergrund
{
public:
  static bool istBegehbar(const CMap & map, const CKoordinate & feld)
  {
    // This check must come first because neighbours outside the map are asked for too: laying
    // field (0,0) queries (-1,1), (1,-1) and (-1,-1).
    if (!map.istFeldKoordinateTeilDerMap(feld))
      return false;
    const CFeld & f = *map.getFeldConst(feld);
    return f.getUntergrund() != mcUA_Meer && f.getUntergrund() != mcUA_Fels && f.getBaumArt() == mcBA_Keine;
  }
};

// The nodes reachable from the start over edges that are no loops.
std::set<const CWegeKnoten *> erreichbareWegeKnoten(const CWegeKnoten & start)
{
  std::set<const CWegeKnoten *> gesehen{&start};
  // A node is marked when it is queued, not when it is taken out, so it enters the queue at most
  // once. An edge back to its own node finds the mark already set and adds nothing.
  std::deque<const CWegeKnoten *> offen{&start};
  while (!offen.empty())
  {
    const CWegeKnoten * k = offen.front();
    offen.pop_front();
    for (const CWegeKante * kante : k->getWegfuehrendeVerbindungen())
      if (gesehen.insert(&kante->getZiel()).second)
        offen.push_back(&kante->getZiel());
  }
  // The start belongs to the result, so a node counts as reachable from itself.
  return gesehen;
}
} // namespace

// The footpath network over the random beach map of the set-up parameters, laid from the road
// records with the shipped road-type list: between random nodes a guest finds a route exactly
// when one exists, and every route runs edge after edge from the start to the goal.
TEST(FusswegKarteTest, RoutenAufDerStrandKarte)
{
  const std::filesystem::path vorher = std::filesystem::current_path();
  // The directory changes before the tables are reset, so that what they load next comes from the
  // shipped data and not from an earlier test.
  std::filesystem::current_path(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data");
  CPfadeVerzeichnis::zuruecksetzen();
  CDateiName::setWeltenPfad("");
  CStrassentyp2SchienenListe::zuruecksetzen();
  setzeZaehlerZurueck();
  {
    CLogMitschnitt log;
    // Seeding directly before the parameters are built makes the random map the same in each run.
    setzeZurueckZufallSimu(42);
    CSimulationsParameter parameter;
    CMap & map = *parameter.getMap();
    CSchienenFabrik fabrik;
    // The types must exist before the net is laid, since the builder silently skips rail names the
    // factory does not know.
    fuelleFusswegTypen(fabrik);
    CWegeGraphFusswegeUrlauber graph;
    const int felder = legeFusswegNetz(graph, fabrik, &map, map.getAnzahlSpalten(), map.getAnzahlZeilen(),
                                       [&map](const CKoordinate & k) { return CFusswegBoden::istBegehbar(map, k); });
    // This has to stop the test, because the code below takes a remainder by the number of nodes
    // and uses the first and last one.
    ASSERT_GT(felder, 500);
    // A field open on four borders lays 4 * 3 = 12 edges, on three 6, on two 2, and a dead end 1.
    // An average above four therefore shows that the net is mostly well joined.
    EXPECT_GT(graph.getAnzahlKanten(), 4 * felder);
    EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 0u);

    const std::vector<CWegeKnoten *> knoten(graph.getKnotenListe().begin(), graph.getKnotenListe().end());
    CTestMobilTyp typ;
    CTestMobil gast(typ, graph);
    CWegeSystemAStarSucher sucher;
    int gefunden = 0, keinWeg = 0;
    // A second seed keeps the drawn pairs independent of how many random numbers the map used up.
    setzeZurueckZufallSimu(7);
    for (int i = 0; i < 150; ++i)
    {
      const CWegeKnoten & von = *knoten[static_cast<std::size_t>(getNaechsterZufallSimu() % static_cast<int>(knoten.size()))];
      const CWegeKnoten & nach = *knoten[static_cast<std::size_t>(getNaechsterZufallSimu() % static_cast<int>(knoten.size()))];
      CWegeSuchKnoten start(von);
      CWegeSuchKnoten ziel(nach);
      ziel.setIstZielSuchKnoten(true);
      const unsigned ergebnis = sucher.DoSearch(start, ziel, &gast);
      // Costs play no part here, only whether edges connect the two nodes.
      const bool moeglich = erreichbareWegeKnoten(von).count(&nach) > 0;
      ASSERT_EQ(ergebnis, moeglich ? CWegeSystemAStarSucher::mcGefunden : CWegeSystemAStarSucher::mcKeinWeg) << i;
      if (!moeglich)
      {
        ++keinWeg;
        // The searcher is reused for the next pair, so a failed search must leave no search nodes
        // behind.
        EXPECT_EQ(sucher.getAnzahlKnoten(), 0u);
        continue;
      }
      ++gefunden;
      const CWegeKnoten * ort = &von;
      // Steps to the start node, which no edge leads to; the loop therefore begins with the first
      // node that has one.
      sucher.getLoesungsAnfang();
      while (CWegeSuchKnoten * schritt = sucher.getNaechstenLoesungsKnoten())
      {
        ASSERT_TRUE(schritt->hatWegeKante());
        const CWegeKante & kante = schritt->getWegeKante();
        // Each edge must leave from the node the previous one reached, so a gap or a swapped step
        // fails here.
        ASSERT_EQ(&kante.getQuelle(), ort);
        EXPECT_TRUE(CFusswegBoden::istBegehbar(map, kante.getSchiene()->getMapIterator()->getKoordinate()));
        ort = &kante.getZiel();
      }
      // If the same node was drawn twice, this also holds for a route without steps.
      EXPECT_EQ(ort, &nach);
      // The route is released only now, after its last step was read; ort points into the graph
      // and not into the route.
      sucher.gibLoesungFrei();
    }
    // Without enough found routes the loop could pass on unreachable pairs alone and check no
    // route at all.
    EXPECT_GT(gefunden, 50);

    // A field as the goal: a route ends on a node that lies on it.
    const CKoordinate zielFeld = knoten.back()->getFeldKoordinate();
    CWegeSuchKnoten start(*knoten.front());
    CWegeSuchKnoten feldZiel(zielFeld);
    // If the last node is reachable, so is its field, and the search must succeed; it may end on
    // another node of that field.
    if (erreichbareWegeKnoten(*knoten.front()).count(knoten.back()) > 0)
    {
      ASSERT_EQ(sucher.DoSearch(start, feldZiel, &gast), CWegeSystemAStarSucher::mcGefunden);
      // Beginning with the start node leaves a valid node to check even if the route has no
      // further step.
      const CWegeSuchKnoten * letzter = sucher.getLoesungsAnfang();
      while (const CWegeSuchKnoten * schritt = sucher.getNaechstenLoesungsKnoten())
        letzter = schritt;
      EXPECT_TRUE(letzter->getOrt()->istAufFeldKoordinate(zielFeld));
    }
    RecordProperty("Routen", gefunden);
    RecordProperty("OhneWeg", keinWeg);
  }
  // The block above has closed, so the graph, map and factory are gone before the shared tables
  // are reset.
  CStrassentyp2SchienenListe::zuruecksetzen();
  CPfadeVerzeichnis::zuruecksetzen();
  setzeZufallSimuAufAnfang();
  std::filesystem::current_path(vorher);
}
