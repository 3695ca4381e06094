/*
 * Decides where ordinary buildings may stand, by two independent tests: the kind of ground and the
 * height. A building type passes both questions on to it.
 */
#pragma once

#include "foundation/KUntergrund.h"
#include "simulation/NorveltAPI.h"
#include "simulation/buildings/AGebaeudeTypStrategie.h"

// A building on land above sea level: earth, grass, top beach or beach.
class NORVELT_API CGebaeudeTypStrategieUntergrundNormal : public AGebaeudeTypStrategie, public KUntergrund
{
public:
  CGebaeudeTypStrategieUntergrundNormal() : AGebaeudeTypStrategie(mcKategorieUntergrund, "UntergrundNormal") {}
  CGebaeudeTypStrategieUntergrundNormal(const CGebaeudeTypStrategieUntergrundNormal &) = default;
  ~CGebaeudeTypStrategieUntergrundNormal() override = default;

  AGebaeudeTypStrategie * clone() const override { return new CGebaeudeTypStrategieUntergrundNormal(*this); }
  bool istBaubarAufUntergrund(unsigned int untergrund) const override;
  // Height 0 is already refused and 1 is the lowest accepted, so a beach field at sea level fails
  // here although its ground is allowed.
  bool istBaubarAufHoehenStufe(int hoehe) const override { return hoehe > 0; }
};
