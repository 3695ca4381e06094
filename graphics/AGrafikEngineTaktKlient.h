#pragma once

#include "graphics/QuilbeckAPI.h"

#include <cstdint>

class CEreignisVerbindung0;
class CGrafikEngineTakt;

// Base of the users of the animation clock, which is ticked once per simulation step. Registering
// while no clock exists is a caller's mistake: it is logged and nothing happens.
class QUILBECK_API AGrafikEngineTaktKlient
{
public:
  AGrafikEngineTaktKlient() = default;
  AGrafikEngineTaktKlient(const AGrafikEngineTaktKlient &) {}
  AGrafikEngineTaktKlient & operator=(const AGrafikEngineTaktKlient &) { return *this; }
  virtual ~AGrafikEngineTaktKlient();

  void anmeldenAnTakt(CEreignisVerbindung0 * verbindung, std::uint32_t periode, std::uint32_t phase);
  void abmeldenVonTakt(CEreignisVerbindung0 * verbindung, std::uint32_t periode);
  void abmeldenVonTaktVerspaetet(CEreignisVerbindung0 * verbindung, std::uint32_t periode);

protected:
  // Users that may run without an engine ask this first.
  static bool existiertTaktManager();

private:
  friend class CGrafikEngineTakt;

  static void setTaktManager(CGrafikEngineTakt * takt);
  static CGrafikEngineTakt & getTaktManager();

  static CGrafikEngineTakt * mspTaktManager;
};
