/*
 * Lists an advisor sink from construction to destruction, tied to the path system's advisor
 * factory.
 */
#include "simulation/staff/CBeraterSenke.h"

#include "simulation/paths/IWegeSystem.h"

CBeraterSenke::CBeraterSenke(IGebaeude * gebaeude)
  : TMobilSenke<CAngestellterTyp, CBeraterFabrik>(gebaeude, getWegeSystem().getBeraterFabrik())
{
  trageEin(this);
}

CBeraterSenke::~CBeraterSenke() { trageAus(this); }
