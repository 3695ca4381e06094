#include "simulation/commands/CSimulationsBefehlPreisNiveauSenken.h"

const CKlassenName CSimulationsBefehlPreisNiveauSenken::mKlassenName("CSimulationsBefehlPreisNiveauSenken");
const CSimulationsBefehlPreisNiveauSenken
  CSimulationsBefehlPreisNiveauSenken::mRegistriereDies(CSimulationsBefehlPreisNiveauSenken::mKlassenName);

bool CSimulationsBefehlPreisNiveauSenken::istAusfuehrbar()
{
  if (mpGebaeude == nullptr || mpBerater == nullptr)
    return false;
  if (mpGebaeude->istBaustelle() || !(mpGebaeude->getPreisNiveau() > PN_Niedrig))
    return false;
  ISpieler * besitzer = mpGebaeude->getBesitzer();
  return besitzer != nullptr && besitzer->hatGenugGeld(mcKostenFuerPreisSenken) && gehoertDemArbeitgeber() &&
         kannBeraterGebaeudeErreichen();
}
