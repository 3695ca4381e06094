#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/core/ASimulationsKlientIntern.h"
#include "simulation/core/ASimulationsParameterKlient.h"
#include "simulation/paths/AWegePlaner.h"

#include <list>
#include <string>
#include <vector>

class CMapIterator;
class CWegeKnoten;
class IGebaeude;

// Lays one fixed flight route per airport into the air graph: from the map's upper-left border
// down the diagonal through the airport's anchor, a landing, taxiing across the airport, a take-off
// and on to the lower-right border (in the deep sea a submarine route with its own landing and
// start). Every end of a new route without incoming connection gets an aircraft source for that
// airport, every end without outgoing connection a sink.
//
// A new airport is noticed by its first field; a demolished one (its first field loses it) takes
// the whole air network down, and the routes of the remaining airports are laid anew, so that no
// route, source or sink outlives its airport.
class NORVELT_API CWegePlanerLuft : public AWegePlaner, public ASimulationsKlientIntern, public ASimulationsParameterKlient
{
public:
  // On the path system's air graph; the path system must be current.
  CWegePlanerLuft();
  // Deletes every aircraft source and sink.
  ~CWegePlanerLuft() override;

  void arbeiteAenderungenAb() override;
  // Empties the air graph, every source and sink, and lays the route of every airport of the
  // building factory. The map is the simulation's; the argument is not used.
  void bauAuf(CMap * map) override;
  void merkeAenderung(const CMapIterator & feld, const CFeldErweitert & feldVorher) override;

private:
  void baueFlugRouten(IGebaeude & flughafen);
  // Appends the rail's two nodes to the route's nodes.
  void baueFlugSchiene(const CMapIterator & feld, const std::string & name, std::vector<CWegeKnoten *> & routenKnoten);
  void erstelleQuellenUndSenken(IGebaeude & flughafen, const std::vector<CWegeKnoten *> & routenKnoten);
  // Every edge (its aircraft handed back), node, source and sink of the air network.
  void entferneAlleRouten();
  // The routes of every airport of the building factory, but those gone.
  void baueAlleRouten();
  bool istEntfernt(const IGebaeude * gebaeude) const;

  std::list<IGebaeude *> mFlughaefen;       // queued for their route, in queue order
  std::list<const IGebaeude *> mEntfernte;  // demolished airports; compared by address only
};
