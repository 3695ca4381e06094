/*
 * Assembles the window at construction: four pages are created for the same staff member, handed
 * to the base, and followed by the portrait and the fixed area.
 */
#include "gui/windows/CAnimateurOberMenue.h"

#include "foundation/CViewRechteck.h"
#include "gui/windows/CAnimateurMenueBefehle.h"
#include "gui/windows/CAnimateurMenueEntlassen.h"
#include "gui/windows/CAnimateurMenueIstBeschaeftigt.h"
#include "gui/windows/CAnimateurMenueStatistik.h"

CAnimateurOberMenue::CAnimateurOberMenue(CAngestellter * angestellter) : AAngestelltenOberMenue(angestellter)
{
  // Made one after the other: the command page first, so the first tab carries the kind's commands.
  AUnterMenue * befehle = new CAnimateurMenueBefehle(seitenRechteck(), angestellter);
  AUnterMenue * beschaeftigt = new CAnimateurMenueIstBeschaeftigt(seitenRechteck(), angestellter);
  AUnterMenue * statistik = new CAnimateurMenueStatistik(seitenRechteck(), angestellter);
  AUnterMenue * entlassen = new CAnimateurMenueEntlassen(seitenRechteck(), angestellter);
  // All four arguments have the same pointer type, so the compiler would not notice two swapped
  // pages; the order here decides which page takes which role.
  setzeSeiten(befehle, beschaeftigt, statistik, entlassen);
  erstelleGrafikObjekt(&mpPortraetGrafik, "%Ingamemenue%agenten/reiseleiter/portrait_gross.png");
  erstelleFestenBereich();
}

CAnimateurOberMenue::~CAnimateurOberMenue() = default;
