#pragma once

#include "simulation/NorveltAPI.h"

#include <list>

class CGebaeudeFabrik;
class CMap;
class CUrlauber;
class ISimulationExtern;

// Service access of the user interface, the agent menus and the program to the running simulation.
// The getter does not check: callers that may run without a game ask existiertSimulation first.
class NORVELT_API ASimulationsKlientExtern
{
public:
  ASimulationsKlientExtern(const ASimulationsKlientExtern &) = default;
  ASimulationsKlientExtern & operator=(const ASimulationsKlientExtern &) { return *this; }
  virtual ~ASimulationsKlientExtern() = default;

  static ISimulationExtern & getSimulation() { return *mpSimulation; }
  static bool existiertSimulation() { return mpSimulation != nullptr; }

  // For reading only.
  static CMap * getMapConst();
  static const CGebaeudeFabrik & getGebaeudeFabrikConst();
  // Every guest of the game, in the guest factory's order.
  static const std::list<CUrlauber *> & getUrlauberListe();

protected:
  ASimulationsKlientExtern() = default;

  // Set by the simulation object when it is built (itself) and destroyed (null).
  static void setSimulation(ISimulationExtern * simulation) { mpSimulation = simulation; }

private:
  friend class CSimulation;
  static ISimulationExtern * mpSimulation;
};
