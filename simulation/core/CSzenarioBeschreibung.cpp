#include "simulation/core/CSzenarioBeschreibung.h"

#include <istream>
#include <ostream>
#include <string>

std::ostream & operator<<(std::ostream & aus, const CSzenarioBeschreibung * const & beschreibung)
{
  return aus << (beschreibung == nullptr ? "NULL " : "NICHTNULL ");
}

std::istream & operator>>(std::istream & ein, CSzenarioBeschreibung *& beschreibung)
{
  std::string wort;
  if (!(ein >> wort))
    return ein;
  beschreibung = wort == "NICHTNULL" ? new CSzenarioBeschreibung() : nullptr;
  return ein;
}
