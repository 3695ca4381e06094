/*
 * Does the same for a building's sink.
 */
#include "simulation/staff/CSpionSenke.h"

#include "simulation/paths/IWegeSystem.h"

CSpionSenke::CSpionSenke(IGebaeude * gebaeude)
  : TMobilSenke<CAngestellterTyp, CSpionFabrik>(gebaeude, getWegeSystem().getSpionFabrik())
{
  trageEin(this);
}

// A sink left listed would dangle.
CSpionSenke::~CSpionSenke() { trageAus(this); }
