#pragma once

#include "foundation/TKonstante.h"
#include "simulation/NorveltAPI.h"

#include <string>

// The computer player's constants, section "ComputerSpieler". Internal to the simulation library.
class KComputerSpieler : public KKonstanten
{
public:
  KComputerSpieler() = default;
  KComputerSpieler(const KComputerSpieler &) = default;
  KComputerSpieler & operator=(const KComputerSpieler &) = default;
  ~KComputerSpieler() override = default;

protected:
  // Occupancy percent of its hotels above which the builder wants a new hotel.
  static const TKonstante<int> mcHotelAuslastungsGrenze;
  // Pauses of the computer player's staff strategies.
  static const TKonstante<int> mcAngestelltenPauseZeitAnimateur;
  static const TKonstante<int> mcAngestelltenPauseZeitBauarbeiter;
  static const TKonstante<int> mcAngestelltenPauseZeitBerater;
  static const TKonstante<int> mcAngestelltenPauseZeitSpion;

private:
  static int getInt(const std::string & key, int standard)
  {
    return KKonstanten::getInt("ComputerSpieler" + key, standard);
  }
  static int getIntImBereich(const std::string & key, int standard, int minimum, int maximum)
  {
    return KKonstanten::getIntImBereich("ComputerSpieler" + key, standard, minimum, maximum);
  }
  static float getFloatImBereich(const std::string & key, float standard, float minimum, float maximum)
  {
    return KKonstanten::getFloatImBereich("ComputerSpieler" + key, standard, minimum, maximum);
  }
  static float getFloat(const std::string & key, float standard)
  {
    return KKonstanten::getFloat("ComputerSpieler" + key, standard);
  }
};
