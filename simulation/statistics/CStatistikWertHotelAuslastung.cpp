/*
 * Gives the averaging base class the present utilisation of a player's hotels per comfort
 * category, and streams the base's table.
 */
#include "simulation/statistics/CStatistikWertHotelAuslastung.h"

#include "simulation/statistics/AuslastungImMittel.h"

#include <istream>
#include <ostream>

CStatistikWertHotelAuslastung::CStatistikWertHotelAuslastung(const ISpieler & spieler)
  : AStatistikWertDurchschnittlicherAnteil<int>(&spieler, 4)
{
}

int CStatistikWertHotelAuslastung::getAktuellenWert(int kategorie)
{
  const bool alle = kategorie == mcKategorieKomfortGesamt;
  // The hotel test applies to the overall category too, so attractions never count; category 1,
  // for example, matches class 4.
  return getMittlereAuslastung(getSpieler(), [&](const CGebaeudeTyp & typ) {
    return typ.istHotel() && (alle || typ.getKomfortKlasse() == kategorie + 3);
  });
}

std::ostream & operator<<(std::ostream & aus, const CStatistikWertHotelAuslastung & wert)
{
  wert.schreibeWerte(aus);
  return aus << "  ";
}

std::istream & operator>>(std::istream & ein, CStatistikWertHotelAuslastung & wert) { return wert.leseWerte(ein); }
