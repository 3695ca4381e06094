/*
 * Decides whether an adviser may reopen a building: ownership is checked first, then that it
 * really is closed, and last the way there; the first failure supplies the refusal text.
 */
#include "simulation/commands/CSimulationsBefehlGebaeudeStillegenAufheben.h"

const CKlassenName CSimulationsBefehlGebaeudeStillegenAufheben::mKlassenName(
  "CSimulationsBefehlGebaeudeStillegenAufheben");
const CSimulationsBefehlGebaeudeStillegenAufheben CSimulationsBefehlGebaeudeStillegenAufheben::mRegistriereDies(
  CSimulationsBefehlGebaeudeStillegenAufheben::mKlassenName);

bool CSimulationsBefehlGebaeudeStillegenAufheben::istAusfuehrbar()
{
  if (const char * grund = warumNichtEigenesGebaeude())
    return lehneAb(grund);
  if (!mpGebaeude->istStillgelegt())
    return lehneAb("Das Geb\xE4ude ist nicht stillgelegt");
  return kannBeraterGebaeudeErreichen();
}
