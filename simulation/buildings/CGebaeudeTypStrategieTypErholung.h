/*
 * Marks a building type as a place of rest; category and registration name are fixed in the
 * constructor, so copies made by clone carry them too.
 */
#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/buildings/AGebaeudeTypStrategie.h"

// An attraction for the guests' need of rest.
class NORVELT_API CGebaeudeTypStrategieTypErholung : public AGebaeudeTypStrategie
{
public:
  CGebaeudeTypStrategieTypErholung() : AGebaeudeTypStrategie(mcKategorieTyp, mcGebaeudeTypErholung) {}
  CGebaeudeTypStrategieTypErholung(const CGebaeudeTypStrategieTypErholung &) = default;
  ~CGebaeudeTypStrategieTypErholung() override = default;

  AGebaeudeTypStrategie * clone() const override { return new CGebaeudeTypStrategieTypErholung(*this); }
  // Goes together with istAttraktion, as neither answer is derived from the other.
  bool istErholungsstaette() const override { return true; }
  bool istAttraktion() const override { return true; }
};
