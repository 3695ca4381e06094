/*
 * Numbers the spies from one counter, created on first use and shared by the constructors and the
 * reset.
 */
#include "simulation/staff/CSpionID.h"

CSpionID::CSpionID() : CID(getTopper()) {}

CSpionID::CSpionID(std::uint32_t nummer) : CID(getTopper(), nummer) {}

CSpionID::CSpionID(std::istream & ein) : CID(ein, getTopper()) {}

CIDTopper & CSpionID::getTopper()
{
  static CIDTopper topper;
  return topper;
}

void CSpionID::reset() { getTopper().reset(); }
