#include "gui/drawing/KBrandung.h"

const int KBrandung::mcBrandungsGeschwindigkeit = KBrandung::getIntMindestens("WasserBrandungsGeschwindigkeit", 3, 1);
