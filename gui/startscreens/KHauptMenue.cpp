/*
 * Defines the start-screen constants, each as a function that asks the constants file and carries
 * its own default. TKonstante gets the function rather than a number, so the file need not be
 * ready during static initialisation. The key must match the file's entry exactly, since a
 * misspelt one silently yields the default.
 */
#include "gui/startscreens/KHauptMenue.h"

// lies puts the section in front of the key, so this one looks up "HauptMenueAnzahlFilmStreifen"
// and falls back to 5.
const TKonstante<int> KHauptMenue::mcAnzahlFilmStreifen([]() -> int { return KHauptMenue::lies("AnzahlFilmStreifen", 5); });
// CSzenarienAnzeiger sizes its description field with this, and the message about a failed start
// appears in the same field.
const TKonstante<int> KHauptMenue::mcAnzahlZeilenLevelbeschreibung([]() -> int { return KHauptMenue::lies("AnzahlZeilenLevelbeschreibung", 8); });
const TKonstante<int> KHauptMenue::mcAnzahlZeilenAufgabenbeschreibung([]() -> int { return KHauptMenue::lies("AnzahlZeilenAufgabenbeschreibung", 5); });
const TKonstante<int> KHauptMenue::mcAnzahlZeilenKapitelbeschreibung([]() -> int { return KHauptMenue::lies("AnzahlZeilenKapitelbeschreibung", 10); });
const TKonstante<int> KHauptMenue::mcAnzahlZeilenFreiesSpielBeschreibung([]() -> int { return KHauptMenue::lies("AnzahlZeilenFreiesSpielBeschreibung", 3); });
const TKonstante<int> KHauptMenue::mcAnzahlZeilenIPAdressEingabeErklaerung([]() -> int { return KHauptMenue::lies("AnzahlZeilenIPAdressEingabeErklaerung", 5); });
const TKonstante<int> KHauptMenue::mcAnzahlZeilenNamenEingabeErklaerung([]() -> int { return KHauptMenue::lies("AnzahlZeilenNamenEingabeErklaerung", 5); });
const TKonstante<int> KHauptMenue::mcAnzahlZeilenUeberIPJoinenNachrichten([]() -> int { return KHauptMenue::lies("AnzahlZeilenUeberIPJoinenNachrichten", 2); });
const TKonstante<int> KHauptMenue::mcAnzahlZeilenChatAnzeiger([]() -> int { return KHauptMenue::lies("AnzahlZeilenChatAnzeiger", 10); });
const TKonstante<int> KHauptMenue::mcAnzahlZeilenSpielErgebnisBeschreibung([]() -> int { return KHauptMenue::lies("AnzahlZeilenSpielErgebnisBeschreibung", 10); });
const TKonstante<int> KHauptMenue::mcAnzahlSpielstaendeInLadenListBox([]() -> int { return KHauptMenue::lies("AnzahlSpielstaendeInLadenListBox", 20); });
