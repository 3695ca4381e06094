#include "simulation/commands/CSimulationsBefehlGebaeudeStillegenAufheben.h"

const CKlassenName CSimulationsBefehlGebaeudeStillegenAufheben::mKlassenName(
  "CSimulationsBefehlGebaeudeStillegenAufheben");
const CSimulationsBefehlGebaeudeStillegenAufheben CSimulationsBefehlGebaeudeStillegenAufheben::mRegistriereDies(
  CSimulationsBefehlGebaeudeStillegenAufheben::mKlassenName);

bool CSimulationsBefehlGebaeudeStillegenAufheben::istAusfuehrbar()
{
  if (mpGebaeude == nullptr || mpBerater == nullptr)
    return false;
  return mpGebaeude->istStillgelegt() && !mpGebaeude->istBaustelle() && gehoertDemArbeitgeber() &&
         kannBeraterGebaeudeErreichen();
}
