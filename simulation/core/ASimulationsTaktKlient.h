#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <tuple>

#include "foundation/CEreignisVerbindung0.h"
#include "simulation/NorveltAPI.h"

#include <cstdint>

class CSimulationsTakt;

// Base of everything that acts every n simulation steps: subscriptions reach the one simulation
// clock, which runs only while a game exists. Without a clock the operations log the caller's
// mistake and do nothing.
class NORVELT_API ASimulationsTaktKlient
{
public:
  ASimulationsTaktKlient(const ASimulationsTaktKlient &) = default;
  ASimulationsTaktKlient & operator=(const ASimulationsTaktKlient &) { return *this; }
  virtual ~ASimulationsTaktKlient() = default;

protected:
  ASimulationsTaktKlient() = default;

  static bool existiertTaktManager() { return mspTaktManager != nullptr; }
  static void schritt();

  // First called phase mod period + 1 steps from now, then every period steps.
  static void anmeldenAnTakt(CEreignisVerbindung0 * verbindung, std::uint32_t periode, std::uint32_t phase);
  static void abmeldenVonTakt(CEreignisVerbindung0 * verbindung, std::uint32_t periode);
  // The phase at which a subscription made now is first called in the game step `schritt` (as the
  // game's step count stands during that step), or in the first step after now that lies a whole
  // number of periods from it. Objects read from a save subscribe with it, so that the clock calls
  // them in the steps it called them in before the save.
  static std::uint32_t getPhaseFuerSchritt(std::uint32_t schritt, std::uint32_t periode);
  // The game step in which a subscription made now at that period and phase is first called.
  static std::uint32_t getSchrittDesErstenAufrufs(std::uint32_t periode, std::uint32_t phase);

  // The path system's tick source fires first in every step. The deferred form may be called from
  // one of its handlers; the connection then fires from the following step on.
  static void anmeldenAnWegeSystemTakt(CEreignisVerbindung0 * verbindung);
  static void anmeldenAnWegeSystemTaktVerspaetet(CEreignisVerbindung0 * verbindung);
  static void abmeldenVonWegeSystemTakt(CEreignisVerbindung0 * verbindung);
  // The end points of the path networks: after the source's own handlers, ordered by rank (see
  // CSimulationsTakt).
  static void anmeldenEndpunktAnWegeSystemTakt(CEreignisVerbindung0 * verbindung,
                                              std::function<std::tuple<std::uint32_t, std::uint32_t, std::string, int>()> rang);
  static void abmeldenEndpunktVonWegeSystemTakt(CEreignisVerbindung0 * verbindung);

  static void starteTakt();
  static void stoppeTakt();

private:
  friend class CNorveltManager;
  friend class CSimulationsTakt;

  static CSimulationsTakt & getTaktManager() { return *mspTaktManager; }
  static void setTaktManager(CSimulationsTakt * takt) { mspTaktManager = takt; }
  // The clock, or null after logging what could not be done without it.
  static CSimulationsTakt * takt(const char * vorhaben);

  static CSimulationsTakt * mspTaktManager;
};
