#include "gui/startscreens/KHauptMenue.h"

const int KHauptMenue::mcAnzahlFilmStreifen = KHauptMenue::lies("AnzahlFilmStreifen", 5);
const int KHauptMenue::mcAnzahlZeilenLevelbeschreibung = KHauptMenue::lies("AnzahlZeilenLevelbeschreibung", 8);
const int KHauptMenue::mcAnzahlZeilenAufgabenbeschreibung = KHauptMenue::lies("AnzahlZeilenAufgabenbeschreibung", 5);
const int KHauptMenue::mcAnzahlZeilenKapitelbeschreibung = KHauptMenue::lies("AnzahlZeilenKapitelbeschreibung", 10);
const int KHauptMenue::mcAnzahlZeilenFreiesSpielBeschreibung =
  KHauptMenue::lies("AnzahlZeilenFreiesSpielBeschreibung", 3);
const int KHauptMenue::mcAnzahlZeilenIPAdressEingabeErklaerung =
  KHauptMenue::lies("AnzahlZeilenIPAdressEingabeErklaerung", 5);
const int KHauptMenue::mcAnzahlZeilenNamenEingabeErklaerung = KHauptMenue::lies("AnzahlZeilenNamenEingabeErklaerung", 5);
const int KHauptMenue::mcAnzahlZeilenUeberIPJoinenNachrichten =
  KHauptMenue::lies("AnzahlZeilenUeberIPJoinenNachrichten", 2);
const int KHauptMenue::mcAnzahlZeilenChatAnzeiger = KHauptMenue::lies("AnzahlZeilenChatAnzeiger", 10);
const int KHauptMenue::mcAnzahlZeilenSpielErgebnisBeschreibung =
  KHauptMenue::lies("AnzahlZeilenSpielErgebnisBeschreibung", 10);
const int KHauptMenue::mcAnzahlSpielstaendeInLadenListBox = KHauptMenue::lies("AnzahlSpielstaendeInLadenListBox", 20);
