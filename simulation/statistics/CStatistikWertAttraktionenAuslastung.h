#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/guests/TBeduerfnisse.h"
#include "simulation/statistics/AStatistikWertDurchschnittlicherAnteil.h"
#include "simulation/statistics/TStatistikAenderung.h"

#include <iosfwd>

// How full a player's attractions are, per comfort class (categories 0 to 2 for classes 3 to 5) and
// per guest need they serve: a need record of mean percentages, averaged per week. Category 3 counts
// no attraction (its test compares the class with 6) and answers zeros. Its history is not saved.
class NORVELT_API CStatistikWertAttraktionenAuslastung
  : public AStatistikWertDurchschnittlicherAnteil<TBeduerfnisse<int>>,
    public TStatistikAenderung<CStatistikWertAttraktionenAuslastung>
{
public:
  explicit CStatistikWertAttraktionenAuslastung(const ISpieler & spieler);
  ~CStatistikWertAttraktionenAuslastung() override = default;

  TBeduerfnisse<int> getAktuellenWert(int kategorie) override;

private:
  void loeseAenderungAus() override { feuereAenderung(this); }
};

// Write and read nothing.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CStatistikWertAttraktionenAuslastung & wert);
NORVELT_API std::istream & operator>>(std::istream & ein, CStatistikWertAttraktionenAuslastung & wert);
