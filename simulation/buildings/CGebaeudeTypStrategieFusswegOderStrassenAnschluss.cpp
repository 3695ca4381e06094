/*
 * Answers for buildings content with either connection, so it asks only whether the field has a
 * road at all, not of which kind.
 */
#include "simulation/buildings/CGebaeudeTypStrategieFusswegOderStrassenAnschluss.h"

#include "simulation/map/CFeld.h"

const std::string & CGebaeudeTypStrategieFusswegOderStrassenAnschluss::getMoeglicheFehlerMeldung() const
{
  static const std::string meldung = "Hier fehlt ein Fussweg- oder Strassenanschluss";
  return meldung;
}

bool CGebaeudeTypStrategieFusswegOderStrassenAnschluss::istWegeAnschlussAufFeldVorhanden(const CFeld & feld) const
{
  return feld.hatStrasse();
}
