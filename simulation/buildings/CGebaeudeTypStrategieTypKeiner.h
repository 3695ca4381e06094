/*
 * Fills the kind slot of a building type without claiming a kind: it overrides only clone, so each
 * question is answered by the base class.
 */
#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/buildings/AGebaeudeTypStrategie.h"

// A building of no particular kind.
class NORVELT_API CGebaeudeTypStrategieTypKeiner : public AGebaeudeTypStrategie
{
public:
  CGebaeudeTypStrategieTypKeiner() : AGebaeudeTypStrategie(mcKategorieTyp, "TypKeiner") {}
  CGebaeudeTypStrategieTypKeiner(const CGebaeudeTypStrategieTypKeiner &) = default;
  ~CGebaeudeTypStrategieTypKeiner() override = default;

  AGebaeudeTypStrategie * clone() const override { return new CGebaeudeTypStrategieTypKeiner(*this); }
};
