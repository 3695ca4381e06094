/*
 * All three constructors share one counter, a function-local static built on first use, whatever
 * the initialization order.
 */
#include "simulation/staff/CAnimateurID.h"

CAnimateurID::CAnimateurID() : CID(getTopper()) {}

CAnimateurID::CAnimateurID(std::uint32_t nummer) : CID(getTopper(), nummer) {}

CAnimateurID::CAnimateurID(std::istream & ein) : CID(ein, getTopper()) {}

CIDTopper & CAnimateurID::getTopper()
{
  static CIDTopper topper;
  return topper;
}

void CAnimateurID::reset() { getTopper().reset(); }
