/*
 * Numbers advertisements from one counter, created on first use and therefore ready during static
 * initialisation.
 */
#include "simulation/buildings/CWerbungID.h"

CWerbungID::CWerbungID() : CID(getTopper()) {}

CIDTopper & CWerbungID::getTopper()
{
  static CIDTopper topper;
  return topper;
}
