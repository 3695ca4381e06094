/*
 * Gives the factory its registered name and its text form; reading and writing both go through the
 * base class, and only writing names the block.
 */
#include "simulation/staff/CAnimateurFabrik.h"

#include <istream>
#include <ostream>

const std::string CAnimateurFabrik::mFabrikName = "AnimateurFabrik";

CAnimateurFabrik::CAnimateurFabrik() : TMobilFabrik(mFabrikName) {}

std::ostream & operator<<(std::ostream & aus, const CAnimateurFabrik & fabrik)
{
  fabrik.schreibeProdukte(aus, "Animateure ");
  return aus;
}

std::istream & operator>>(std::istream & ein, CAnimateurFabrik & fabrik)
{
  fabrik.leseProdukte(ein);
  return ein;
}
