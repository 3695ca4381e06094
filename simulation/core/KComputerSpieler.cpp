/*
 * Ties the computer player's constants to functions that read their settings. The class's own
 * getInt puts the section name before the key, so the first one is looked up as
 * ComputerSpielerHotelAuslastungsGrenze, with 70 handed along as the built-in value.
 */
#include "simulation/core/KComputerSpieler.h"

const TKonstante<int> KComputerSpieler::mcHotelAuslastungsGrenze([]() -> int { return KComputerSpieler::getInt("HotelAuslastungsGrenze", 70); });
const TKonstante<int> KComputerSpieler::mcAngestelltenPauseZeitAnimateur([]() -> int { return KComputerSpieler::getInt("AngestelltenPauseZeitAnimateur", 250); });
const TKonstante<int> KComputerSpieler::mcAngestelltenPauseZeitBauarbeiter([]() -> int { return KComputerSpieler::getInt("AngestelltenPauseZeitBauarbeiter", 250); });
const TKonstante<int> KComputerSpieler::mcAngestelltenPauseZeitBerater([]() -> int { return KComputerSpieler::getInt("AngestelltenPauseZeitBerater", 250); });
const TKonstante<int> KComputerSpieler::mcAngestelltenPauseZeitSpion([]() -> int { return KComputerSpieler::getInt("AngestelltenPauseZeitSpion", 250); });
