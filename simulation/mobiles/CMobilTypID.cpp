/*
 * Draws identities of one kind from a counter that getTopper builds on first use, independent of
 * static initialisation order.
 */
#include "simulation/mobiles/CMobilTypID.h"

CMobilTypID::CMobilTypID() : CID(getTopper()) {}

CMobilTypID::CMobilTypID(std::uint32_t nummer) : CID(getTopper(), nummer) {}

CMobilTypID::CMobilTypID(std::istream & ein) : CID(ein, getTopper()) {}

CIDTopper & CMobilTypID::getTopper()
{
  static CIDTopper topper;
  return topper;
}

void CMobilTypID::reset() { getTopper().reset(); }
