#include "gui/gamestate/KSpielansicht.h"

const int KSpielansicht::mcAnzahlRandfelderX = KSpielansicht::getInt("AnzahlRandfelderX", 5);
const int KSpielansicht::mcAnzahlRandfelderY = KSpielansicht::getInt("AnzahlRandfelderY", 17);
const int KSpielansicht::mcKoorekturGeldAusgabeAngestellterY =
  KSpielansicht::getInt("KoorekturGeldAusgabeAngestellterY", 88);
const int KSpielansicht::mcAnzahlZeilenTutorialAnzeigerBeschreibung =
  KSpielansicht::getInt("AnzahlZeilenTutorialAnzeigerBeschreibung", 10);
const float KSpielansicht::mcMaximalerAbstandBeimSelektieren =
  KSpielansicht::getFloat("MaximalerAbstandBeimSelektieren", 60.0f);
const int KSpielansicht::mcEinschraenkungDesMausBereichs = KSpielansicht::getInt("EinschraenkungDesMausBereichs", 70);
