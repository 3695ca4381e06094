#pragma once

#include "foundation/KKonstanten.h"
#include "simulation/NorveltAPI.h"

#include <string>

// The height limits of the terrain, section "LogischeHoehe"; fixed, nothing is read from the file.
class NORVELT_API KLogischeHoehe : public KKonstanten
{
public:
  KLogischeHoehe() = default;
  KLogischeHoehe(const KLogischeHoehe &) = default;
  KLogischeHoehe & operator=(const KLogischeHoehe &) = default;
  ~KLogischeHoehe() override = default;

protected:
  static constexpr int mcMaximaleHoehe = 30;
  static constexpr int mcMaximaleHoehenDifferenz = 1;

private:
  static int getInt(const std::string & key, int standard)
  {
    return KKonstanten::getInt("LogischeHoehe" + key, standard);
  }
  static float getFloat(const std::string & key, float standard)
  {
    return KKonstanten::getFloat("LogischeHoehe" + key, standard);
  }
};
