#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/paths/CWegeSuchKnoten.h"
#include "simulation/paths/TAStarSearch.h"

#include <chrono>
#include <fstream>
#include <iosfwd>
#include <memory>
#include <string>

class CMobil;

// The route searcher every moving object owns: one complete A* search per call, inside the
// current simulation step, leaving the route as a chain of search nodes that the mobile walks edge
// by edge and releases when it is done or searches anew.
class NORVELT_API CWegeSystemAStarSucher : public TAStarSearch<CWegeSuchKnoten>
{
public:
  CWegeSystemAStarSucher() = default;
  ~CWegeSystemAStarSucher() override = default;

  // Searches from start to ziel with mobil's edge costs (none: edge lengths). Returns 2 with the
  // solution chain ready, 3 when no route exists; then the searcher holds no nodes.
  unsigned DoSearch(CWegeSuchKnoten & start, CWegeSuchKnoten & ziel, CMobil * mobil);

  // Every search from now on writes its steps into the next free file "dumpWegeSuche<n>.dbg" in
  // the log folder (%LogDir%); shared by all searchers.
  static void startdump();
  static void stopdump();
  static bool istDumpAktiv() { return dumpZustand().mSollDumpen; }
  // The file the dump writes to, empty while none is open.
  static const std::string & getDumpDateiName() { return dumpZustand().mDateiName; }

private:
  struct SDump
  {
    bool mSollDumpen = false;
    std::unique_ptr<std::ofstream> mpDumpStream;
    std::chrono::steady_clock::time_point mDumpStartZeit;
    std::string mDateiName;
  };
  static SDump & dumpZustand();

  void dumpStep(unsigned schritt);
  void dump(std::ostream & aus) const;
  void dumpOpenList(std::ostream & aus) const;
  void dumpClosedList(std::ostream & aus) const;
  void dumpLoesung(std::ostream & aus) const;
  static void dumpKnoten(std::ostream & aus, const Node & knoten);
};
