/*
 * Numbers guest states from one counter, which getTopper builds on first use, so it exists before
 * any constructor here needs it.
 */
#include "simulation/guests/CUrlauberZustandID.h"

CUrlauberZustandID::CUrlauberZustandID() : CID(getTopper()) {}

CUrlauberZustandID::CUrlauberZustandID(std::uint32_t n) : CID(getTopper(), n) {}

CUrlauberZustandID::CUrlauberZustandID(std::istream & ein) : CID(ein, getTopper()) {}

CIDTopper & CUrlauberZustandID::getTopper()
{
  static CIDTopper topper;
  return topper;
}

void CUrlauberZustandID::reset() { getTopper().reset(); }
