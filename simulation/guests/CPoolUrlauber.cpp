/*
 * Reads and writes a pool guest as its type name, with a trailing blank separating it from what
 * follows.
 */
#include "simulation/guests/CPoolUrlauber.h"

#include <istream>
#include <ostream>

CPoolUrlauber::CPoolUrlauber(std::istream & ein) { ein >> *this; }

std::istream & operator>>(std::istream & ein, CPoolUrlauber & urlauber) { return ein >> urlauber.mUrlauberTypName; }

std::ostream & operator<<(std::ostream & aus, const CPoolUrlauber & urlauber)
{
  return aus << urlauber.getUrlauberTypName() << " ";
}
