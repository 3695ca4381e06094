#pragma once

#include "foundation/TKonstante.h"
#include "simulation/NorveltAPI.h"

#include <string>

// The calendar's constants, section "Zeit": the length of a game day in simulation steps (from
// the constants file) and the fixed tables of month names, weekday names and month lengths.
class NORVELT_API KZeit : public KKonstanten
{
public:
  KZeit() = default;
  KZeit(const KZeit &) = default;
  KZeit & operator=(const KZeit &) = default;
  ~KZeit() override = default;

protected:
  static constexpr int mcStandardSchritteProTag = 1500;
  // Divides the step count: a value below 1 in the file falls back to the default.
  static const TKonstante<int> mcSchritteProTag;

  // "März" as the one byte 0xE4 of the system's code page.
  static constexpr const char * mcMonatsNamen[12] = {"Januar", "Februar", "M\xE4rz",    "April",   "Mai",      "Juni",
                                                     "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
  static constexpr const char * mcWochenTag[7] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
  // Days per month; the row is the year modulo 4 (every fourth year is a leap year).
  static constexpr unsigned char mcMonatsLaenge[4][12] = {{31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
                                                          {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
                                                          {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
                                                          {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}};

  // What the constants file says, checked.
  static int leseSchritteProTag();

private:
  static int getInt(const std::string & key, int standard) { return KKonstanten::getInt("Zeit" + key, standard); }
  static float getFloat(const std::string & key, float standard)
  {
    return KKonstanten::getFloat("Zeit" + key, standard);
  }
  static int getIntMindestens(const std::string & key, int standard, int minimum)
  {
    return KKonstanten::getIntMindestens("Zeit" + key, standard, minimum);
  }
};
