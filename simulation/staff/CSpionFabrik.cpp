#include "simulation/staff/CSpionFabrik.h"

#include <istream>
#include <ostream>

CSpionFabrik::CSpionFabrik() : TMobilFabrik("SpionFabrik") {}

std::ostream & operator<<(std::ostream & aus, const CSpionFabrik & fabrik)
{
  fabrik.schreibeProdukte(aus, "Spione ");
  return aus;
}

std::istream & operator>>(std::istream & ein, CSpionFabrik & fabrik)
{
  fabrik.leseProdukte(ein);
  return ein;
}
