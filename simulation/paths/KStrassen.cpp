/*
 * Defines the road prices and the water level period, each looked up with a default under a key
 * prefixed "Strassen", such as "StrassenPreisFussweg".
 */
#include "simulation/paths/KStrassen.h"

const TKonstante<int> KStrassen::mcPreisFussweg([]() -> int { return KStrassen::getInt("PreisFussweg", 500); });
const TKonstante<int> KStrassen::mcPreisStrasse([]() -> int { return KStrassen::getInt("PreisStrasse", 1000); });

// A clock period: 0 would never tick.
const TKonstante<int> KStrassen::mcWasserstandsVerwaltungsTakt([]() -> int { return KStrassen::getTaktPeriode("WasserstandsVerwaltungsTakt", 20); });
