/*
 * Passes read requests on to the simulation behind one static pointer, which starts as null. The
 * pointer is followed anew on each call; the guest list comes through the guest factory.
 */
#include "simulation/core/ASimulationsKlientExtern.h"

#include "simulation/core/ISimulationExtern.h"
#include "simulation/guests/CUrlauberFabrik.h"

ISimulationExtern * ASimulationsKlientExtern::mpSimulation = nullptr;

CMap * ASimulationsKlientExtern::getMapConst() { return getSimulation().getMapConst(); }

const CGebaeudeFabrik & ASimulationsKlientExtern::getGebaeudeFabrikConst()
{
  return getSimulation().getGebaeudeFabrikConst();
}

const std::list<CUrlauber *> & ASimulationsKlientExtern::getUrlauberListe()
{
  return getSimulation().getUrlauberFabrikConst().getProduktListe();
}
