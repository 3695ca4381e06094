/*
 * Marks a building type as a place for sport and as an attraction; the category window text names
 * it by the second answer, not the first.
 */
#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/buildings/AGebaeudeTypStrategie.h"

// An attraction for the guests' need of sport.
class NORVELT_API CGebaeudeTypStrategieTypSport : public AGebaeudeTypStrategie
{
public:
  CGebaeudeTypStrategieTypSport() : AGebaeudeTypStrategie(mcKategorieTyp, mcGebaeudeTypSport) {}
  CGebaeudeTypStrategieTypSport(const CGebaeudeTypStrategieTypSport &) = default;
  ~CGebaeudeTypStrategieTypSport() override = default;

  AGebaeudeTypStrategie * clone() const override { return new CGebaeudeTypStrategieTypSport(*this); }
  bool istSportstaette() const override { return true; }
  bool istAttraktion() const override { return true; }
};
