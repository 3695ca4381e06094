#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/core/ASimulationsKlientIntern.h"
#include "simulation/core/ASimulationsLogger.h"
#include "simulation/core/KComputerSpieler.h"

class CAngestellter;
class CComputerSpieler;

// What a computer player does with one waiting employee of one staff kind. A strategy acts only
// through commands that it builds and executes itself, as the player's own logic; every machine of
// a network game runs the same decisions, so nothing is sent.
class NORVELT_API AComputerSpielerLogik : public KComputerSpieler,
                                          public ASimulationsKlientIntern,
                                          public ASimulationsLogger
{
public:
  explicit AComputerSpielerLogik(CComputerSpieler * computerSpieler) : mpComputerSpieler(computerSpieler) {}
  AComputerSpielerLogik(const AComputerSpielerLogik &) = delete;
  AComputerSpielerLogik & operator=(const AComputerSpielerLogik &) = delete;
  ~AComputerSpielerLogik() override = default;

  virtual void entscheideDichFuerAngestellten(CAngestellter * angestellter) = 0;

protected:
  // The employee is decided again one pause of its kind from now, or ten pauses.
  void setzeAngestelltenPause(CAngestellter * angestellter);
  void setzeLangeAngestelltenPause(CAngestellter * angestellter);

  CComputerSpieler * const mpComputerSpieler; // not owned
};
