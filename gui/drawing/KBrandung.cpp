/*
 * Ties each water tuning value to a lambda that looks up its key with a default; the two speeds
 * also pass a minimum of 1.
 */
#include "gui/drawing/KBrandung.h"

const TKonstante<int> KBrandung::mcBrandungsGeschwindigkeit([]() -> int { return KBrandung::getIntMindestens("WasserBrandungsGeschwindigkeit", 3, 1); });
const TKonstante<int> KBrandung::mcOzeanGeschwindigkeit([]() -> int { return KBrandung::getIntMindestens("WasserOzeanGeschwindigkeit", 5, 1); });
const TKonstante<float> KBrandung::mcMaxWasserSpiegelHoehe([]() -> float { return KBrandung::getFloat("WasserMaxWasserSpiegelHoehe", 6.0f); });
