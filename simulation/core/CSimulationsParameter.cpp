/*
 * Sets up start parameters from fixed defaults, where the size must precede the map built from it,
 * or from a stream.
 */
#include "simulation/core/CSimulationsParameter.h"

#include "simulation/core/CUrlaubsWelt.h"
#include "simulation/core/CZufallsMap.h"

CSimulationsParameter::CSimulationsParameter()
{
  setMapGroesse(CIntvector2D(70, 70));
  setUrlaubsWelt(CUrlaubsWelt::newUrlaubsWelt("StrandWelt"));
  setMap(new CZufallsMap(getMapGroesse()));
}

CSimulationsParameter::CSimulationsParameter(std::istream & ein) : ASimulationsParameter(ein) {}
