/*
 * Supplies the occupancy of one building as a percentage and leaves the table of values, its text
 * form included, to the base class. The value is tied to a building and not to a player, so the
 * base gets a null player and a single category.
 */
#include "simulation/statistics/CStatistikWertGebaeudeAuslastungEinzeln.h"

#include "simulation/statistics/AuslastungImMittel.h"

#include <istream>
#include <ostream>

CStatistikWertGebaeudeAuslastungEinzeln::CStatistikWertGebaeudeAuslastungEinzeln(CGebaeude * gebaeude)
  : AStatistikWertDurchschnittlicherAnteil<int>(nullptr, 1), mpGebaeude(gebaeude)
{
}

CStatistikWertGebaeudeAuslastungEinzeln::CStatistikWertGebaeudeAuslastungEinzeln(std::istream & ein,
                                                                                 CGebaeude * gebaeude)
  : mpGebaeude(gebaeude)
{
  ein >> *this;
}

CStatistikWertGebaeudeAuslastungEinzeln::CStatistikWertGebaeudeAuslastungEinzeln(
  const CStatistikWertGebaeudeAuslastungEinzeln & anderer)
  : AStatistikWertDurchschnittlicherAnteil<int>(nullptr, 1), TStatistikAenderung(anderer), mpGebaeude(anderer.mpGebaeude)
{
}

int CStatistikWertGebaeudeAuslastungEinzeln::getAktuellenWert(int)
{
  if (mpGebaeude == nullptr)
    return 0;
  // The capacity comes from the building's composite, not from its type as in the attraction
  // means.
  return getAuslastungInProzent(*mpGebaeude, mpGebaeude->getKompositum().getKapazitaet());
}

std::ostream & operator<<(std::ostream & aus, const CStatistikWertGebaeudeAuslastungEinzeln & wert)
{
  wert.schreibeWerte(aus);
  return aus << ' ';
}

std::istream & operator>>(std::istream & ein, CStatistikWertGebaeudeAuslastungEinzeln & wert)
{
  return wert.leseWerte(ein);
}
