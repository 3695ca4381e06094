#include "simulation/buildings/AGebaeudeTypStrategie.h"

const std::string & AGebaeudeTypStrategie::getMoeglicheFehlerMeldung() const
{
  static const std::string msNullFehlermeldung;
  return msNullFehlermeldung;
}
