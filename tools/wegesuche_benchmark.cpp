// Route search on a large footpath network, side by side with Boost.Graph's astar_search on the
// same graph with the same heuristic (ten times the maximum-norm distance) and edge lengths as
// weights. The network covers 368 x 368 map positions (67,712 fields), every field a footpath
// junction joined to its neighbours except for scattered obstacles; the searches run between
// fixed random pairs of nodes of the largest connected part.
//
// Run from anywhere: the road-type list is read from the source tree's data/.

#include "foundation/CDateiName.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "simulation/paths/CKnotenListe.h"
#include "simulation/paths/CStrassentyp2SchienenListe.h"
#include "simulation/paths/CWegeGraphFusswegeUrlauber.h"
#include "simulation/paths/CWegeSuchKnoten.h"
#include "simulation/paths/CWegeSystemAStarSucher.h"
#include "simulation/paths/tests/CWegeTestUmgebung.h"

#include <benchmark/benchmark.h>
#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/astar_search.hpp>

#include <cstdio>
#include <deque>
#include <filesystem>
#include <memory>
#include <random>
#include <unordered_map>
#include <vector>

namespace
{
constexpr int cSeite = 368;         // columns and rows of the map
constexpr int cHindernisProzent = 12; // share of fields without footpath
constexpr int cAnzahlPaare = 200;

using TBoostGraph = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS, boost::no_property,
                                         boost::property<boost::edge_weight_t, float>>;
using TBoostKnoten = boost::graph_traits<TBoostGraph>::vertex_descriptor;

// Empty exception type used only to leave boost::astar_search at the goal; left alone, that search
// runs on until its queue is empty.
struct SZielGefunden
{
};

class CBoostZielBesucher : public boost::default_astar_visitor
{
public:
  explicit CBoostZielBesucher(TBoostKnoten ziel) : mZiel(ziel) {}
  // Boost calls this when a node is taken from the queue, not when it is first reached, so a
  // cheaper way to the goal found in between still counts.
  void examine_vertex(TBoostKnoten u, const TBoostGraph &) const
  {
    if (u == mZiel)
      throw SZielGefunden();
  }

private:
  TBoostKnoten mZiel;
};

class CBoostSchaetzung : public boost::astar_heuristic<TBoostGraph, float>
{
public:
  // The search takes the heuristic by value, so it holds a pointer instead of a copy of all
  // positions; orte must outlive the search.
  CBoostSchaetzung(const std::vector<CFloatVektor2D> & orte, TBoostKnoten ziel) : mpOrte(&orte), mZiel(ziel) {}
  float operator()(TBoostKnoten u) const { return 10.0f * (*mpOrte)[u].AbstandMaxNorm((*mpOrte)[mZiel]); }

private:
  const std::vector<CFloatVektor2D> * mpOrte;
  TBoostKnoten mZiel;
};

// The network, built once for all benchmarks.
struct SNetz
{
  std::unique_ptr<CMap> mpMap;
  std::unique_ptr<CSchienenFabrik> mpFabrik;
  std::unique_ptr<CWegeGraphFusswegeUrlauber> mpGraph;
  // Position i here is also the Boost vertex number and the index into mOrte. mPaare stores these
  // numbers, so both searches run between the same nodes.
  std::vector<CWegeKnoten *> mKnoten;
  std::unordered_map<const CWegeKnoten *, TBoostKnoten> mIndex;
  std::vector<CFloatVektor2D> mOrte;
  std::unique_ptr<TBoostGraph> mpBoost;
  std::vector<std::pair<std::size_t, std::size_t>> mPaare;
  std::size_t mAnzahlKanten = 0;

  SNetz()
  {
    std::filesystem::current_path(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data");
    CPfadeVerzeichnis::zuruecksetzen();
    CDateiName::setWeltenPfad("");
    mpMap = std::make_unique<CMap>(CIntvector2D(cSeite, cSeite));
    mpFabrik = std::make_unique<CSchienenFabrik>();
    wegetest::fuelleFusswegTypen(*mpFabrik);
    mpGraph = std::make_unique<CWegeGraphFusswegeUrlauber>();

    // A fixed seed and plain modulo give the same numbers with every standard library. Obstacles
    // and pairs draw from this one generator in turn, so a change to the map size also changes the
    // pairs.
    std::mt19937 zufall(4711);
    std::vector<bool> hindernis(static_cast<std::size_t>(cSeite * cSeite));
    for (std::size_t i = 0; i < hindernis.size(); ++i)
      hindernis[i] = static_cast<int>(zufall() % 100) < cHindernisProzent;
    auto begehbar = [&hindernis](const CKoordinate & k) {
      // The bounds are tested before the index is formed, so a place beyond the map's edge counts
      // as not walkable. Row 2, column 5 reads entry 2 x 368 + 5 = 741.
      return k.getSpalte() >= 0 && k.getZeile() >= 0 && k.getSpalte() < cSeite && k.getZeile() < cSeite &&
             !hindernis[static_cast<std::size_t>(k.getZeile() * cSeite + k.getSpalte())];
    };
    wegetest::legeFusswegNetz(*mpGraph, *mpFabrik, mpMap.get(), cSeite, cSeite, begehbar);

    mKnoten.assign(mpGraph->getKnotenListe().begin(), mpGraph->getKnotenListe().end());
    for (std::size_t i = 0; i < mKnoten.size(); ++i)
    {
      mIndex.emplace(mKnoten[i], i);
      mOrte.push_back(mKnoten[i]->getAbsolutePixelKoordinate());
    }
    mpBoost = std::make_unique<TBoostGraph>(mKnoten.size());
    TBoostGraph & boostGraph = *mpBoost;
    // Needs the finished mIndex, since an edge may lead to a node with a higher number. Edges back
    // to their own node are left out, and each direction counts as an edge of its own.
    for (std::size_t i = 0; i < mKnoten.size(); ++i)
      for (const CWegeKante * kante : mKnoten[i]->getWegfuehrendeVerbindungen())
        if (&kante->getZiel() != mKnoten[i])
        {
          boost::add_edge(i, mIndex.at(&kante->getZiel()), static_cast<float>(kante->getLaenge()), boostGraph);
          ++mAnzahlKanten;
        }

    // Pairs inside the largest connected part, so that every search finds a route.
    std::vector<int> teil(mKnoten.size(), -1);
    std::vector<std::size_t> groesse;
    for (std::size_t s = 0; s < mKnoten.size(); ++s)
    {
      if (teil[s] >= 0)
        continue;
      // This number is the index at which the part's size is appended below, so groesse[teil[s]]
      // is the size of the part that holds s.
      const int nummer = static_cast<int>(groesse.size());
      std::size_t anzahl = 0;
      std::deque<std::size_t> offen{s};
      teil[s] = nummer;
      while (!offen.empty())
      {
        const std::size_t u = offen.front();
        offen.pop_front();
        ++anzahl;
        // Only outgoing edges are followed, so a part is mutually reachable provided that its
        // connections lead both ways. Nodes are marked when queued, which keeps them from being
        // counted twice.
        for (auto [e, ende] = boost::out_edges(u, boostGraph); e != ende; ++e)
        {
          const std::size_t v = boost::target(*e, boostGraph);
          if (teil[v] < 0)
          {
            teil[v] = nummer;
            offen.push_back(v);
          }
        }
      }
      groesse.push_back(anzahl);
    }
    const int groesster =
      static_cast<int>(std::max_element(groesse.begin(), groesse.end()) - groesse.begin());
    // Draws are repeated until both nodes lie in the largest part and differ, which needs a part
    // of at least two nodes. The same pair may occur more than once.
    while (mPaare.size() < cAnzahlPaare)
    {
      const std::size_t a = zufall() % mKnoten.size(), b = zufall() % mKnoten.size();
      if (teil[a] == groesster && teil[b] == groesster && a != b)
        mPaare.emplace_back(a, b);
    }
    std::printf("Netz: %zu Felder, %zu Knoten, %zu Kanten, %d Paare\n",
                static_cast<std::size_t>(cSeite) * cSeite / 2, mKnoten.size(), mAnzahlKanten, cAnzahlPaare);
  }
};

SNetz & netz()
{
  // Built on the first call. Both benchmarks call this ahead of their timed loop, so the
  // construction is not measured.
  static SNetz n;
  return n;
}

void BM_FeriantAStar(benchmark::State & state)
{
  SNetz & n = netz();
  CWegeSystemAStarSucher sucher;
  double kosten = 0.0;
  std::int64_t suchen = 0;
  // One iteration runs all 200 pairs, so the reported time is for the whole set, while the item
  // count yields searches per second.
  for (auto _ : state)
    for (const auto & [a, b] : n.mPaare)
    {
      CWegeSuchKnoten start(*n.mKnoten[a]);
      CWegeSuchKnoten ziel(*n.mKnoten[b]);
      ziel.setIstZielSuchKnoten(true);
      if (sucher.DoSearch(start, ziel, nullptr) != CWegeSystemAStarSucher::mcGefunden)
        state.SkipWithError("keine Route");
      // The route's cost: the goal holds the last edge, its predecessor the cost before it.
      const auto * vor = sucher.getZielKnoten()->mpVorgaenger;
      // With edges of 100, 100 and 141 the predecessor's g is 200 and the goal adds 141, giving
      // 341. This has to be read before gibLoesungFrei.
      kosten += (vor != nullptr ? vor->g : 0.0f) + sucher.getZielKnoten()->mSuchKnoten.GetCost(sucher.getZielKnoten()->mSuchKnoten);
      ++suchen;
      sucher.gibLoesungFrei();
    }
  state.SetItemsProcessed(suchen);
  state.counters["Routenkosten"] = benchmark::Counter(kosten / static_cast<double>(suchen));
}

void BM_BoostAStar(benchmark::State & state)
{
  SNetz & n = netz();
  const std::size_t anzahl = boost::num_vertices(*n.mpBoost);
  // The buffers are allocated once, but astar_search resets the entries of all vertices at the
  // start of each search. That work is part of the measured time, however short the route.
  std::vector<TBoostKnoten> vorgaenger(anzahl);
  std::vector<float> abstand(anzahl), rang(anzahl);
  std::vector<boost::default_color_type> farbe(anzahl);
  auto index = boost::get(boost::vertex_index, *n.mpBoost);
  double kosten = 0.0;
  std::int64_t suchen = 0;
  for (auto _ : state)
    for (const auto & [a, b] : n.mPaare)
    {
      try
      {
        boost::astar_search(*n.mpBoost, a, CBoostSchaetzung(n.mOrte, b),
                            boost::visitor(CBoostZielBesucher(b))
                              .predecessor_map(boost::make_iterator_property_map(vorgaenger.begin(), index))
                              .distance_map(boost::make_iterator_property_map(abstand.begin(), index))
                              .rank_map(boost::make_iterator_property_map(rang.begin(), index))
                              .color_map(boost::make_iterator_property_map(farbe.begin(), index)));
        state.SkipWithError("keine Route");
      }
      catch (const SZielGefunden &)
      {
        // The distances lie outside the search, so they survive the exception that ends it. A
        // normal return would mean that the queue ran empty without reaching the goal.
        kosten += abstand[b];
      }
      ++suchen;
    }
  state.SetItemsProcessed(suchen);
  // Divided by the number of searches, the mean does not depend on the iteration count and can be
  // compared directly with that of the other benchmark.
  state.counters["Routenkosten"] = benchmark::Counter(kosten / static_cast<double>(suchen));
}

BENCHMARK(BM_FeriantAStar)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoostAStar)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
