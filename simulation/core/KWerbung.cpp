#include "simulation/core/KWerbung.h"

const float KWerbung::mcFaktorVonAnBeraterAnimationZuWerbeDauer =
  KWerbung::getFloat("FaktorVonAnBeraterAnimationZuWerbeDauer", 3.0f);
const int KWerbung::mcTIAllgemein = KWerbung::getInt("TIAllgemein", 10);
const int KWerbung::mcTISpeziell = KWerbung::getInt("TISpeziell", 1);
const int KWerbung::mcFlughafenAllgemein = KWerbung::getInt("FlughafenAllgemein", 10);
const int KWerbung::mcFlughafenSpeziell = KWerbung::getInt("FlughafenSpeziell", 1);
const int KWerbung::mcGebaeudeAllgemein = KWerbung::getInt("GebaeudeAllgemein", 100);
const int KWerbung::mcGebaeudeSpeziell = KWerbung::getInt("GebaeudeSpeziell", 5);
