/*
 * Marks a building type as a hotel; only that one answer is overridden, so whether it counts as an
 * attraction is left to the base class.
 */
#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/buildings/AGebaeudeTypStrategie.h"

// A hotel, where guests stay.
class NORVELT_API CGebaeudeTypStrategieTypHotel : public AGebaeudeTypStrategie
{
public:
  CGebaeudeTypStrategieTypHotel() : AGebaeudeTypStrategie(mcKategorieTyp, mcGebaeudeTypHotel) {}
  CGebaeudeTypStrategieTypHotel(const CGebaeudeTypStrategieTypHotel &) = default;
  ~CGebaeudeTypStrategieTypHotel() override = default;

  AGebaeudeTypStrategie * clone() const override { return new CGebaeudeTypStrategieTypHotel(*this); }
  bool istHotel() const override { return true; }
};
