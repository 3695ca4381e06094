/*
 * Gives tests a ready parameter set: the base class receives the size, a "TestWelt" setting and a
 * random map of the same size.
 */
#include "simulation/core/CSimulationsTestStandardParameter.h"

#include "simulation/core/CUrlaubsWelt.h"
#include "simulation/core/CZufallsMap.h"

CSimulationsTestStandardParameter::CSimulationsTestStandardParameter()
  : CSimulationsTestStandardParameter(CIntvector2D(31, 31))
{
}

CSimulationsTestStandardParameter::CSimulationsTestStandardParameter(const CIntvector2D & groesse)
{
  setMapGroesse(groesse);
  setUrlaubsWelt(CUrlaubsWelt::newUrlaubsWelt("TestWelt"));
  setMap(new CZufallsMap(groesse));
}
