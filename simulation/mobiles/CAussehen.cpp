/*
 * Replaces a look from a stream; a failed read leaves it unchanged.
 */
#include "simulation/mobiles/CAussehen.h"

#include <istream>

std::istream & operator>>(std::istream & ein, CAussehen & aussehen)
{
  std::string name;
  if (ein >> name)
    aussehen = CAussehen(name);
  return ein;
}
