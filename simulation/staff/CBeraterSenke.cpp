#include "simulation/staff/CBeraterSenke.h"

#include "simulation/paths/IWegeSystem.h"

CBeraterSenke::CBeraterSenke(IGebaeude * gebaeude)
  : TMobilSenke<CAngestellterTyp, CBeraterFabrik>(gebaeude, getWegeSystem().getBeraterFabrik())
{
}

CBeraterSenke::~CBeraterSenke() = default;
