#include "simulation/map/CFeldEcke.h"

#include "simulation/map/KLogischeHoehe.h"
#include "simulation/map/Textzahl.h"

#include <istream>
#include <ostream>
#include <string>

std::ostream & operator<<(std::ostream & aus, const CFeldEcke & ecke)
{
  return aus << "FeldEcke( " << static_cast<int>(ecke.mHoehe) << ", " << static_cast<int>(ecke.mWasserSpiegel) << ")";
}

std::istream & operator>>(std::istream & ein, CFeldEcke & ecke)
{
  std::string wort;
  char zeichen = 0;
  CFeldEcke gelesen;
  ein >> wort;
  if (leseZahlImBereich(ein, gelesen.mHoehe, 0, KLogischeHoehe::mcMaximaleHoehe, "Hoehe") && ein >> zeichen &&
      leseZahlImBereich(ein, gelesen.mWasserSpiegel, 0, 255, "Wasserspiegel") && ein >> zeichen)
    ecke = gelesen;
  return ein;
}
