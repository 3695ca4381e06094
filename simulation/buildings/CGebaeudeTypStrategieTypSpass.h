/*
 * Marks a building type as a place of fun; a type holds one strategy of this category, so it
 * cannot be a place of rest as well.
 */
#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/buildings/AGebaeudeTypStrategie.h"

// An attraction for the guests' need of fun.
class NORVELT_API CGebaeudeTypStrategieTypSpass : public AGebaeudeTypStrategie
{
public:
  CGebaeudeTypStrategieTypSpass() : AGebaeudeTypStrategie(mcKategorieTyp, mcGebaeudeTypSpass) {}
  CGebaeudeTypStrategieTypSpass(const CGebaeudeTypStrategieTypSpass &) = default;
  ~CGebaeudeTypStrategieTypSpass() override = default;

  AGebaeudeTypStrategie * clone() const override { return new CGebaeudeTypStrategieTypSpass(*this); }
  bool istSpassstaette() const override { return true; }
  bool istAttraktion() const override { return true; }
};
