/*
 * Gives the chapter browser the tutorial list and lets the grades choose the opening chapter.
 */
#include "gui/startscreens/CTutorialMenue.h"

CTutorialMenue::CTutorialMenue(const CViewRechteck & rechteck)
  : AKampagnenGrundMenue(rechteck, "%Szenarien%Tutorial.dat", false)
{
  erstelleUeberschrift("Tutorial");
}

CTutorialMenue::~CTutorialMenue() = default;
