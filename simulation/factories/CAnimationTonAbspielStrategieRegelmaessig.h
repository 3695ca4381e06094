#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/factories/CAnimationTonAbspielStrategie.h"

#include <cstdint>
#include <string>

// The configured kind "ATS_Regelmaessig": plays on every interval-th call, fired at step 6. With
// interval 0 it never plays; a negative interval plays at every call. Each motion plays its own
// clone, so each keeps its own count.
class NORVELT_API CAnimationTonAbspielStrategieRegelmaessig : public CAnimationTonAbspielStrategie
{
public:
  CAnimationTonAbspielStrategieRegelmaessig();
  CAnimationTonAbspielStrategieRegelmaessig(std::string soundEffekt, int intervall);
  CAnimationTonAbspielStrategieRegelmaessig(const CAnimationTonAbspielStrategieRegelmaessig &) = default;
  CAnimationTonAbspielStrategieRegelmaessig & operator=(const CAnimationTonAbspielStrategieRegelmaessig &) = default;
  ~CAnimationTonAbspielStrategieRegelmaessig() override = default;

  void SpieleEffektAb() override;
  void setSoundEffekt(std::string name) override;
  // A copy with the count as it stands.
  IAnimationTonAbspielStrategie * clone() const override;

  int getIntervall() const { return mIntervall; }
  int getZaehler() const { return mZaehler; }

private:
  std::int32_t mIntervall = 0;
  std::int32_t mZaehler = 0; // calls since the last play
};
