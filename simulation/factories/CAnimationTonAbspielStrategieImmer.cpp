/*
 * Plays without any condition through the base's helper; apart from its own type, only the firing
 * step set at construction sets it apart from the base.
 */
#include "simulation/factories/CAnimationTonAbspielStrategieImmer.h"

#include <utility>

CAnimationTonAbspielStrategieImmer::CAnimationTonAbspielStrategieImmer(std::string soundEffekt)
  : CAnimationTonAbspielStrategie(std::move(soundEffekt))
{
  // Replaces the base's starting value of 0.
  setBeiWelchemSchrittAusloesen(1);
}

void CAnimationTonAbspielStrategieImmer::SpieleEffektAb() { spieleAb(); }

void CAnimationTonAbspielStrategieImmer::setSoundEffekt(std::string name)
{
  CAnimationTonAbspielStrategie::setSoundEffekt(std::move(name));
}

IAnimationTonAbspielStrategie * CAnimationTonAbspielStrategieImmer::clone() const
{
  return new CAnimationTonAbspielStrategieImmer(*this);
}
