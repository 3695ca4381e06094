/*
 * Draws, fixes or reads bus numbers, all against one counter that is built on first use.
 */
#include "simulation/mobiles/CBusID.h"

CBusID::CBusID() : CID(getTopper()) {}

CBusID::CBusID(std::uint32_t nummer) : CID(getTopper(), nummer) {}

CBusID::CBusID(std::istream & ein) : CID(ein, getTopper()) {}

CIDTopper & CBusID::getTopper()
{
  static CIDTopper topper;
  return topper;
}

void CBusID::reset() { getTopper().reset(); }
