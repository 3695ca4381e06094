/*
 * Answers for buildings that need a footpath: other kinds of road on the field do not count.
 */
#include "simulation/buildings/CGebaeudeTypStrategieFusswegAnschluss.h"

#include "simulation/map/CFeld.h"

const std::string & CGebaeudeTypStrategieFusswegAnschluss::getMoeglicheFehlerMeldung() const
{
  // Static, because the caller gets a reference that must outlive the call.
  static const std::string meldung = "Hier fehlt der Fussweganschluss";
  return meldung;
}

bool CGebaeudeTypStrategieFusswegAnschluss::istWegeAnschlussAufFeldVorhanden(const CFeld & feld) const
{
  return feld.istVonStrassenArt(mcSA_Fussweg);
}
