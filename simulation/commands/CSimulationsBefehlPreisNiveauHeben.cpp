/*
 * Checks in turn the building, its price level, the owner's money and the advisor's reach before a
 * price rise; the first failure ends the check.
 */
#include "simulation/commands/CSimulationsBefehlPreisNiveauHeben.h"

const CKlassenName CSimulationsBefehlPreisNiveauHeben::mKlassenName("CSimulationsBefehlPreisNiveauHeben");
const CSimulationsBefehlPreisNiveauHeben
  CSimulationsBefehlPreisNiveauHeben::mRegistriereDies(CSimulationsBefehlPreisNiveauHeben::mKlassenName);

bool CSimulationsBefehlPreisNiveauHeben::istAusfuehrbar()
{
  if (const char * grund = warumNichtEigenesGebaeude())
    return lehneAb(grund);
  // The literal is split because the c after \xF6 would otherwise be read as a further hex digit.
  if (!(mpGebaeude->getPreisNiveau() < PN_Hoch))
    return lehneAb("Die Preise stehen schon am h\xF6" "chsten");
  if (!mpGebaeude->getBesitzer()->hatGenugGeld(mcKostenFuerPreisHeben))
    return lehneAb("Nicht genug Geld");
  return kannBeraterGebaeudeErreichen();
}
