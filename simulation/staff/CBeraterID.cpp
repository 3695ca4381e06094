/*
 * Fresh, numbered and stream-read advisor identities share one counter, created on first use,
 * which reset() sets back.
 */
#include "simulation/staff/CBeraterID.h"

CBeraterID::CBeraterID() : CID(getTopper()) {}

CBeraterID::CBeraterID(std::uint32_t nummer) : CID(getTopper(), nummer) {}

CBeraterID::CBeraterID(std::istream & ein) : CID(ein, getTopper()) {}

CIDTopper & CBeraterID::getTopper()
{
  static CIDTopper topper;
  return topper;
}

void CBeraterID::reset() { getTopper().reset(); }
