/*
 * Decides whether an advisor may lower a building's prices: the first failing test refuses with
 * its text, and the advisor's reach is asked last.
 */
#include "simulation/commands/CSimulationsBefehlPreisNiveauSenken.h"

const CKlassenName CSimulationsBefehlPreisNiveauSenken::mKlassenName("CSimulationsBefehlPreisNiveauSenken");
const CSimulationsBefehlPreisNiveauSenken
  CSimulationsBefehlPreisNiveauSenken::mRegistriereDies(CSimulationsBefehlPreisNiveauSenken::mKlassenName);

bool CSimulationsBefehlPreisNiveauSenken::istAusfuehrbar()
{
  if (const char * grund = warumNichtEigenesGebaeude())
    return lehneAb(grund);
  // A building already at PN_Niedrig is refused, as it has no step left to go down.
  if (!(mpGebaeude->getPreisNiveau() > PN_Niedrig))
    return lehneAb("Die Preise stehen schon am niedrigsten");
  if (!mpGebaeude->getBesitzer()->hatGenugGeld(mcKostenFuerPreisSenken))
    return lehneAb("Nicht genug Geld");
  return kannBeraterGebaeudeErreichen();
}
