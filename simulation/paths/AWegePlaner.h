#pragma once

#include "foundation/CEreignisBehandler0.h"
#include "simulation/NorveltAPI.h"
#include "simulation/core/AWegeSystemKlient.h"

#include <memory>

class CFeldErweitert;
class CMap;
class CMapIterator;
class CWegeGraph;

// Keeps one path graph of the path system in step with the map: whole from a map, and field by
// field as changes are queued. Each planner ticks on the path system's tick source, so whatever
// was queued outside the map's change event is worked off before any other client of the
// simulation clock looks at the graph. The path system makes, owns and calls the planners.
class NORVELT_API AWegePlaner : public AWegeSystemKlient
{
public:
  AWegePlaner(const AWegePlaner &) = delete;
  AWegePlaner & operator=(const AWegePlaner &) = delete;
  ~AWegePlaner() override;

  virtual void arbeiteAenderungenAb() = 0;
  virtual void bauAuf(CMap * map) = 0;
  // Queues one changed field; feldVorher is the field as it was before the change.
  virtual void merkeAenderung(const CMapIterator & feld, const CFeldErweitert & feldVorher) = 0;

protected:
  // Registers on the path system's tick source at once.
  explicit AWegePlaner(CWegeGraph & graph);

  CWegeGraph & getWegeGraph() { return mGraph; }

private:
  void schritt() { arbeiteAenderungenAb(); }

  CWegeGraph & mGraph;
  std::unique_ptr<CEreignisBehandler0<AWegePlaner>> mpTaktBehandler;
};
