#pragma once

#include "gui/framework/PavrinAPI.h"

#include <cstdint>

class CEreignisVerbindung0;
class CGUITakt;

// Access to the GUI clock, which ticks once per pass of the main loop (also while a game is paused):
// views and widgets that blink, animate or poll register their handlers here.
class PAVRIN_API AGUITaktKlient
{
public:
  AGUITaktKlient() = default;
  AGUITaktKlient(const AGUITaktKlient &) = default;
  AGUITaktKlient & operator=(const AGUITaktKlient &) = default;
  virtual ~AGUITaktKlient() = default;

protected:
  // Called every periode-th tick at that phase.
  void anmeldenAnTakt(CEreignisVerbindung0 * verbindung, std::uint32_t periode, std::uint32_t phase);
  // Inside the clock's own step the removal waits for the end of that step.
  void abmeldenVonTakt(CEreignisVerbindung0 * verbindung, std::uint32_t periode);

  static bool existiertTaktManager() { return mspTaktManager != nullptr; }

private:
  friend class CGUITakt;

  static CGUITakt & getTaktManager() { return *mspTaktManager; }
  static void setTaktManager(CGUITakt * takt) { mspTaktManager = takt; }

  static CGUITakt * mspTaktManager;
};
