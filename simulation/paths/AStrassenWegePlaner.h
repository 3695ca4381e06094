#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/map/CMapIterator.h"
#include "simulation/paths/AWegePlaner.h"
#include "simulation/paths/KStrassen.h"

#include <list>

class IWegeGraph;

// The planners of the networks that follow the road records of the fields (cars, guests'
// footpaths, staff footpaths). Every field that carries a road of the planner's own kinds gets one
// rail per rail type the road-type table names for its pieces, each rail two nodes (shared with
// the neighbours where the points meet) and an edge; where a road of the crossing kinds lies on the
// same field the edges are cross edges, known to the crossing graphs' edges there. A changed field
// is taken down and laid again while the moving objects on it are lifted off and put back.
class NORVELT_API AStrassenWegePlaner : public AWegePlaner, public KStrassen
{
public:
  ~AStrassenWegePlaner() override;

  // Rebuilds every queued field, in queue order, before any lifted object is put back.
  void arbeiteAenderungenAb() override;
  // Empties the graph and lays every road field of the map; the queue is left alone.
  void bauAuf(CMap * map) override;
  // Queues the field; the same field may be queued several times.
  void merkeAenderung(const CMapIterator & feld, const CFeldErweitert & feldVorher) override;

  // The graphs whose edges may cross this planner's on one field.
  void fuegeAnderenGraphHinzu(IWegeGraph & graph) { mAndereGraphen.push_back(&graph); }
  std::size_t getAnzahlOffeneAenderungen() const { return mOffeneFelder.size(); }

protected:
  AStrassenWegePlaner(CWegeGraph & graph, unsigned int eigeneArten, unsigned int andereArten);

private:
  // The iterator stands on a field with a road.
  void baueFeld(const CMapIterator & feld);

  std::list<IWegeGraph *> mAndereGraphen;
  unsigned int mAndereArten;          // road kinds of the crossing networks
  std::list<CMapIterator> mOffeneFelder; // queued by merkeAenderung, in queue order
  unsigned int mEigeneArten;          // road kinds of this network
};
