/*
 * Joins a building's source to the spy factory and lists it for its lifetime.
 */
#include "simulation/staff/CSpionQuelle.h"

#include "simulation/paths/IWegeSystem.h"

CSpionQuelle::CSpionQuelle(IGebaeude * gebaeude)
  : TMobilQuelle<CAngestellterTyp, CSpionFabrik>(gebaeude, getWegeSystem().getSpionFabrik())
{
  trageEin(this);
}

CSpionQuelle::~CSpionQuelle() { trageAus(this); }
