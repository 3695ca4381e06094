#include "simulation/core/KBus.h"

const int KBus::mcWarteZeitAmStart = KBus::getIntMindestens("WarteZeitAmStart", 100, 1);
const int KBus::mcAusstiegsFrequenz = KBus::getInt("AusstiegsFrequenz", 20);
