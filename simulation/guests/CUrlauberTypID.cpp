/*
 * Numbers guest types from one counter, built on the first getTopper call and shared by both
 * constructors.
 */
#include "simulation/guests/CUrlauberTypID.h"

CUrlauberTypID::CUrlauberTypID() : CID(getTopper()) {}

CUrlauberTypID::CUrlauberTypID(std::istream & ein) : CID(ein, getTopper()) {}

CIDTopper & CUrlauberTypID::getTopper()
{
  static CIDTopper topper;
  return topper;
}

void CUrlauberTypID::reset() { getTopper().reset(); }
