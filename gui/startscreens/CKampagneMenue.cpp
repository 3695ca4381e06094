/*
 * Sets up the shared campaign menu with the campaign's data file and heading.
 */
#include "gui/startscreens/CKampagneMenue.h"

CKampagneMenue::CKampagneMenue(const CViewRechteck & rechteck)
  : AKampagnenGrundMenue(rechteck, "%Szenarien%Kampagne.dat", false)
{
  erstelleUeberschrift("Kampagne");
}

CKampagneMenue::~CKampagneMenue() = default;
