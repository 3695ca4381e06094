#pragma once

#include "agents/TessmarAPI.h"
#include "foundation/KKonstanten.h"

#include <string>

// The button field of the agent menus, section "AgentenMenue" of the constants file: 6 columns and
// 3 rows, and the field's size, offsets and heading height in percent, read when the library loads.
// The menus themselves place their widgets by layout keys.
class TESSMAR_API KAgentenMenue : public KKonstanten
{
public:
  KAgentenMenue() = default;
  KAgentenMenue(const KAgentenMenue &) = default;
  KAgentenMenue & operator=(const KAgentenMenue &) = default;
  ~KAgentenMenue() override = default;

  static constexpr int mcAnzahlSpalten = 6;
  static constexpr int mcAnzahlZeilen = 3;
  static const float mcButtonFeldBreite;
  static const float mcButtonFeldHoehe;
  static const float mcButtonFeldOffsetX;
  static const float mcButtonFeldOffsetY;
  static const float mcUeberschriftenHoehe;

protected:
  // The constants file's value of "AgentenMenue" followed directly by the name, else the default.
  static int getInt(const std::string & name, int standard);
  static float getFloat(const std::string & name, float standard);
};
