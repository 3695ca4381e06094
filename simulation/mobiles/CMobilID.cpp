/*
 * All constructors and reset() share one counter, built on first use, so even static objects find
 * it ready.
 */
#include "simulation/mobiles/CMobilID.h"

CMobilID::CMobilID() : CID(getTopper()) {}

CMobilID::CMobilID(std::uint32_t nummer) : CID(getTopper(), nummer) {}

CMobilID::CMobilID(std::istream & ein) : CID(ein, getTopper()) {}

CIDTopper & CMobilID::getTopper()
{
  static CIDTopper topper;
  return topper;
}

void CMobilID::reset() { getTopper().reset(); }
