#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/buildings/AGebaeudeTypStrategie.h"

// A type that may stand in every setting; the default of every type.
class NORVELT_API CGebaeudeTypStrategieIstNichtWeltenSpezifisch : public AGebaeudeTypStrategie
{
public:
  CGebaeudeTypStrategieIstNichtWeltenSpezifisch()
    : AGebaeudeTypStrategie(mcKategorieWeltenSpezifisch, "IstNichtWeltenSpezifisch")
  {
  }
  CGebaeudeTypStrategieIstNichtWeltenSpezifisch(const CGebaeudeTypStrategieIstNichtWeltenSpezifisch &) = default;
  ~CGebaeudeTypStrategieIstNichtWeltenSpezifisch() override = default;

  AGebaeudeTypStrategie * clone() const override { return new CGebaeudeTypStrategieIstNichtWeltenSpezifisch(*this); }
};
