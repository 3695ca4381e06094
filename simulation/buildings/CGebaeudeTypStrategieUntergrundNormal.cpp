/*
 * Compares the ground for equality, not as a bit mask; other grounds are refused.
 */
#include "simulation/buildings/CGebaeudeTypStrategieUntergrundNormal.h"

bool CGebaeudeTypStrategieUntergrundNormal::istBaubarAufUntergrund(unsigned int untergrund) const
{
  return untergrund == mcUA_Erde || untergrund == mcUA_Gras || untergrund == mcUA_TopStrand || untergrund == mcUA_Strand;
}
