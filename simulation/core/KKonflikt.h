#pragma once

#include "foundation/KKonstanten.h"
#include "simulation/NorveltAPI.h"

#include <string>

// The conflict constants, section "Konflikt": the section has no key yet; the class is the conflict's mix-in.
class NORVELT_API KKonflikt : public KKonstanten
{
public:
  KKonflikt() = default;
  KKonflikt(const KKonflikt &) = default;
  KKonflikt & operator=(const KKonflikt &) = default;
  ~KKonflikt() override = default;

protected:
private:
  static int getInt(const std::string & key, int standard) { return KKonstanten::getInt("Konflikt" + key, standard); }
  static float getFloat(const std::string & key, float standard)
  {
    return KKonstanten::getFloat("Konflikt" + key, standard);
  }
};
