/*
 * Lets the base class set the size, then has a temporary generator fill the map.
 */
#include "simulation/core/CZufallsMap.h"

#include "simulation/core/CZufallsmapGenerator.h"

CZufallsMap::CZufallsMap(const CIntvector2D & groesse) : CMap(groesse)
{
  CZufallsmapGenerator generator;
  generator.setMap(this);
  generator.generiereZufallsmap();
}
