/*
 * Answers for buildings that need a road for cars; either of two road kinds is enough, while a
 * footpath alone is refused.
 */
#include "simulation/buildings/CGebaeudeTypStrategieStrassenAnschluss.h"

#include "simulation/map/CFeld.h"

const std::string & CGebaeudeTypStrategieStrassenAnschluss::getMoeglicheFehlerMeldung() const
{
  static const std::string meldung = "Hier fehlt ein Strassenanschluss";
  return meldung;
}

bool CGebaeudeTypStrategieStrassenAnschluss::istWegeAnschlussAufFeldVorhanden(const CFeld & feld) const
{
  return feld.istVonStrassenArt(mcSA_SpielerStrasse) || feld.istVonStrassenArt(mcSA_KartenStrasse);
}
