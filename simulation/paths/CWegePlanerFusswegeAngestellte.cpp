/*
 * Hands the base planner the staff graph, with the footpath flag first and both road flags second.
 */
#include "simulation/paths/CWegePlanerFusswegeAngestellte.h"

#include "simulation/paths/CWegeGraphFusswegeAngestellte.h"

CWegePlanerFusswegeAngestellte::CWegePlanerFusswegeAngestellte(CWegeGraphFusswegeAngestellte & graph)
  : AStrassenWegePlaner(graph, mcSA_Fussweg, mcSA_SpielerStrasse | mcSA_KartenStrasse)
{
}
