/*
 * Numbers buildings from one shared counter that starts above the null building's number.
 */
#include "simulation/buildings/CGebaeudeID.h"

CGebaeudeID::CGebaeudeID() : CID(getTopper()) {}

CGebaeudeID::CGebaeudeID(std::istream & ein) : CID(ein, getTopper()) {}

CGebaeudeID::CGebaeudeID(std::uint32_t nummer) : CID(getTopper(), nummer) {}

CIDTopper & CGebaeudeID::getTopper()
{
  static CIDTopper topper = [] {
    CIDTopper t;
    t.maximiere(mcNullGebaeudeNummer);
    return t;
  }();
  return topper;
}

void CGebaeudeID::reset()
{
  getTopper().reset();
  // Needed after each reset, or number 1 would be handed out again.
  getTopper().maximiere(mcNullGebaeudeNummer);
}
