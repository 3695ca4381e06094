#include "simulation/commands/CSimulationsBefehlGebaeudeStillegen.h"

#include "simulation/buildings/CGebaeude.h"
#include "simulation/buildings/CGebaeudeFabrik.h"

#include <vector>

const CKlassenName CSimulationsBefehlGebaeudeStillegen::mKlassenName("CSimulationsBefehlGebaeudeStillegen");
const CSimulationsBefehlGebaeudeStillegen
  CSimulationsBefehlGebaeudeStillegen::mRegistriereDies(CSimulationsBefehlGebaeudeStillegen::mKlassenName);

bool CSimulationsBefehlGebaeudeStillegen::istAusfuehrbar()
{
  if (mpGebaeude == nullptr || mpBerater == nullptr)
    return false;
  ISpieler * besitzer = mpGebaeude->getBesitzer();
  if (mpGebaeude->getGebaeudeTyp().istFeriantenInformation())
  {
    if (besitzer == nullptr || besitzer->getFeriantenInformationenListe().size() <= 1 || !existiertSimulation())
      return false;
    // Every building of the owner, this office too, must stay in the catchment of another open office.
    const auto & liste = getGebaeudeFabrik().getProduktListe();
    for (CGebaeude * haus : std::vector<CGebaeude *>(liste.begin(), liste.end()))
    {
      IGebaeude & gebaeude = haus->getKompositum();
      if (gebaeude.getBesitzer() == besitzer && gebaeude.getNaechsteTI(mpGebaeude) == nullptr)
        return false;
    }
  }
  return !mpGebaeude->istStillgelegt() && !mpGebaeude->istBaustelle() && gehoertDemArbeitgeber() &&
         kannBeraterGebaeudeErreichen();
}
