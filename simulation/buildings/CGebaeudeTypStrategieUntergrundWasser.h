/*
 * Counterpart of the beach strategy for sites in the sea: one ground kind and one height step
 * pass, each tested on its own.
 */
#pragma once

#include "foundation/KUntergrund.h"
#include "simulation/NorveltAPI.h"
#include "simulation/buildings/AGebaeudeTypStrategie.h"

// A building in the sea, at sea level.
class NORVELT_API CGebaeudeTypStrategieUntergrundWasser : public AGebaeudeTypStrategie, public KUntergrund
{
public:
  CGebaeudeTypStrategieUntergrundWasser() : AGebaeudeTypStrategie(mcKategorieUntergrund, "UntergrundWasser") {}
  CGebaeudeTypStrategieUntergrundWasser(const CGebaeudeTypStrategieUntergrundWasser &) = default;
  ~CGebaeudeTypStrategieUntergrundWasser() override = default;

  AGebaeudeTypStrategie * clone() const override { return new CGebaeudeTypStrategieUntergrundWasser(*this); }
  bool istBaubarAufUntergrund(unsigned int untergrund) const override { return untergrund == mcUA_Meer; }
  // An exact match, so both 1 and -1 are refused, while the beach strategy takes 1 and upwards.
  bool istBaubarAufHoehenStufe(int hoehe) const override { return hoehe == 0; }
};
