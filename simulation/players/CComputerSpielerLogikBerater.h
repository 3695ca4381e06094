#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/players/AComputerSpielerLogik.h"

class CBerater;

// The computer player's advisors: half of the decisions wait ten pauses; otherwise the second
// advisor of the pool works on prices (lower the weakest, raise the fullest), every other advisor
// advertises the weakest own hotel, else the weakest own attraction.
class NORVELT_API CComputerSpielerLogikBerater : public AComputerSpielerLogik
{
public:
  explicit CComputerSpielerLogikBerater(CComputerSpieler * computerSpieler) : AComputerSpielerLogik(computerSpieler) {}
  ~CComputerSpielerLogikBerater() override = default;

  void entscheideDichFuerAngestellten(CAngestellter * angestellter) override;

private:
  void entscheideDichFuerAllgemeinWerbenden(CBerater & berater);
  void entscheideDichFuerPreisProfi(CBerater & berater);
};
