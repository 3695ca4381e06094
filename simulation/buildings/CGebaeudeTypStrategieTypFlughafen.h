/*
 * Marks a building type as an airport; it belongs to the same category as the other kinds, so
 * setting it on a type replaces the kind the type had before.
 */
#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/buildings/AGebaeudeTypStrategie.h"

// The airport, where guests arrive by air.
class NORVELT_API CGebaeudeTypStrategieTypFlughafen : public AGebaeudeTypStrategie
{
public:
  CGebaeudeTypStrategieTypFlughafen() : AGebaeudeTypStrategie(mcKategorieTyp, mcGebaeudeTypFlughafen) {}
  CGebaeudeTypStrategieTypFlughafen(const CGebaeudeTypStrategieTypFlughafen &) = default;
  ~CGebaeudeTypStrategieTypFlughafen() override = default;

  AGebaeudeTypStrategie * clone() const override { return new CGebaeudeTypStrategieTypFlughafen(*this); }
  bool istFlughafen() const override { return true; }
};
