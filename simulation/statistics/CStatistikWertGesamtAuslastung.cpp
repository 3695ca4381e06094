/*
 * Gives the averaging base class the present utilisation of a player's buildings per comfort
 * category, and streams the base's table.
 */
#include "simulation/statistics/CStatistikWertGesamtAuslastung.h"

#include "simulation/statistics/AuslastungImMittel.h"

#include <istream>
#include <ostream>

CStatistikWertGesamtAuslastung::CStatistikWertGesamtAuslastung(const ISpieler & spieler)
  : AStatistikWertDurchschnittlicherAnteil<int>(&spieler, 4)
{
}

int CStatistikWertGesamtAuslastung::getAktuellenWert(int kategorie)
{
  const bool alle = kategorie == mcKategorieKomfortGesamt;
  // Category 0 matches class 3, 1 class 4 and 2 class 5; the overall category skips the class
  // test.
  return getMittlereAuslastung(
    getSpieler(), [&](const CGebaeudeTyp & typ) { return alle || typ.getKomfortKlasse() == kategorie + 3; });
}

std::ostream & operator<<(std::ostream & aus, const CStatistikWertGesamtAuslastung & wert)
{
  wert.schreibeWerte(aus);
  return aus << "  ";
}

std::istream & operator>>(std::istream & ein, CStatistikWertGesamtAuslastung & wert) { return wert.leseWerte(ein); }
