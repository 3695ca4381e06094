#include "simulation/staff/CBauarbeiterQuelle.h"

#include "simulation/paths/IWegeSystem.h"

CBauarbeiterQuelle::CBauarbeiterQuelle(IGebaeude * gebaeude)
  : TMobilQuelle<CAngestellterTyp, CBauarbeiterFabrik>(gebaeude, getWegeSystem().getBauarbeiterFabrik())
{
}

CBauarbeiterQuelle::~CBauarbeiterQuelle() = default;
