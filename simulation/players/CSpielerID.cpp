#include "simulation/players/CSpielerID.h"

CSpielerID::CSpielerID() : CID(getTopper()) {}

CSpielerID::CSpielerID(std::istream & ein) : CID(ein, getTopper()) {}

CSpielerID::CSpielerID(std::uint32_t nummer) : CID(getTopper(), nummer) {}

CSpielerID::CSpielerID(const std::string & text) : CID(getTopper(), text) {}

CSpielerID & CSpielerID::operator=(const CID & andere)
{
  CID::operator=(andere);
  getTopper().maximiere(getWert());
  return *this;
}

CIDTopper & CSpielerID::getTopper()
{
  static CIDTopper topper;
  return topper;
}

void CSpielerID::reset() { getTopper().reset(); }
