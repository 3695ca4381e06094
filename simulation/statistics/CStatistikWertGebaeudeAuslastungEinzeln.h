#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/statistics/AStatistikWertDurchschnittlicherAnteil.h"
#include "simulation/statistics/TStatistikAenderung.h"

#include <iosfwd>

class CGebaeude;

// How full one building is, in whole percent of its own capacity (which a capacity add-on may
// double), averaged per week in one category. The building owns it and saves it in its own text; a
// building read from a save reads its history into a sampling value and samples on. The reading
// constructor makes a value that is never sampled, for a text that only has to be passed over.
class NORVELT_API CStatistikWertGebaeudeAuslastungEinzeln
  : public AStatistikWertDurchschnittlicherAnteil<int>,
    public TStatistikAenderung<CStatistikWertGebaeudeAuslastungEinzeln>
{
public:
  explicit CStatistikWertGebaeudeAuslastungEinzeln(CGebaeude * gebaeude);
  // Reads the text form; holds no subscriptions.
  CStatistikWertGebaeudeAuslastungEinzeln(std::istream & ein, CGebaeude * gebaeude);
  // A new value for the same building, sampled on its own; the other's history is not taken over.
  CStatistikWertGebaeudeAuslastungEinzeln(const CStatistikWertGebaeudeAuslastungEinzeln & anderer);
  ~CStatistikWertGebaeudeAuslastungEinzeln() override = default;

  // The building's percentage, 0 without capacity; the category does not matter.
  int getAktuellenWert(int kategorie) override;
  CGebaeude * getGebaeude() const { return mpGebaeude; }

  friend NORVELT_API std::ostream & operator<<(std::ostream & aus,
                                               const CStatistikWertGebaeudeAuslastungEinzeln & wert);
  friend NORVELT_API std::istream & operator>>(std::istream & ein, CStatistikWertGebaeudeAuslastungEinzeln & wert);

private:
  void loeseAenderungAus() override { feuereAenderung(this); }

  CGebaeude * mpGebaeude = nullptr; // not owned
};

// The table's text, then one blank.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CStatistikWertGebaeudeAuslastungEinzeln & wert);
NORVELT_API std::istream & operator>>(std::istream & ein, CStatistikWertGebaeudeAuslastungEinzeln & wert);
