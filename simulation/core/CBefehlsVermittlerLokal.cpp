#include "simulation/core/CBefehlsVermittlerLokal.h"

#include "foundation/CLog.h"
#include "simulation/core/ALokalerSpielerKlient.h"
#include "simulation/core/ASimulationsBefehl.h"
#include "simulation/core/CSLSimulation.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/core/ISimulationsBefehl.h"

// What reaches this broker comes from the player at this machine (the computer players and the
// simulation's own logic run their commands directly), so the command acts for the local player.
std::int32_t CBefehlsVermittlerLokal::behandleAbschicken(ISimulationsBefehl & befehl)
{
  if (ALokalerSpielerKlient::existiertLokalerSpieler())
    if (auto * basis = dynamic_cast<ASimulationsBefehl *>(&befehl))
      basis->setHandelnderSpieler(&ALokalerSpielerKlient::getLokalerSpieler());
  befehl.fuehreAus();
  return 0;
}

// A single-player game needs nobody to agree: it starts at once.
void CBefehlsVermittlerLokal::initialisiereSimulation(ASimulationsParameter & parameter)
{
  if (!CSLSimulation::initialisiereUndStarte(parameter))
    CLog::fehler("Befehlsvermittler: das Spiel liess sich nicht starten");
}

void CBefehlsVermittlerLokal::JemandHatInitialisierungBeendet() {}

void CBefehlsVermittlerLokal::neueSimulationsBefehle(std::uint32_t, const std::list<CBefehlAlsText> &) {}
