/*
 * Fills the path connection slot of a building type, which asks it whether a field connects and
 * what to tell the player if not.
 */
#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/buildings/AGebaeudeTypStrategie.h"
#include "simulation/paths/KStrassen.h"

// A building that guests reach on foot: the field must carry a footpath.
class NORVELT_API CGebaeudeTypStrategieFusswegAnschluss : public AGebaeudeTypStrategie, public KStrassen
{
public:
  CGebaeudeTypStrategieFusswegAnschluss() : AGebaeudeTypStrategie(mcKategorieWegAnschluss, "FusswegAnschluss") {}
  CGebaeudeTypStrategieFusswegAnschluss(const CGebaeudeTypStrategieFusswegAnschluss &) = default;
  ~CGebaeudeTypStrategieFusswegAnschluss() override = default;

  // Gives a new heap object that the caller must own; the copy keeps category and name.
  AGebaeudeTypStrategie * clone() const override { return new CGebaeudeTypStrategieFusswegAnschluss(*this); }
  const std::string & getMoeglicheFehlerMeldung() const override;
  bool istWegeAnschlussAufFeldVorhanden(const CFeld & feld) const override;
};
