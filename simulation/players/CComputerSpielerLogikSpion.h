#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/players/AComputerSpielerLogik.h"

class CSpion;

// The computer player's spies defend only: the first spy of the pool repairs sabotage against the
// player (its own scared hotels, attractions and offices, and wandering building sites of anyone in
// its catchment area); the others wait.
class NORVELT_API CComputerSpielerLogikSpion : public AComputerSpielerLogik
{
public:
  explicit CComputerSpielerLogikSpion(CComputerSpieler * computerSpieler) : AComputerSpielerLogik(computerSpieler) {}
  ~CComputerSpielerLogikSpion() override = default;

  void entscheideDichFuerAngestellten(CAngestellter * angestellter) override;

private:
  void entscheideDichFuerDefensivSpion(CSpion & spion);
};
