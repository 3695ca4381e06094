/*
 * Gives deriving classes fixed index numbers for statistics as compile-time constants. The three
 * numberings are independent and each starts at 0, so a bare index means nothing without knowing
 * which of them it belongs to.
 */
#pragma once

#include "foundation/KKonstanten.h"
#include "simulation/NorveltAPI.h"

#include <string>

// Index numbers of the statistics, section "Statistik"; fixed, nothing is read from the file.
class NORVELT_API KStatistik : public KKonstanten
{
public:
  KStatistik() = default;
  KStatistik(const KStatistik &) = default;
  KStatistik & operator=(const KStatistik &) = default;
  ~KStatistik() override = default;

protected:
  // Balance periods.
  static constexpr int mcBilanzZeitraumAktuell = 0;
  static constexpr int mcBilanzZeitraumLetzteWoche = 1;
  static constexpr int mcBilanzZeitraumGesamt = 2;
  // One above the last period, so a table of this size takes the indexes 0 to 2.
  static constexpr int mcBilanzZeitraumAnzahl = 3;
  // Categories by comfort class.
  static constexpr int mcKategorieKomfort3 = 0;
  // The index is the comfort class less 3: class 4 gives 1.
  static constexpr int mcKategorieKomfort4 = 1;
  static constexpr int mcKategorieKomfort5 = 2;
  // No count follows here, so a table that includes the total needs four entries.
  static constexpr int mcKategorieKomfortGesamt = 3;
  // Staff categories.
  static constexpr int mcKategorieAngestellterAktiv = 0;
  static constexpr int mcKategorieAngestellterUnterwegs = 1;
  static constexpr int mcKategorieAngestellterWartend = 2;
  static constexpr int mcKategorieAngestellterGesamt = 3;

private:
  static int getInt(const std::string & key, int standard) { return KKonstanten::getInt("Statistik" + key, standard); }
  static float getFloat(const std::string & key, float standard)
  {
    return KKonstanten::getFloat("Statistik" + key, standard);
  }
};
