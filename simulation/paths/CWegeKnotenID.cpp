/*
 * Binds each way of making a node identity to one number counter, created on first use and shared
 * class-wide.
 */
#include "simulation/paths/CWegeKnotenID.h"

CWegeKnotenID::CWegeKnotenID() : CID(getTopper()) {}

CWegeKnotenID::CWegeKnotenID(std::uint32_t nummer) : CID(getTopper(), nummer) {}

CWegeKnotenID::CWegeKnotenID(std::istream & ein) : CID(ein, getTopper()) {}

CIDTopper & CWegeKnotenID::getTopper()
{
  static CIDTopper topper;
  return topper;
}

void CWegeKnotenID::reset() { getTopper().reset(); }
