#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/statistics/AStatistikWertDurchschnittlicherAnteil.h"
#include "simulation/statistics/TStatistikAenderung.h"

#include <iosfwd>

// How full all of a player's buildings with a capacity are, hotels and attractions alike, per comfort
// category (classes 3, 4, 5 and all), averaged per week. The player owns it and saves it in its own
// text in the form of the hotel value.
class NORVELT_API CStatistikWertGesamtAuslastung : public AStatistikWertDurchschnittlicherAnteil<int>,
                                                   public TStatistikAenderung<CStatistikWertGesamtAuslastung>
{
public:
  explicit CStatistikWertGesamtAuslastung(const ISpieler & spieler);
  ~CStatistikWertGesamtAuslastung() override = default;

  int getAktuellenWert(int kategorie) override;

  friend NORVELT_API std::ostream & operator<<(std::ostream & aus, const CStatistikWertGesamtAuslastung & wert);
  friend NORVELT_API std::istream & operator>>(std::istream & ein, CStatistikWertGesamtAuslastung & wert);

private:
  void loeseAenderungAus() override { feuereAenderung(this); }
};

// As the hotel value: the table's text, then two blanks.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CStatistikWertGesamtAuslastung & wert);
NORVELT_API std::istream & operator>>(std::istream & ein, CStatistikWertGesamtAuslastung & wert);
