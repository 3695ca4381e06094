#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/core/KSchirm.h"

#include <cstdint>

// The state of one umbrella: its owner and whether it is open and decayed.
class NORVELT_API CSchirmZustand : public KSchirm
{
public:
  // A new umbrella of that owner starts open and decayed (both 1).
  explicit CSchirmZustand(std::int32_t besitzer) : mOffen(1), mVerfallen(1), mBesitzer(besitzer) {}
  CSchirmZustand(const CSchirmZustand &) = default;
  CSchirmZustand & operator=(const CSchirmZustand &) = default;
  ~CSchirmZustand() override = default;

  std::int32_t getOffen() const { return mOffen; }
  void setOffen(std::int32_t offen) { mOffen = offen; }
  std::int32_t getVerfallen() const { return mVerfallen; }
  void setVerfallen(std::int32_t verfallen) { mVerfallen = verfallen; }
  std::int32_t getBesitzer() const { return mBesitzer; }
  void setBesitzer(std::int32_t besitzer) { mBesitzer = besitzer; }

private:
  std::int32_t mOffen;
  std::int32_t mVerfallen;
  std::int32_t mBesitzer;
};
