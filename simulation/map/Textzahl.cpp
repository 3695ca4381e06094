/*
 * Tests a number against inclusive bounds while it is still a long long, before the header's
 * template narrows it to its target type.
 */
#include "simulation/map/Textzahl.h"

#include "foundation/CLog.h"

#include <istream>

bool pruefeZahlImBereich(std::istream & ein, long long wert, int minimum, int maximum, const char * name)
{
  if (wert >= minimum && wert <= maximum)
    return true;
  CLog::fehler(std::string("Map: ") + name + " " + std::to_string(wert) + " liegt nicht zwischen " +
               std::to_string(minimum) + " und " + std::to_string(maximum));
  ein.setstate(std::ios::failbit);
  return false;
}
