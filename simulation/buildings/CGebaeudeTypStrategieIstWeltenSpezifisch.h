#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/buildings/AGebaeudeTypStrategie.h"

// A type bound to its setting; in the safari setting its buildings keep an animal quota.
class NORVELT_API CGebaeudeTypStrategieIstWeltenSpezifisch : public AGebaeudeTypStrategie
{
public:
  CGebaeudeTypStrategieIstWeltenSpezifisch() : AGebaeudeTypStrategie(mcKategorieWeltenSpezifisch, "IstWeltenSpezifisch") {}
  CGebaeudeTypStrategieIstWeltenSpezifisch(const CGebaeudeTypStrategieIstWeltenSpezifisch &) = default;
  ~CGebaeudeTypStrategieIstWeltenSpezifisch() override = default;

  AGebaeudeTypStrategie * clone() const override { return new CGebaeudeTypStrategieIstWeltenSpezifisch(*this); }
  bool istWeltenSpezifisch() const override { return true; }
};
