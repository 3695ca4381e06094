#include "simulation/paths/KStrassen.h"

// A clock period: 0 would never tick.
const int KStrassen::mcWasserstandsVerwaltungsTakt = KStrassen::getIntMindestens("WasserstandsVerwaltungsTakt", 20, 1);
