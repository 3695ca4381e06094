/*
 * Sets up the advisor factory under its fixed name and hands saving and loading of its advisors to
 * the shared base factory.
 */
#include "simulation/staff/CBeraterFabrik.h"

#include <istream>
#include <ostream>

const std::string CBeraterFabrik::mFabrikName = "BeraterFabrik";

CBeraterFabrik::CBeraterFabrik() : TMobilFabrik(mFabrikName) {}

std::ostream & operator<<(std::ostream & aus, const CBeraterFabrik & fabrik)
{
  fabrik.schreibeProdukte(aus, "Berater ");
  return aus;
}

std::istream & operator>>(std::istream & ein, CBeraterFabrik & fabrik)
{
  fabrik.leseProdukte(ein);
  return ein;
}
