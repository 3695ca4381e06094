/*
 * Decides whether an advisor can be sent to advertise a building, stopping at the first check that
 * fails. Once the employer and his money are settled, the building's state, other advisors,
 * ownership and the way there follow.
 */
#include "simulation/commands/CSimulationsBefehlWerbungAllgemein.h"

#include "simulation/staff/CBauarbeiter.h"

const CKlassenName CSimulationsBefehlWerbungAllgemein::mKlassenName("CSimulationsBefehlWerbungAllgemein");
const CSimulationsBefehlWerbungAllgemein
  CSimulationsBefehlWerbungAllgemein::mRegistriereDies(CSimulationsBefehlWerbungAllgemein::mKlassenName);

bool CSimulationsBefehlWerbungAllgemein::istAusfuehrbar()
{
  setLetzterFehlerAlsString("");
  ISpieler * arbeitgeber = getArbeitgeber();
  // A missing employer gets the same text as one short of money. Past this point arbeitgeber is
  // not null, which the ownership test relies on.
  if (arbeitgeber == nullptr || !arbeitgeber->hatGenugGeld(mcKostenFuerWerbungAllgemein))
  {
    setLetzterFehlerAlsString("Nicht genug Geld");
    return false;
  }
  // Every refusal names its reason: the player who clicked a building sees why nothing happens.
  if (mpGebaeude == nullptr || mpGebaeude->istNullGebaeude())
    return lehneAb(mcKeinGebaeude);
  if (!CBauarbeiter::keinBauarbeiterReisstDiesesGebaeudeAb(*mpGebaeude))
    return lehneAb(mcWirdAbgerissen);
  if (mpGebaeude->istBaustelle())
    return lehneAb(mcBaustelle);
  if (mpGebaeude->istStillgelegt())
    return lehneAb(mcStillgelegt);
  if (mpBerater->istSchonEinAndererBeraterAnDiesemGebaeudeAmArbeiten(*mpGebaeude))
    return lehneAb(mcSchonBeworben);
  // The airport skips the ownership test; elsewhere a building without an owner is refused like a
  // stranger's.
  if (!mpGebaeude->getGebaeudeTyp().istFlughafen() &&
      (mpGebaeude->getBesitzer() == nullptr || mpGebaeude->getBesitzer() != arbeitgeber))
    return lehneAb(mcFremdesGebaeude);
  return kannBeraterGebaeudeErreichen();
}
