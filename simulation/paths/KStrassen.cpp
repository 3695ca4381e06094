#include "simulation/paths/KStrassen.h"

const int KStrassen::mcPreisFussweg = KStrassen::getInt("PreisFussweg", 500);
const int KStrassen::mcPreisStrasse = KStrassen::getInt("PreisStrasse", 1000);
// A clock period: 0 would never tick.
const int KStrassen::mcWasserstandsVerwaltungsTakt = KStrassen::getIntMindestens("WasserstandsVerwaltungsTakt", 20, 1);
