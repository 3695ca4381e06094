/*
 * Assembles a builder's window: four pages are made over the same page rectangle and for the same
 * staff member, handed to the base in one call, and followed by the portrait and the fixed area.
 */
#include "gui/windows/CBauarbeiterOberMenue.h"

#include "foundation/CViewRechteck.h"
#include "gui/windows/CBauarbeiterMenueBefehle.h"
#include "gui/windows/CBauarbeiterMenueEntlassen.h"
#include "gui/windows/CBauarbeiterMenueIstBeschaeftigt.h"
#include "gui/windows/CBauarbeiterMenueStatistik.h"

CBauarbeiterOberMenue::CBauarbeiterOberMenue(CAngestellter * angestellter) : AAngestelltenOberMenue(angestellter)
{
  // Made one after the other: the command page first, so the first tab carries the kind's commands.
  AUnterMenue * befehle = new CBauarbeiterMenueBefehle(seitenRechteck(), angestellter);
  AUnterMenue * beschaeftigt = new CBauarbeiterMenueIstBeschaeftigt(seitenRechteck(), angestellter);
  AUnterMenue * statistik = new CBauarbeiterMenueStatistik(seitenRechteck(), angestellter);
  AUnterMenue * entlassen = new CBauarbeiterMenueEntlassen(seitenRechteck(), angestellter);
  // The pages go in by position, and all four have the type AUnterMenue, so the compiler would not
  // notice two of them swapped.
  setzeSeiten(befehle, beschaeftigt, statistik, entlassen);
  erstelleGrafikObjekt(&mpPortraetGrafik, "%Ingamemenue%agenten/architekt/portrait_gross.png");
  erstelleFestenBereich();
}

CBauarbeiterOberMenue::~CBauarbeiterOberMenue() = default;
