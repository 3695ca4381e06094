/*
 * Numbers spy jobs from a counter that starts above the prototypes' numbers.
 */
#include "simulation/staff/CSpionJobID.h"

CSpionJobID::CSpionJobID() : CID(getTopper()) {}

CSpionJobID::CSpionJobID(std::uint32_t nummer) : CID(getTopper(), nummer) {}

CSpionJobID::CSpionJobID(std::istream & ein) : CID(ein, getTopper()) {}

CIDTopper & CSpionJobID::getTopper()
{
  static CIDTopper topper = [] {
    CIDTopper neu;
    neu.maximiere(mcAnzahlPrototypen);
    return neu;
  }();
  return topper;
}

void CSpionJobID::reset()
{
  getTopper().reset();
  // Without this, the next job would get a prototype's number.
  getTopper().maximiere(mcAnzahlPrototypen);
}
