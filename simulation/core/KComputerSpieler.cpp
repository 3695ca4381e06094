#include "simulation/core/KComputerSpieler.h"

const int KComputerSpieler::mcHotelAuslastungsGrenze = KComputerSpieler::getInt("HotelAuslastungsGrenze", 70);
const int KComputerSpieler::mcAngestelltenPauseZeitAnimateur =
  KComputerSpieler::getInt("AngestelltenPauseZeitAnimateur", 250);
const int KComputerSpieler::mcAngestelltenPauseZeitBauarbeiter =
  KComputerSpieler::getInt("AngestelltenPauseZeitBauarbeiter", 250);
const int KComputerSpieler::mcAngestelltenPauseZeitBerater =
  KComputerSpieler::getInt("AngestelltenPauseZeitBerater", 250);
const int KComputerSpieler::mcAngestelltenPauseZeitSpion = KComputerSpieler::getInt("AngestelltenPauseZeitSpion", 250);
