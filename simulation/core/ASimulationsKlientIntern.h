#pragma once

#include "simulation/NorveltAPI.h"

#include <cstdint>

class CGebaeudeFabrik;
class CMap;
class ISimulationIntern;

// Service access of the simulation library's own classes to the running simulation. The getter
// does not check: callers that may run without a game ask existiertSimulation first.
class NORVELT_API ASimulationsKlientIntern
{
public:
  ASimulationsKlientIntern(const ASimulationsKlientIntern &) = default;
  ASimulationsKlientIntern & operator=(const ASimulationsKlientIntern &) { return *this; }
  virtual ~ASimulationsKlientIntern() = default;

  static ISimulationIntern & getSimulation() { return *mpSimulation; }
  static bool existiertSimulation() { return mpSimulation != nullptr; }

protected:
  ASimulationsKlientIntern() = default;

  // Set by the simulation object when it is built (itself) and destroyed (null).
  static void setSimulation(ISimulationIntern * simulation) { mpSimulation = simulation; }

  static CMap * getMap();
  static CGebaeudeFabrik & getGebaeudeFabrik();
  // Simulation steps since the calendar started.
  static std::uint32_t getZeitInSchritten();

private:
  friend class CSimulation;
  static ISimulationIntern * mpSimulation;
};
