/*
 * Marks a building type as a national-park tower; the class only answers the question of kind, so
 * the rule that keeps the surroundings free has to be applied by code that asks it.
 */
#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/buildings/AGebaeudeTypStrategie.h"

// A national-park tower, which keeps its surroundings free of building.
class NORVELT_API CGebaeudeTypStrategieTypNationalParkTurm : public AGebaeudeTypStrategie
{
public:
  CGebaeudeTypStrategieTypNationalParkTurm() : AGebaeudeTypStrategie(mcKategorieTyp, mcGebaeudeTypNationalParkTurm) {}
  CGebaeudeTypStrategieTypNationalParkTurm(const CGebaeudeTypStrategieTypNationalParkTurm &) = default;
  ~CGebaeudeTypStrategieTypNationalParkTurm() override = default;

  AGebaeudeTypStrategie * clone() const override { return new CGebaeudeTypStrategieTypNationalParkTurm(*this); }
  bool istNationalParkTurm() const override { return true; }
};
