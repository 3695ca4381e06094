/*
 * Passes fixed values on to CFeld; the edge field adds no data.
 */
#include "simulation/map/CRandFeld.h"

#include "simulation/buildings/CNullGebaeude.h"

CRandFeld::CRandFeld() : CFeld(CNullGebaeude::getExemplar(), 0, mcUA_Meer) {}
