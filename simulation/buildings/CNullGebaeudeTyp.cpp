/*
 * Sets up the shared null type with zero extents, capacity and prices, and gives it a text form
 * that can be read back.
 */
#include "simulation/buildings/CNullGebaeudeTyp.h"

#include <istream>
#include <ostream>
#include <string>

CNullGebaeudeTyp::CNullGebaeudeTyp()
{
  mGebaeudeTypName.set("kein Gebaeude");
  mAusdehnungNO = 0;
  mAusdehnungSO = 0;
  mKapazitaet = 0;
  mBauPreis = 0;
  mEintrittsPreis = 0;
  mUntergrundWirdBenoetigt = true;
  setPreisNiveaus(mEintrittsPreis);
}

CNullGebaeudeTyp & CNullGebaeudeTyp::getExemplar()
{
  static CNullGebaeudeTyp exemplar;
  return exemplar;
}

// A single word without blanks, so one read in operator>> consumes it whole; "kein Gebaeude" would
// take two.
std::ostream & operator<<(std::ostream & aus, const CNullGebaeudeTyp &) { return aus << std::string("NullGebaeudeTyp"); }

std::istream & operator>>(std::istream & ein, CNullGebaeudeTyp &)
{
  std::string wort;
  return ein >> wort;
}
