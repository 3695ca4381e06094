#include "simulation/core/KComputerSpieler.h"

namespace
{
// A pause between two orders of a computer player's staff, in steps: no longer than a season.
constexpr int mcLaengstePause = 1'000'000;
} // namespace

const TKonstante<int> KComputerSpieler::mcHotelAuslastungsGrenze([]() -> int { return KComputerSpieler::getIntImBereich("HotelAuslastungsGrenze", 70, 0, 100); });
const TKonstante<int> KComputerSpieler::mcAngestelltenPauseZeitAnimateur([]() -> int { return KComputerSpieler::getIntImBereich("AngestelltenPauseZeitAnimateur", 250, 0, mcLaengstePause); });
const TKonstante<int> KComputerSpieler::mcAngestelltenPauseZeitBauarbeiter([]() -> int { return KComputerSpieler::getIntImBereich("AngestelltenPauseZeitBauarbeiter", 250, 0, mcLaengstePause); });
const TKonstante<int> KComputerSpieler::mcAngestelltenPauseZeitBerater([]() -> int { return KComputerSpieler::getIntImBereich("AngestelltenPauseZeitBerater", 250, 0, mcLaengstePause); });
const TKonstante<int> KComputerSpieler::mcAngestelltenPauseZeitSpion([]() -> int { return KComputerSpieler::getIntImBereich("AngestelltenPauseZeitSpion", 250, 0, mcLaengstePause); });
