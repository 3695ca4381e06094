/*
 * Assembles an advisor's window: the four pages share one page rectangle and one staff member, go
 * to the base together, and are followed by the portrait and the fixed area.
 */
#include "gui/windows/CBeraterOberMenue.h"

#include "foundation/CViewRechteck.h"
#include "gui/windows/CBeraterMenueBefehle.h"
#include "gui/windows/CBeraterMenueEntlassen.h"
#include "gui/windows/CBeraterMenueIstBeschaeftigt.h"
#include "gui/windows/CBeraterMenueStatistik.h"

CBeraterOberMenue::CBeraterOberMenue(CAngestellter * angestellter) : AAngestelltenOberMenue(angestellter)
{
  // Made one after the other: the command page first, so the first tab carries the kind's commands.
  AUnterMenue * befehle = new CBeraterMenueBefehle(seitenRechteck(), angestellter);
  AUnterMenue * beschaeftigt = new CBeraterMenueIstBeschaeftigt(seitenRechteck(), angestellter);
  AUnterMenue * statistik = new CBeraterMenueStatistik(seitenRechteck(), angestellter);
  AUnterMenue * entlassen = new CBeraterMenueEntlassen(seitenRechteck(), angestellter);
  // The order of the arguments decides which page is which; since all four are plain AUnterMenue
  // pointers, a swap would still compile.
  setzeSeiten(befehle, beschaeftigt, statistik, entlassen);
  erstelleGrafikObjekt(&mpPortraetGrafik, "%Ingamemenue%agenten/manager/portrait_gross.png");
  erstelleFestenBereich();
}

CBeraterOberMenue::~CBeraterOberMenue() = default;
