#include "simulation/staff/CAnimateurQuelle.h"

#include "simulation/paths/IWegeSystem.h"

CAnimateurQuelle::CAnimateurQuelle(IGebaeude * gebaeude)
  : TMobilQuelle<CAngestellterTyp, CAnimateurFabrik>(gebaeude, getWegeSystem().getAnimateurFabrik())
{
}

CAnimateurQuelle::~CAnimateurQuelle() = default;
