/*
 * Assembles a spy's window in its constructor. Four pages are made for the same staff member with
 * the base's page rectangle and handed over in one call; the portrait is loaded and the fixed area
 * built after that. From then on the window adds no behaviour to its base.
 */
#include "gui/windows/CSpionOberMenue.h"

#include "foundation/CViewRechteck.h"
#include "gui/windows/CSpionMenueBefehle.h"
#include "gui/windows/CSpionMenueEntlassen.h"
#include "gui/windows/CSpionMenueIstBeschaeftigt.h"
#include "gui/windows/CSpionMenueStatistik.h"

CSpionOberMenue::CSpionOberMenue(CAngestellter * angestellter) : AAngestelltenOberMenue(angestellter)
{
  // Made one after the other: the command page first, so the first tab carries the kind's commands.
  AUnterMenue * befehle = new CSpionMenueBefehle(seitenRechteck(), angestellter);
  AUnterMenue * beschaeftigt = new CSpionMenueIstBeschaeftigt(seitenRechteck(), angestellter);
  AUnterMenue * statistik = new CSpionMenueStatistik(seitenRechteck(), angestellter);
  AUnterMenue * entlassen = new CSpionMenueEntlassen(seitenRechteck(), angestellter);
  setzeSeiten(befehle, beschaeftigt, statistik, entlassen);
  erstelleGrafikObjekt(&mpPortraetGrafik, "%Ingamemenue%agenten/sicherheit/portrait_gross.png");
  erstelleFestenBereich();
}

CSpionOberMenue::~CSpionOberMenue() = default;
