#include "simulation/players/CSpielerID.h"

#include <istream>
#include <string>

CSpielerID::CSpielerID() : CID(getTopper()) {}

// The constructors below start from an empty text (which leaves the counter alone), then take
// their number and cut the counter back when that number lies outside the counted range.
CSpielerID::CSpielerID(std::istream & ein) : CID(getTopper(), std::string())
{
  const std::uint32_t vorher = getTopper().getTopID();
  ein >> static_cast<CID &>(*this);
  begrenzeZaehler(vorher);
}

CSpielerID::CSpielerID(std::uint32_t nummer) : CID(getTopper(), std::string())
{
  const std::uint32_t vorher = getTopper().getTopID();
  CID::operator=(CID(getTopper(), "#" + std::to_string(nummer)));
  begrenzeZaehler(vorher);
}

CSpielerID::CSpielerID(const std::string & text) : CID(getTopper(), std::string())
{
  const std::uint32_t vorher = getTopper().getTopID();
  CID::operator=(CID(getTopper(), text));
  begrenzeZaehler(vorher);
}

CSpielerID & CSpielerID::operator=(const CID & andere)
{
  CID::operator=(andere);
  if (getWert() <= mcHoechsteGezaehlteNummer)
    getTopper().maximiere(getWert());
  return *this;
}

void CSpielerID::begrenzeZaehler(std::uint32_t vorher)
{
  if (getTopper().getTopID() <= mcHoechsteGezaehlteNummer)
    return;
  getTopper().reset();
  getTopper().maximiere(vorher);
}

CIDTopper & CSpielerID::getTopper()
{
  static CIDTopper topper;
  return topper;
}

void CSpielerID::reset() { getTopper().reset(); }
