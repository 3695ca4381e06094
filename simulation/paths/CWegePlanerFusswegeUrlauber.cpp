/*
 * Hands the base planner the guests' graph, with the footpath flag first and both road flags
 * second.
 */
#include "simulation/paths/CWegePlanerFusswegeUrlauber.h"

#include "simulation/paths/CWegeGraphFusswegeUrlauber.h"

CWegePlanerFusswegeUrlauber::CWegePlanerFusswegeUrlauber(CWegeGraphFusswegeUrlauber & graph)
  : AStrassenWegePlaner(graph, mcSA_Fussweg, mcSA_SpielerStrasse | mcSA_KartenStrasse)
{
}
