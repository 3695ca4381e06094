/*
 * Numbers demolition sites from one counter, built on first use and shared by all their
 * identifiers.
 */
#include "simulation/map/CAbrissstelleID.h"

CAbrissstelleID::CAbrissstelleID() : CID(getTopper()) {}

CAbrissstelleID::CAbrissstelleID(std::istream & ein) : CID(ein, getTopper()) {}

CIDTopper & CAbrissstelleID::getTopper()
{
  static CIDTopper topper;
  return topper;
}

void CAbrissstelleID::reset() { getTopper().reset(); }
