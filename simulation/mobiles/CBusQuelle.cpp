/*
 * Ties a building to the path system's car factory and keeps itself in a class-wide list from
 * construction to destruction; the lookup by building walks that list.
 */
#include "simulation/mobiles/CBusQuelle.h"

#include "simulation/paths/IWegeSystem.h"

CBusQuelle::CBusQuelle(IGebaeude * gebaeude) : TMobilQuelle<CKFZTyp, CKFZFabrik>(gebaeude, getWegeSystem().getKFZFabrik())
{
  trageEin(this);
}

CBusQuelle::~CBusQuelle() { trageAus(this); }

CBusQuelle * CBusQuelle::getBusQuelle(const IGebaeude & gebaeude)
{
  for (CBusQuelle * quelle : getListe())
    if (quelle->mpGebaeude != nullptr && *quelle->mpGebaeude == gebaeude)
      return quelle;
  return nullptr;
}
