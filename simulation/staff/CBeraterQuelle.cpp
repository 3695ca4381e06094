/*
 * Lists an advisor source from construction to destruction, tied to the path system's advisor
 * factory.
 */
#include "simulation/staff/CBeraterQuelle.h"

#include "simulation/paths/IWegeSystem.h"

CBeraterQuelle::CBeraterQuelle(IGebaeude * gebaeude)
  : TMobilQuelle<CAngestellterTyp, CBeraterFabrik>(gebaeude, getWegeSystem().getBeraterFabrik())
{
  trageEin(this);
}

CBeraterQuelle::~CBeraterQuelle() { trageAus(this); }
