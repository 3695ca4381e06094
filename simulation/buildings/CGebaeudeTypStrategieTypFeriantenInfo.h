/*
 * Marks a building type as an information office through a single override; the question whether
 * it is an attraction is left to the base class, unlike in the strategies for guests' needs.
 */
#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/buildings/AGebaeudeTypStrategie.h"

// The information office, around which a player may build.
class NORVELT_API CGebaeudeTypStrategieTypFeriantenInfo : public AGebaeudeTypStrategie
{
public:
  CGebaeudeTypStrategieTypFeriantenInfo() : AGebaeudeTypStrategie(mcKategorieTyp, mcGebaeudeTypFeriantenInfo) {}
  CGebaeudeTypStrategieTypFeriantenInfo(const CGebaeudeTypStrategieTypFeriantenInfo &) = default;
  ~CGebaeudeTypStrategieTypFeriantenInfo() override = default;

  AGebaeudeTypStrategie * clone() const override { return new CGebaeudeTypStrategieTypFeriantenInfo(*this); }
  bool istFeriantenInformation() const override { return true; }
};
