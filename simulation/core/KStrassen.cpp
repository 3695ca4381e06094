/*
 * Reads the two road prices and the water-level clock period during static initialisation.
 */
#include "simulation/core/KStrassen.h"

const int KStrassen::mcPreisFussweg = KStrassen::getInt("PreisFussweg", 500);
const int KStrassen::mcPreisStrasse = KStrassen::getInt("PreisStrasse", 1000);
const int KStrassen::mcWasserstandsVerwaltungsTakt = KStrassen::getIntMindestens("WasserstandsVerwaltungsTakt", 20, 1);
