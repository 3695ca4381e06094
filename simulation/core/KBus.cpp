/*
 * Ties both bus constants to functions that read their settings, with built-in values handed
 * along.
 */
#include "simulation/core/KBus.h"

const TKonstante<int> KBus::mcWarteZeitAmStart([]() -> int { return KBus::getIntMindestens("WarteZeitAmStart", 100, 1); });
const TKonstante<int> KBus::mcAusstiegsFrequenz([]() -> int { return KBus::getInt("AusstiegsFrequenz", 20); });
