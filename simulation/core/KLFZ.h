#pragma once

#include "foundation/TKonstante.h"
#include "simulation/NorveltAPI.h"

#include <string>

// The aircraft constants, section "LFZ". Internal to the simulation library.
class KLFZ : public KKonstanten
{
public:
  KLFZ() = default;
  KLFZ(const KLFZ &) = default;
  KLFZ & operator=(const KLFZ &) = default;
  ~KLFZ() override = default;

protected:
  static const TKonstante<float> mcFlugHoehe;
  // Within this distance of the landing point the aircraft descends.
  static const TKonstante<float> mcLandeAnflugWeite;
  // Clock period of an aircraft.
  static const TKonstante<int> mcTaktFrequenz;

private:
  static int getInt(const std::string & key, int standard) { return KKonstanten::getInt("LFZ" + key, standard); }
  static float getFloat(const std::string & key, float standard)
  {
    return KKonstanten::getFloat("LFZ" + key, standard);
  }
  static int getIntMindestens(const std::string & key, int standard, int minimum)
  {
    return KKonstanten::getIntMindestens("LFZ" + key, standard, minimum);
  }
  static int getTaktPeriode(const std::string & key, int standard)
  {
    return KKonstanten::getTaktPeriode("LFZ" + key, standard);
  }
};
