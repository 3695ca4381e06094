#include "simulation/commands/CSimulationsBefehlWerbungAllgemein.h"

#include "simulation/staff/CBauarbeiter.h"

const CKlassenName CSimulationsBefehlWerbungAllgemein::mKlassenName("CSimulationsBefehlWerbungAllgemein");
const CSimulationsBefehlWerbungAllgemein
  CSimulationsBefehlWerbungAllgemein::mRegistriereDies(CSimulationsBefehlWerbungAllgemein::mKlassenName);

bool CSimulationsBefehlWerbungAllgemein::istAusfuehrbar()
{
  setLetzterFehlerAlsString("");
  ISpieler * arbeitgeber = getArbeitgeber();
  if (arbeitgeber == nullptr || !arbeitgeber->hatGenugGeld(mcKostenFuerWerbungAllgemein))
  {
    setLetzterFehlerAlsString("Nicht genug Geld");
    return false;
  }
  if (mpGebaeude == nullptr || !CBauarbeiter::keinBauarbeiterReisstDiesesGebaeudeAb(*mpGebaeude))
    return false;
  if (mpGebaeude->istStillgelegt() || mpGebaeude->istBaustelle() || mpGebaeude->istNullGebaeude())
    return false;
  if (mpBerater->istSchonEinAndererBeraterAnDiesemGebaeudeAmArbeiten(*mpGebaeude))
    return false;
  if (!mpGebaeude->getGebaeudeTyp().istFlughafen() &&
      (mpGebaeude->getBesitzer() == nullptr || mpGebaeude->getBesitzer() != arbeitgeber))
    return false;
  return kannBeraterGebaeudeErreichen();
}
