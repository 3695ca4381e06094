#include "simulation/core/KSpieler.h"

const int KSpieler::mcFeriantenInformationsEinzugsGebiet = KSpieler::getInt("FeriantenInformationsEinzugsGebiet", 20);
const int KSpieler::mcDefaultNationalParkTurmEinzugsGebiet =
  KSpieler::getInt("DefaultNationalParkTurmEinzugsGebiet", 20);
const int KSpieler::mcAnfangsGuthaben = KSpieler::getInt("AnfangsGuthaben", 2000);
const int KSpieler::mcMaximaleSpielerAnzahl = KSpieler::getIntMindestens("MaximaleSpielerAnzahl", 4, 1);
