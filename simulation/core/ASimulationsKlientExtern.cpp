#include "simulation/core/ASimulationsKlientExtern.h"

#include "simulation/core/ISimulationExtern.h"

ISimulationExtern * ASimulationsKlientExtern::mpSimulation = nullptr;

CMap * ASimulationsKlientExtern::getMapConst() { return getSimulation().getMapConst(); }

const CGebaeudeFabrik & ASimulationsKlientExtern::getGebaeudeFabrikConst()
{
  return getSimulation().getGebaeudeFabrikConst();
}
