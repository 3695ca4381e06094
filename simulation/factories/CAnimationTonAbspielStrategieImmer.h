/*
 * Declares a strategy without state of its own: effect name and firing step live in the base, and
 * the overrides keep the type when cloned.
 */
#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/factories/CAnimationTonAbspielStrategie.h"

#include <string>

// The configured kind "ATS_Immer": plays at every call, fired at step 1.
class NORVELT_API CAnimationTonAbspielStrategieImmer : public CAnimationTonAbspielStrategie
{
public:
  // No default constructor exists beside this one, so an effect name must be given.
  explicit CAnimationTonAbspielStrategieImmer(std::string soundEffekt);
  CAnimationTonAbspielStrategieImmer(const CAnimationTonAbspielStrategieImmer &) = default;
  CAnimationTonAbspielStrategieImmer & operator=(const CAnimationTonAbspielStrategieImmer &) = default;
  ~CAnimationTonAbspielStrategieImmer() override = default;

  void SpieleEffektAb() override;
  void setSoundEffekt(std::string name) override;
  IAnimationTonAbspielStrategie * clone() const override;
};
