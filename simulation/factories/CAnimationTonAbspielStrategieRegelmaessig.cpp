/*
 * Counts the calls and plays through the base's helper once the count reaches the interval, then
 * counts again from 0.
 */
#include "simulation/factories/CAnimationTonAbspielStrategieRegelmaessig.h"

#include <cstdint>
#include <utility>

// The interval stays 0 here, so a strategy built this way is silent.
CAnimationTonAbspielStrategieRegelmaessig::CAnimationTonAbspielStrategieRegelmaessig() { setBeiWelchemSchrittAusloesen(6); }

CAnimationTonAbspielStrategieRegelmaessig::CAnimationTonAbspielStrategieRegelmaessig(std::string soundEffekt,
                                                                                     int intervall)
  : CAnimationTonAbspielStrategie(std::move(soundEffekt)), mIntervall(intervall)
{
  setBeiWelchemSchrittAusloesen(6);
}

void CAnimationTonAbspielStrategieRegelmaessig::SpieleEffektAb()
{
  // The count stops growing at its top: a strategy that never plays must not overflow.
  if (mZaehler < INT32_MAX)
    ++mZaehler;
  // With interval 3 the first two calls only raise the count to 1 and 2, and the third plays. With
  // interval -1 the count of 1 is already enough.
  if (mZaehler >= mIntervall && mIntervall != 0)
  {
    spieleAb();
    mZaehler = 0;
  }
}

void CAnimationTonAbspielStrategieRegelmaessig::setSoundEffekt(std::string name)
{
  CAnimationTonAbspielStrategie::setSoundEffekt(std::move(name));
}

IAnimationTonAbspielStrategie * CAnimationTonAbspielStrategieRegelmaessig::clone() const
{
  return new CAnimationTonAbspielStrategieRegelmaessig(*this);
}
