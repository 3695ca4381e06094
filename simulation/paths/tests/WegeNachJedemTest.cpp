// Part of the simulation's test program: after every test, no path graph, node or edge is left.
// Such a leftover outlives its game the way a game's own never may: a graph stays registered for
// its access kind, so the next game's mobiles wait on its loops, and its nodes keep their ids
// while the next game numbers from 1 again, so that game's save names one id twice and is refused
// on loading. The test that left it fails here, not whichever test happens to come after it.

#include "simulation/paths/CWegeGraph.h"
#include "simulation/paths/CWegeKante.h"
#include "simulation/paths/CWegeKnoten.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace
{
class CWegeNachJedemTest : public ::testing::EmptyTestEventListener
{
public:
  void OnTestEnd(const ::testing::TestInfo & test) override
  {
    // What was left before is told once, by the test that left it.
    const SUebrig jetzt = zaehle();
    if (jetzt == mGemeldet)
      return;
    mGemeldet = jetzt;
    const std::string name = std::string(test.test_suite_name()) + "." + test.name();
    for (const auto & [art, graph] : CWegeGraph::getAlleWegeGraphen())
      ADD_FAILURE() << name << " left the path graph of \"" << art << "\" registered";
    for (const auto & [kennung, knoten] : CWegeKnoten::getAlleKnoten())
    {
      ADD_FAILURE() << name << " left " << jetzt.mKnoten << " path nodes, the first " << kennung << " at ("
                    << knoten->getAbsolutePixelKoordinate().getX() << ","
                    << knoten->getAbsolutePixelKoordinate().getY() << ")";
      break;
    }
    if (jetzt.mKanten > 0)
      ADD_FAILURE() << name << " left " << jetzt.mKanten << " path edges";
  }

private:
  struct SUebrig
  {
    std::size_t mGraphen = 0;
    std::size_t mKnoten = 0;
    std::size_t mKanten = 0;
    bool operator==(const SUebrig &) const = default;
  };

  static SUebrig zaehle()
  {
    return {CWegeGraph::getAlleWegeGraphen().size(), CWegeKnoten::getAlleKnoten().size(),
            CWegeKante::getKantenListe().size()};
  }

  SUebrig mGemeldet;
};

[[maybe_unused]] const bool gWegeNachJedemTest = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new CWegeNachJedemTest);
  return true;
}();
} // namespace
