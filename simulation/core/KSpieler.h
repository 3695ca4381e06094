#pragma once

#include "foundation/TKonstante.h"
#include "simulation/NorveltAPI.h"

#include <string>

// The player constants, section "Spieler": starting money, player count and catchment radii.
class NORVELT_API KSpieler : public KKonstanten
{
public:
  KSpieler() = default;
  KSpieler(const KSpieler &) = default;
  KSpieler & operator=(const KSpieler &) = default;
  ~KSpieler() override = default;

protected:
  // Catchment radii of the information offices and of the national-park towers.
  static const TKonstante<int> mcFeriantenInformationsEinzugsGebiet;
  static const TKonstante<int> mcDefaultNationalParkTurmEinzugsGebiet;
  static const TKonstante<int> mcAnfangsGuthaben;
  // Sizes the tables of player seats.
  static const TKonstante<int> mcMaximaleSpielerAnzahl;

private:
  static int getInt(const std::string & key, int standard) { return KKonstanten::getInt("Spieler" + key, standard); }
  static float getFloat(const std::string & key, float standard)
  {
    return KKonstanten::getFloat("Spieler" + key, standard);
  }
  static int getIntMindestens(const std::string & key, int standard, int minimum)
  {
    return KKonstanten::getIntMindestens("Spieler" + key, standard, minimum);
  }
};
