/*
 * Works out the mean occupancy of a player's attractions for one comfort class, separately for
 * each need. Each call walks the whole building list, adds up percentages and counts per need, and
 * then divides. Nothing is kept between calls here, and the stream operators leave the stream as
 * it is.
 */
#include "simulation/statistics/CStatistikWertAttraktionenAuslastung.h"

#include "simulation/guests/TBeduerfnisTypen.h"
#include "simulation/statistics/AuslastungImMittel.h"

#include <istream>
#include <ostream>

CStatistikWertAttraktionenAuslastung::CStatistikWertAttraktionenAuslastung(const ISpieler & spieler)
  : AStatistikWertDurchschnittlicherAnteil<TBeduerfnisse<int>>(&spieler, 4)
{
}

TBeduerfnisse<int> CStatistikWertAttraktionenAuslastung::getAktuellenWert(int kategorie)
{
  TBeduerfnisse<int> summen(0, 100), anzahlen(0, 100), mittel(0, 100);
  const ISpieler * spieler = getSpieler();
  if (spieler == nullptr)
    return mittel;
  for (const auto & [id, gebaeude] : CGebaeude::getGebaeudeListe())
  {
    if (gebaeude == nullptr || gebaeude->getBesitzer() != spieler)
      continue;
    const CGebaeudeTyp & typ = gebaeude->getGebaeudeTyp();
    const int beduerfnis = static_cast<int>(typ.getBeduerfnis());
    // Attractions without a need or without capacity are left out of the count too, so they do not
    // pull a mean down.
    if (!typ.istAttraktion() || typ.getKomfortKlasse() != kategorie + 3 ||
        beduerfnis == TBeduerfnisse<int>::mcKeinBeduerfnis || typ.getKapazitaet() <= 0)
      continue;
    anzahlen.set(beduerfnis, anzahlen.get(beduerfnis) + 1);
    summen.set(beduerfnis, summen.get(beduerfnis) + getAuslastungInProzent(*gebaeude, typ.getKapazitaet()));
  }
  for (int beduerfnis = 0; beduerfnis < TBeduerfnisse<int>::mcAnzahl; ++beduerfnis)
    if (anzahlen.get(beduerfnis) != 0)
      mittel.set(beduerfnis, summen.get(beduerfnis) / anzahlen.get(beduerfnis));
  return mittel;
}

std::ostream & operator<<(std::ostream & aus, const CStatistikWertAttraktionenAuslastung &) { return aus; }

std::istream & operator>>(std::istream & ein, CStatistikWertAttraktionenAuslastung &) { return ein; }
