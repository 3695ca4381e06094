/*
 * Accepts just two ground kinds, mcUA_Strand and mcUA_TopStrand, and refuses other values.
 */
#include "simulation/buildings/CGebaeudeTypStrategieUntergrundStrand.h"

bool CGebaeudeTypStrategieUntergrundStrand::istBaubarAufUntergrund(unsigned int untergrund) const
{
  return untergrund == mcUA_Strand || untergrund == mcUA_TopStrand;
}
