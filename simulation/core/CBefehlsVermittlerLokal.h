#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/core/IBefehlsVermittler.h"

// The broker of a single-player game: every command is carried out within the sender's call to
// schickeAb, before it returns, acting for the local player. It keeps nothing.
class NORVELT_API CBefehlsVermittlerLokal : public IBefehlsVermittler
{
public:
  CBefehlsVermittlerLokal() = default;
  ~CBefehlsVermittlerLokal() override = default;

  std::int32_t behandleAbschicken(ISimulationsBefehl & befehl) override;
  void initialisiereSimulation(ASimulationsParameter & parameter) override;
  void JemandHatInitialisierungBeendet() override;
  void neueSimulationsBefehle(std::uint32_t spielerID, const std::list<CBefehlAlsText> & befehle) override;
};
