#pragma once

#include "agents/TessmarAPI.h"
#include "foundation/TKonstante.h"

#include <string>

// The button field of the agent menus, section "AgentenMenue" of the constants file: 6 columns and
// 3 rows, and the field's size, offsets and heading height in percent, read at first use.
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
  static const TKonstante<float> mcButtonFeldBreite;
  static const TKonstante<float> mcButtonFeldHoehe;
  static const TKonstante<float> mcButtonFeldOffsetX;
  static const TKonstante<float> mcButtonFeldOffsetY;
  static const TKonstante<float> mcUeberschriftenHoehe;

protected:
  // The constants file's value of "AgentenMenue" followed directly by the name, else the default.
  static int getInt(const std::string & name, int standard);
  static float getFloat(const std::string & name, float standard);
};
