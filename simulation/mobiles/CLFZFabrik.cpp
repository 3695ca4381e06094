#include "simulation/mobiles/CLFZFabrik.h"

#include "simulation/mobiles/MobilFabrikText.h"

std::ostream & operator<<(std::ostream & aus, const CLFZFabrik & fabrik)
{
  return schreibeMobilFabrikProdukte(aus, "LFZ", fabrik.getProduktListe());
}

std::istream & operator>>(std::istream & ein, CLFZFabrik & fabrik) { return leseMobilFabrikProdukte(ein, fabrik); }
