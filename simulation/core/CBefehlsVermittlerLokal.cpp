#include "simulation/core/CBefehlsVermittlerLokal.h"

#include "foundation/CLog.h"
#include "simulation/core/ISimulationsBefehl.h"

std::int32_t CBefehlsVermittlerLokal::behandleAbschicken(ISimulationsBefehl & befehl)
{
  befehl.fuehreAus();
  return 0;
}

// Creating and starting the simulation belongs to the simulation facade, which this build of
// the library does not contain yet; the request is refused openly instead of pretending a game.
void CBefehlsVermittlerLokal::initialisiereSimulation(ASimulationsParameter &)
{
  CLog::fehler("Befehlsvermittler: keine Simulation erstellt, die Simulationsfassade fehlt");
}

void CBefehlsVermittlerLokal::JemandHatInitialisierungBeendet() {}

void CBefehlsVermittlerLokal::neueSimulationsBefehle(std::uint32_t, const std::list<CBefehlAlsText> &) {}
