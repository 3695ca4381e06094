/*
 * Binds each advertising constant to a lambda that reads it through the class's own getter, which
 * puts "Werbung" in front of the key. "TISpeziell" is thus looked up as "WerbungTISpeziell", with
 * the second argument, here 1, as its default.
 */
#include "simulation/core/KWerbung.h"

const TKonstante<float> KWerbung::mcFaktorVonAnBeraterAnimationZuWerbeDauer([]() -> float { return KWerbung::getFloat("FaktorVonAnBeraterAnimationZuWerbeDauer", 3.0f); });
const TKonstante<int> KWerbung::mcTIAllgemein([]() -> int { return KWerbung::getInt("TIAllgemein", 10); });
const TKonstante<int> KWerbung::mcTISpeziell([]() -> int { return KWerbung::getInt("TISpeziell", 1); });
const TKonstante<int> KWerbung::mcFlughafenAllgemein([]() -> int { return KWerbung::getInt("FlughafenAllgemein", 10); });
const TKonstante<int> KWerbung::mcFlughafenSpeziell([]() -> int { return KWerbung::getInt("FlughafenSpeziell", 1); });
const TKonstante<int> KWerbung::mcGebaeudeAllgemein([]() -> int { return KWerbung::getInt("GebaeudeAllgemein", 100); });
const TKonstante<int> KWerbung::mcGebaeudeSpeziell([]() -> int { return KWerbung::getInt("GebaeudeSpeziell", 5); });
