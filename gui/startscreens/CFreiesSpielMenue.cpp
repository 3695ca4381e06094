/*
 * Opens the free-game list at its first chapter, then adds the title.
 */
#include "gui/startscreens/CFreiesSpielMenue.h"

CFreiesSpielMenue::CFreiesSpielMenue(const CViewRechteck & rechteck)
  : AKampagnenGrundMenue(rechteck, "%Szenarien%Freiesspiel.dat", true)
{
  erstelleUeberschrift("Freies Spiel");
}

CFreiesSpielMenue::~CFreiesSpielMenue() = default;
