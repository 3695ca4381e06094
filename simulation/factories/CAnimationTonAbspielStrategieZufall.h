#pragma once

#include "foundation/CIntProzentWert.h"
#include "simulation/NorveltAPI.h"
#include "simulation/factories/CAnimationTonAbspielStrategie.h"

#include <string>

// The configured kind "ATS_Wahrscheinlichkeit": plays when a draw from 0 to 100 is at most the
// percentage, fired at step 3. The draw comes from the C runtime's generator, never from the
// simulation's: a sound must not change the course of a game, and peers may hear different sounds.
class NORVELT_API CAnimationTonAbspielStrategieZufall : public CAnimationTonAbspielStrategie
{
public:
  CAnimationTonAbspielStrategieZufall();
  // The percentage is kept as given, also outside 0 to 100.
  CAnimationTonAbspielStrategieZufall(std::string soundEffekt, int prozent);
  CAnimationTonAbspielStrategieZufall(const CAnimationTonAbspielStrategieZufall &) = default;
  CAnimationTonAbspielStrategieZufall & operator=(const CAnimationTonAbspielStrategieZufall &) = default;
  ~CAnimationTonAbspielStrategieZufall() override = default;

  void SpieleEffektAb() override;
  void setSoundEffekt(std::string name) override;
  IAnimationTonAbspielStrategie * clone() const override;

  const CIntProzentWert & getWahrscheinlichkeit() const { return mWahrscheinlichkeit; }

private:
  CIntProzentWert mWahrscheinlichkeit;
};
