#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/buildings/AGebaeudeTypStrategie.h"
#include "simulation/paths/KStrassen.h"

// A building reached on foot or by car: any road or footpath on the field will do.
class NORVELT_API CGebaeudeTypStrategieFusswegOderStrassenAnschluss : public AGebaeudeTypStrategie, public KStrassen
{
public:
  CGebaeudeTypStrategieFusswegOderStrassenAnschluss() : AGebaeudeTypStrategie(mcKategorieWegAnschluss, "FusswegOderStrassenAnschluss") {}
  CGebaeudeTypStrategieFusswegOderStrassenAnschluss(const CGebaeudeTypStrategieFusswegOderStrassenAnschluss &) = default;
  ~CGebaeudeTypStrategieFusswegOderStrassenAnschluss() override = default;

  AGebaeudeTypStrategie * clone() const override { return new CGebaeudeTypStrategieFusswegOderStrassenAnschluss(*this); }
  const std::string & getMoeglicheFehlerMeldung() const override;
  bool istWegeAnschlussAufFeldVorhanden(const CFeld & feld) const override;
};
