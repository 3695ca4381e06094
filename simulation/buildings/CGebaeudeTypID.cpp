/*
 * Numbers building types from one counter that all their identities share and that is created on
 * first use.
 */
#include "simulation/buildings/CGebaeudeTypID.h"

CGebaeudeTypID::CGebaeudeTypID() : CID(getTopper()) {}

CIDTopper & CGebaeudeTypID::getTopper()
{
  static CIDTopper topper;
  return topper;
}

void CGebaeudeTypID::reset()
{
  getTopper().reset();
  getTopper().maximiere(1);
}
