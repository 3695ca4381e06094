/*
 * Constructors draw each number from, or report a read one to, the one static counter.
 */
#include "simulation/map/CBaustelleID.h"

CBaustelleID::CBaustelleID() : CID(getTopper()) {}

CBaustelleID::CBaustelleID(std::istream & ein) : CID(ein, getTopper()) {}

CIDTopper & CBaustelleID::getTopper()
{
  static CIDTopper topper;
  return topper;
}

void CBaustelleID::reset() { getTopper().reset(); }
