#include "agents/office/KAgentenMenue.h"

int KAgentenMenue::getInt(const std::string & name, int standard)
{
  return KKonstanten::getInt("AgentenMenue" + name, standard);
}

float KAgentenMenue::getFloat(const std::string & name, float standard)
{
  return KKonstanten::getFloat("AgentenMenue" + name, standard);
}

// In this order, as the library loads.
const float KAgentenMenue::mcUeberschriftenHoehe = KAgentenMenue::getFloat("UeberschriftenHoehe", 15.0f);
const float KAgentenMenue::mcButtonFeldOffsetX = KAgentenMenue::getFloat("ButtonFeldOffsetX", 10.0f);
const float KAgentenMenue::mcButtonFeldOffsetY = KAgentenMenue::getFloat("ButtonFeldOffsetY", 10.0f);
const float KAgentenMenue::mcButtonFeldBreite = KAgentenMenue::getFloat("ButtonFeldBreite", 80.0f);
const float KAgentenMenue::mcButtonFeldHoehe = KAgentenMenue::getFloat("ButtonFeldHoehe", 80.0f);
