#include "simulation/commands/CSimulationsBefehlPreisNiveauHeben.h"

const CKlassenName CSimulationsBefehlPreisNiveauHeben::mKlassenName("CSimulationsBefehlPreisNiveauHeben");
const CSimulationsBefehlPreisNiveauHeben
  CSimulationsBefehlPreisNiveauHeben::mRegistriereDies(CSimulationsBefehlPreisNiveauHeben::mKlassenName);

bool CSimulationsBefehlPreisNiveauHeben::istAusfuehrbar()
{
  if (mpGebaeude == nullptr || mpBerater == nullptr)
    return false;
  if (mpGebaeude->istBaustelle() || !(mpGebaeude->getPreisNiveau() < PN_Hoch))
    return false;
  ISpieler * besitzer = mpGebaeude->getBesitzer();
  return besitzer != nullptr && besitzer->hatGenugGeld(mcKostenFuerPreisHeben) && gehoertDemArbeitgeber() &&
         kannBeraterGebaeudeErreichen();
}
