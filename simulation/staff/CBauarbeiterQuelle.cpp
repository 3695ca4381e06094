/*
 * Keeps a building's builder source in the common list from construction to destruction, bound to
 * the path system's builder factory.
 */
#include "simulation/staff/CBauarbeiterQuelle.h"

#include "simulation/paths/IWegeSystem.h"

CBauarbeiterQuelle::CBauarbeiterQuelle(IGebaeude * gebaeude)
  : TMobilQuelle<CAngestellterTyp, CBauarbeiterFabrik>(gebaeude, getWegeSystem().getBauarbeiterFabrik())
{
  trageEin(this);
}

CBauarbeiterQuelle::~CBauarbeiterQuelle() { trageAus(this); }
