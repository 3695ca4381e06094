/*
 * Names the builder factory and saves and loads its builders through TMobilFabrik; the text
 * "Bauarbeiter " written here heads their block in the save.
 */
#include "simulation/staff/CBauarbeiterFabrik.h"

#include <istream>
#include <ostream>

const std::string CBauarbeiterFabrik::mFabrikName = "BauarbeiterFabrik";

CBauarbeiterFabrik::CBauarbeiterFabrik() : TMobilFabrik(mFabrikName) {}

std::ostream & operator<<(std::ostream & aus, const CBauarbeiterFabrik & fabrik)
{
  fabrik.schreibeProdukte(aus, "Bauarbeiter ");
  return aus;
}

std::istream & operator>>(std::istream & ein, CBauarbeiterFabrik & fabrik)
{
  fabrik.leseProdukte(ein);
  return ein;
}
