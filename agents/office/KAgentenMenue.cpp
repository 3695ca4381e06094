/*
 * Looks up constants under one common prefix, so a caller names just the part behind it. Each of
 * the five values holds a function with its own default, which is run when the value is first
 * needed.
 */
#include "agents/office/KAgentenMenue.h"

int KAgentenMenue::getInt(const std::string & name, int standard)
{
  // No separator is added: "Name" is looked up as "AgentenMenueName".
  return KKonstanten::getInt("AgentenMenue" + name, standard);
}

float KAgentenMenue::getFloat(const std::string & name, float standard)
{
  return KKonstanten::getFloat("AgentenMenue" + name, standard);
}

// Each read at its first use.
const TKonstante<float> KAgentenMenue::mcUeberschriftenHoehe([]() -> float { return KAgentenMenue::getFloat("UeberschriftenHoehe", 15.0f); });
const TKonstante<float> KAgentenMenue::mcButtonFeldOffsetX([]() -> float { return KAgentenMenue::getFloat("ButtonFeldOffsetX", 10.0f); });
const TKonstante<float> KAgentenMenue::mcButtonFeldOffsetY([]() -> float { return KAgentenMenue::getFloat("ButtonFeldOffsetY", 10.0f); });
const TKonstante<float> KAgentenMenue::mcButtonFeldBreite([]() -> float { return KAgentenMenue::getFloat("ButtonFeldBreite", 80.0f); });
const TKonstante<float> KAgentenMenue::mcButtonFeldHoehe([]() -> float { return KAgentenMenue::getFloat("ButtonFeldHoehe", 80.0f); });
