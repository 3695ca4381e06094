#pragma once

#include "simulation/NorveltAPI.h"

#include <cstddef>
#include <string>
#include <vector>

class ISimulationIntern;

// Whether a game's world agrees with itself. Each block of a save is read on its own, and each can
// be well formed while the blocks together describe no game the program could have played: a node
// that lists an edge starting elsewhere, a building whose access names an edge of another graph or
// of another place. Such a world plays on
// as another game without a word, or takes the program down when an owner frees what it believes
// is its own. An edge whose end was bent to another node of its graph links up with that node as a
// sound edge does; only where its ends lie shows it, so each end must lie on its rail's field, but
// for the entry node of the building whose access keeps the edge. So the loader asks this check once
// every block is read and refuses the save on a finding, at the record of the object it names, and
// the runner's invariant check asks it of a running game, which catches a game that drifts into such
// a state.
//
// It reads and never changes the world, and follows a pointer only after finding its object among
// the live objects of its kind.
class NORVELT_API CWeltPruefung
{
public:
  // What disagrees, at most `hoechstens` findings, each naming the object by its identity and what
  // disagrees; empty for a world that agrees. Graphs in a fixed order, then the connection edges,
  // then the edges that cross each other, then the buildings' accesses.
  static std::vector<std::string> pruefe(ISimulationIntern & simulation, std::size_t hoechstens = 1);

  // A finding with the object whose own record a save would mend: "Wegekante #12", "Gebaeude #3";
  // empty when the finding names no single record.
  struct SBefund
  {
    std::string mText;
    std::string mObjekt;
  };
  static std::vector<SBefund> befunde(ISimulationIntern & simulation, std::size_t hoechstens = 1);
};
