/*
 * Hands all constructors one counter, a function-local static built on first use, so identities
 * can be made during static initialisation too.
 */
#include "simulation/staff/CAngestelltenID.h"

CAngestelltenID::CAngestelltenID() : CID(getTopper()) {}

CAngestelltenID::CAngestelltenID(std::uint32_t nummer) : CID(getTopper(), nummer) {}

CAngestelltenID::CAngestelltenID(std::istream & ein) : CID(ein, getTopper()) {}

CIDTopper & CAngestelltenID::getTopper()
{
  static CIDTopper topper;
  return topper;
}

void CAngestelltenID::reset() { getTopper().reset(); }
