/*
 * Decides whether an adviser may close a building. The checks run in order, the first that fails
 * supplies the refusal text, and the way to the building is tested last.
 */
#include "simulation/commands/CSimulationsBefehlGebaeudeStillegen.h"

#include "simulation/buildings/CGebaeude.h"
#include "simulation/buildings/CGebaeudeFabrik.h"

#include <vector>

const CKlassenName CSimulationsBefehlGebaeudeStillegen::mKlassenName("CSimulationsBefehlGebaeudeStillegen");
const CSimulationsBefehlGebaeudeStillegen
  CSimulationsBefehlGebaeudeStillegen::mRegistriereDies(CSimulationsBefehlGebaeudeStillegen::mKlassenName);

bool CSimulationsBefehlGebaeudeStillegen::istAusfuehrbar()
{
  if (const char * grund = warumNichtEigenesGebaeude())
    return lehneAb(grund);
  if (mpGebaeude->istStillgelegt())
    return lehneAb("Das Geb\xE4ude ist schon stillgelegt");
  // Used below without a null test, because a building without an owner was already refused by the
  // first check.
  ISpieler * besitzer = mpGebaeude->getBesitzer();
  if (mpGebaeude->getGebaeudeTyp().istFeriantenInformation())
  {
    if (besitzer->getFeriantenInformationenListe().size() <= 1 || !existiertSimulation())
      return lehneAb("Ihre einzige Ferianteninformation bleibt offen");
    // Every building of the owner, this office too, must stay in the catchment of another open office.
    const auto & liste = getGebaeudeFabrik().getProduktListe();
    // The loop walks a copy of the factory's list, so it does not depend on that list staying
    // unchanged.
    for (CGebaeude * haus : std::vector<CGebaeude *>(liste.begin(), liste.end()))
    {
      IGebaeude & gebaeude = haus->getKompositum();
      // The office about to close is passed along so that it does not count; null means no other
      // office covers this building.
      if (gebaeude.getBesitzer() == besitzer && gebaeude.getNaechsteTI(mpGebaeude) == nullptr)
        return lehneAb("Ohne diese Ferianteninformation l\xE4ge ein Geb\xE4ude au\xDF" "erhalb jedes Einzugsgebiets");
    }
  }
  return kannBeraterGebaeudeErreichen();
}
