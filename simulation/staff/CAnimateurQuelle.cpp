/*
 * Lists each source once its base is built and unlists it on destruction, before the base goes.
 */
#include "simulation/staff/CAnimateurQuelle.h"

#include "simulation/paths/IWegeSystem.h"

CAnimateurQuelle::CAnimateurQuelle(IGebaeude * gebaeude)
  : TMobilQuelle<CAngestellterTyp, CAnimateurFabrik>(gebaeude, getWegeSystem().getAnimateurFabrik())
{
  trageEin(this);
}

CAnimateurQuelle::~CAnimateurQuelle() { trageAus(this); }
