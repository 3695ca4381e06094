#pragma once

#include "foundation/TKonstante.h"
#include "simulation/NorveltAPI.h"

#include <string>

// The bus constants, section "Bus". Internal to the simulation library.
class KBus : public KKonstanten
{
public:
  KBus() = default;
  KBus(const KBus &) = default;
  KBus & operator=(const KBus &) = default;
  ~KBus() override = default;

protected:
  // Clock period of a bus.
  static const TKonstante<int> mcWarteZeitAmStart;
  // Steps after the last recorded one before passengers get off.
  static const TKonstante<int> mcAusstiegsFrequenz;

private:
  static int getInt(const std::string & key, int standard) { return KKonstanten::getInt("Bus" + key, standard); }
  static float getFloat(const std::string & key, float standard)
  {
    return KKonstanten::getFloat("Bus" + key, standard);
  }
  static int getIntMindestens(const std::string & key, int standard, int minimum)
  {
    return KKonstanten::getIntMindestens("Bus" + key, standard, minimum);
  }
};
