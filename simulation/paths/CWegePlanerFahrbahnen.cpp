/*
 * Hands the base planner its graph, with both road flags first and the footpath flag second.
 */
#include "simulation/paths/CWegePlanerFahrbahnen.h"

#include "simulation/paths/CWegeGraphFahrbahnen.h"

CWegePlanerFahrbahnen::CWegePlanerFahrbahnen(CWegeGraphFahrbahnen & graph)
  : AStrassenWegePlaner(graph, mcSA_SpielerStrasse | mcSA_KartenStrasse, mcSA_Fussweg)
{
}
