/*
 * Writes and reads the factory's aircraft as one block with the head "LFZ".
 */
#include "simulation/mobiles/CLFZFabrik.h"

std::ostream & operator<<(std::ostream & aus, const CLFZFabrik & fabrik)
{
  fabrik.schreibeProdukte(aus, "LFZ ");
  return aus;
}

std::istream & operator>>(std::istream & ein, CLFZFabrik & fabrik)
{
  fabrik.leseProdukte(ein);
  return ein;
}
