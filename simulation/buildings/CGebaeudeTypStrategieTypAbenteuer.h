/*
 * Marks a building type as a place for adventure by overriding the two questions that concern it;
 * the constructor sets the category and the registration name.
 */
#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/buildings/AGebaeudeTypStrategie.h"

// An attraction for the guests' need of adventure.
class NORVELT_API CGebaeudeTypStrategieTypAbenteuer : public AGebaeudeTypStrategie
{
public:
  CGebaeudeTypStrategieTypAbenteuer() : AGebaeudeTypStrategie(mcKategorieTyp, mcGebaeudeTypAbenteuer) {}
  CGebaeudeTypStrategieTypAbenteuer(const CGebaeudeTypStrategieTypAbenteuer &) = default;
  ~CGebaeudeTypStrategieTypAbenteuer() override = default;

  AGebaeudeTypStrategie * clone() const override { return new CGebaeudeTypStrategieTypAbenteuer(*this); }
  bool istAbenteuerstaette() const override { return true; }
  // Asked separately from the kind, so both overrides must stay together.
  bool istAttraktion() const override { return true; }
};
