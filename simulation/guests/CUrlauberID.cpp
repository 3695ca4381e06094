/*
 * Numbers the guests from one shared counter, created when it is first needed.
 */
#include "simulation/guests/CUrlauberID.h"

CUrlauberID::CUrlauberID() : CID(getTopper()) {}

CUrlauberID::CUrlauberID(std::istream & ein) : CID(ein, getTopper()) {}

CIDTopper & CUrlauberID::getTopper()
{
  static CIDTopper topper;
  return topper;
}

void CUrlauberID::reset() { getTopper().reset(); }
