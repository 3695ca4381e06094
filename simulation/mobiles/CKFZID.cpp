/*
 * Draws, fixes or reads car numbers, with one counter shared by the constructors and the reset.
 */
#include "simulation/mobiles/CKFZID.h"

CKFZID::CKFZID() : CID(getTopper()) {}

CKFZID::CKFZID(std::uint32_t nummer) : CID(getTopper(), nummer) {}

CKFZID::CKFZID(std::istream & ein) : CID(ein, getTopper()) {}

CIDTopper & CKFZID::getTopper()
{
  static CIDTopper topper;
  return topper;
}

void CKFZID::reset() { getTopper().reset(); }
