/*
 * Writes and reads a corner as text. Reading goes through a temporary that is assigned only after
 * the closing bracket matched, so a corner is never left with a new height and an old water level.
 */
#include "simulation/map/CFeldEcke.h"

#include "simulation/map/KLogischeHoehe.h"
#include "foundation/LeseRegel.h"

#include <istream>
#include <ostream>
#include <string>

std::ostream & operator<<(std::ostream & aus, const CFeldEcke & ecke)
{
  return aus << "FeldEcke( " << static_cast<int>(ecke.mHoehe) << ", " << static_cast<int>(ecke.mWasserSpiegel) << ")";
}

std::istream & operator>>(std::istream & ein, CFeldEcke & ecke)
{
  CFeldEcke gelesen;
  if (leseSchluesselwort(ein, "FeldEcke(", "die Feldecke") &&
      leseZahlImBereich(ein, gelesen.mHoehe, 0, KLogischeHoehe::mcMaximaleHoehe, "Hoehe") &&
      leseMarke(ein, ',', "die Feldecke") && leseZahlImBereich(ein, gelesen.mWasserSpiegel, 0, 255, "Wasserspiegel") &&
      leseMarke(ein, ')', "die Feldecke"))
    ecke = gelesen;
  return ein;
}
