/*
 * Ties each way of making a builder identity to one shared counter, which is created on first use.
 */
#include "simulation/staff/CBauarbeiterID.h"

CBauarbeiterID::CBauarbeiterID() : CID(getTopper()) {}

CBauarbeiterID::CBauarbeiterID(std::uint32_t nummer) : CID(getTopper(), nummer) {}

CBauarbeiterID::CBauarbeiterID(std::istream & ein) : CID(ein, getTopper()) {}

CIDTopper & CBauarbeiterID::getTopper()
{
  static CIDTopper topper;
  return topper;
}

void CBauarbeiterID::reset() { getTopper().reset(); }
