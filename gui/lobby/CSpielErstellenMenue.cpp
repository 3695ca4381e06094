/*
 * Opens the chapter browser on the multiplayer scenario file and sets its heading.
 */
#include "gui/lobby/CSpielErstellenMenue.h"

CSpielErstellenMenue::CSpielErstellenMenue(const CViewRechteck & rechteck)
  : AKampagnenGrundMenue(rechteck, mcDatei, false)
{
  erstelleUeberschrift("Spiel Erstellen");
}

CSpielErstellenMenue::~CSpielErstellenMenue() = default;
