/*
 * Supplies the game view's configurable limits and offsets, each looked up through the class's own
 * getInt or getFloat under the section prefix Spielansicht.
 */
#include "gui/gamestate/KSpielansicht.h"

const TKonstante<int> KSpielansicht::mcAnzahlRandfelderX([]() -> int { return KSpielansicht::getInt("AnzahlRandfelderX", 5); });
const TKonstante<int> KSpielansicht::mcAnzahlRandfelderY([]() -> int { return KSpielansicht::getInt("AnzahlRandfelderY", 17); });
// Respelling this key would look up a different name.
const TKonstante<int> KSpielansicht::mcKoorekturGeldAusgabeAngestellterY([]() -> int { return KSpielansicht::getInt("KoorekturGeldAusgabeAngestellterY", 88); });
const TKonstante<int> KSpielansicht::mcAnzahlZeilenTutorialAnzeigerBeschreibung([]() -> int { return KSpielansicht::getInt("AnzahlZeilenTutorialAnzeigerBeschreibung", 10); });
// Since distances are compared squared, 60 pixels means a threshold of 3600.
const TKonstante<float> KSpielansicht::mcMaximalerAbstandBeimSelektieren([]() -> float { return KSpielansicht::getFloat("MaximalerAbstandBeimSelektieren", 60.0f); });
const TKonstante<int> KSpielansicht::mcEinschraenkungDesMausBereichs([]() -> int { return KSpielansicht::getInt("EinschraenkungDesMausBereichs", 70); });
