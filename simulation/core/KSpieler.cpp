/*
 * Ties the player constants to functions that read their settings; only the player count is read
 * with a minimum, 1, as it sizes the tables of player seats.
 */
#include "simulation/core/KSpieler.h"

const TKonstante<int> KSpieler::mcFeriantenInformationsEinzugsGebiet([]() -> int { return KSpieler::getInt("FeriantenInformationsEinzugsGebiet", 20); });
const TKonstante<int> KSpieler::mcDefaultNationalParkTurmEinzugsGebiet([]() -> int { return KSpieler::getInt("DefaultNationalParkTurmEinzugsGebiet", 20); });
const TKonstante<int> KSpieler::mcAnfangsGuthaben([]() -> int { return KSpieler::getInt("AnfangsGuthaben", 2000); });
const TKonstante<int> KSpieler::mcMaximaleSpielerAnzahl([]() -> int { return KSpieler::getIntMindestens("MaximaleSpielerAnzahl", 4, 1); });
