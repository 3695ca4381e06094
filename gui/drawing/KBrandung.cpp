#include "gui/drawing/KBrandung.h"

const TKonstante<int> KBrandung::mcBrandungsGeschwindigkeit([]() -> int { return KBrandung::getIntMindestens("WasserBrandungsGeschwindigkeit", 3, 1); });
