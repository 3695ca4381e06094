/*
 * Gives rails their own number sequence, separate from other identity kinds, through a counter
 * built on first use.
 */
#include "simulation/mobiles/CSchienenID.h"

CSchienenID::CSchienenID() : CID(getTopper()) {}

CSchienenID::CSchienenID(std::uint32_t nummer) : CID(getTopper(), nummer) {}

CSchienenID::CSchienenID(std::istream & ein) : CID(ein, getTopper()) {}

CIDTopper & CSchienenID::getTopper()
{
  static CIDTopper topper;
  return topper;
}

void CSchienenID::reset() { getTopper().reset(); }
