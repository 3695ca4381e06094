/*
 * Marks a building type as a restaurant, registered under the need it serves, hunger, while the
 * question it answers is istGaststaette.
 */
#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/buildings/AGebaeudeTypStrategie.h"

// A restaurant: an attraction that feeds the guests.
class NORVELT_API CGebaeudeTypStrategieTypHunger : public AGebaeudeTypStrategie
{
public:
  CGebaeudeTypStrategieTypHunger() : AGebaeudeTypStrategie(mcKategorieTyp, mcGebaeudeTypHunger) {}
  CGebaeudeTypStrategieTypHunger(const CGebaeudeTypStrategieTypHunger &) = default;
  ~CGebaeudeTypStrategieTypHunger() override = default;

  AGebaeudeTypStrategie * clone() const override { return new CGebaeudeTypStrategieTypHunger(*this); }
  bool istGaststaette() const override { return true; }
  // Needed besides istGaststaette, since a restaurant also counts among the attractions.
  bool istAttraktion() const override { return true; }
};
