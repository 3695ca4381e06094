/*
 * Draws a number at each call and plays through the base's helper if it is not above the
 * percentage; no call depends on an earlier one's result.
 */
#include "simulation/factories/CAnimationTonAbspielStrategieZufall.h"

#include <cstdlib>
#include <utility>

CAnimationTonAbspielStrategieZufall::CAnimationTonAbspielStrategieZufall() { setBeiWelchemSchrittAusloesen(3); }

CAnimationTonAbspielStrategieZufall::CAnimationTonAbspielStrategieZufall(std::string soundEffekt, int prozent)
  : CAnimationTonAbspielStrategie(std::move(soundEffekt)), mWahrscheinlichkeit(prozent)
{
  setBeiWelchemSchrittAusloesen(3);
}

void CAnimationTonAbspielStrategieZufall::SpieleEffektAb()
{
  const int zufall = std::rand() % 101;
  // A percentage of 50 plays on the draws 0 to 50, and 100 plays on every draw.
  if (zufall <= mWahrscheinlichkeit.getWert())
    spieleAb();
}

void CAnimationTonAbspielStrategieZufall::setSoundEffekt(std::string name)
{
  CAnimationTonAbspielStrategie::setSoundEffekt(std::move(name));
}

IAnimationTonAbspielStrategie * CAnimationTonAbspielStrategieZufall::clone() const
{
  // The base's clone would yield a strategy that plays at every call.
  return new CAnimationTonAbspielStrategieZufall(*this);
}
