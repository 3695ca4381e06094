#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/buildings/AGebaeudeTypStrategie.h"
#include "simulation/paths/KStrassen.h"

// A building reached by car: the field must carry a player's road or a road of the map.
class NORVELT_API CGebaeudeTypStrategieStrassenAnschluss : public AGebaeudeTypStrategie, public KStrassen
{
public:
  CGebaeudeTypStrategieStrassenAnschluss() : AGebaeudeTypStrategie(mcKategorieWegAnschluss, "StrassenAnschluss") {}
  CGebaeudeTypStrategieStrassenAnschluss(const CGebaeudeTypStrategieStrassenAnschluss &) = default;
  ~CGebaeudeTypStrategieStrassenAnschluss() override = default;

  AGebaeudeTypStrategie * clone() const override { return new CGebaeudeTypStrategieStrassenAnschluss(*this); }
  const std::string & getMoeglicheFehlerMeldung() const override;
  bool istWegeAnschlussAufFeldVorhanden(const CFeld & feld) const override;
};
