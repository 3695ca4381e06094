#pragma once

#include "foundation/KKonstanten.h"
#include "simulation/NorveltAPI.h"

#include <string>

// Codes of the umbrella state, section "Schirm"; fixed, nothing is read from the file.
class NORVELT_API KSchirm : public KKonstanten
{
public:
  KSchirm() = default;
  KSchirm(const KSchirm &) = default;
  KSchirm & operator=(const KSchirm &) = default;
  ~KSchirm() override = default;

protected:
  // Colours.
  static constexpr int mcSF_Gelb = 0;
  static constexpr int mcSF_Rot = 1;
  static constexpr int mcSF_Gruen = 2;
  static constexpr int mcSF_Blau = 3;
  static constexpr int mcSF_Anzahl = 4;
  // Intact or broken.
  static constexpr int mcSZ_Heil = 0;
  static constexpr int mcSZ_Kaputt = 1;
  static constexpr int mcSZ_Anzahl = 2;
  // Open or closed.
  static constexpr int mcSOE_Auf = 0;
  static constexpr int mcSOE_Zu = 1;
  static constexpr int mcSOE_Anzahl = 2;

private:
  static int getInt(const std::string & key, int standard) { return KKonstanten::getInt("Schirm" + key, standard); }
  static float getFloat(const std::string & key, float standard)
  {
    return KKonstanten::getFloat("Schirm" + key, standard);
  }
};
