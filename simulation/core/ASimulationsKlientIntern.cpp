/*
 * Passes requests on to the simulation behind its own static pointer, separate from the one in
 * ASimulationsKlientExtern, so setting one leaves the other unchanged.
 */
#include "simulation/core/ASimulationsKlientIntern.h"

#include "simulation/core/CZeit.h"
#include "simulation/core/ISimulationIntern.h"

ISimulationIntern * ASimulationsKlientIntern::mpSimulation = nullptr;

CMap * ASimulationsKlientIntern::getMap() { return getSimulation().getMap(); }

CGebaeudeFabrik & ASimulationsKlientIntern::getGebaeudeFabrik() { return getSimulation().getGebaeudeFabrik(); }

std::uint32_t ASimulationsKlientIntern::getZeitInSchritten() { return getSimulation().getZeit().getSchritte(); }
