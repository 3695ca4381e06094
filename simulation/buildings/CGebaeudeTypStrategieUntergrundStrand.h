/*
 * Judges a building site by two independent answers, one for the ground kind and one for the
 * height step, so passing one test says nothing about the other.
 */
#pragma once

#include "foundation/KUntergrund.h"
#include "simulation/NorveltAPI.h"
#include "simulation/buildings/AGebaeudeTypStrategie.h"

// A building on the beach above sea level.
class NORVELT_API CGebaeudeTypStrategieUntergrundStrand : public AGebaeudeTypStrategie, public KUntergrund
{
public:
  CGebaeudeTypStrategieUntergrundStrand() : AGebaeudeTypStrategie(mcKategorieUntergrund, "UntergrundStrand") {}
  CGebaeudeTypStrategieUntergrundStrand(const CGebaeudeTypStrategieUntergrundStrand &) = default;
  ~CGebaeudeTypStrategieUntergrundStrand() override = default;

  AGebaeudeTypStrategie * clone() const override { return new CGebaeudeTypStrategieUntergrundStrand(*this); }
  bool istBaubarAufUntergrund(unsigned int untergrund) const override;
  // Step 1 is the lowest accepted; step 0 is refused here and is the one step the water strategy
  // takes.
  bool istBaubarAufHoehenStufe(int hoehe) const override { return hoehe > 0; }
};
