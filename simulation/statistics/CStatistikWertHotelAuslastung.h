#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/statistics/AStatistikWertDurchschnittlicherAnteil.h"
#include "simulation/statistics/TStatistikAenderung.h"

#include <iosfwd>

// How full a player's hotels are, per comfort category (classes 3, 4, 5 and all): the mean of the
// hotels' utilisation in whole percent, averaged per week. The player owns it and saves it in its
// own text.
class NORVELT_API CStatistikWertHotelAuslastung : public AStatistikWertDurchschnittlicherAnteil<int>,
                                                  public TStatistikAenderung<CStatistikWertHotelAuslastung>
{
public:
  explicit CStatistikWertHotelAuslastung(const ISpieler & spieler);
  ~CStatistikWertHotelAuslastung() override = default;

  int getAktuellenWert(int kategorie) override;

  friend NORVELT_API std::ostream & operator<<(std::ostream & aus, const CStatistikWertHotelAuslastung & wert);
  friend NORVELT_API std::istream & operator>>(std::istream & ein, CStatistikWertHotelAuslastung & wert);

private:
  void loeseAenderungAus() override { feuereAenderung(this); }
};

// The table's text, then two blanks.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CStatistikWertHotelAuslastung & wert);
NORVELT_API std::istream & operator>>(std::istream & ein, CStatistikWertHotelAuslastung & wert);
