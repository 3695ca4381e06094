/*
 * Chooses the land tool for top beach by passing only SAM_UntergrundZuTopStrand, a mode separate
 * from SAM_UntergrundZuStrand, so the two beach kinds have separate list entries.
 */
#include "gui/windows/CAngestelltenBefehlUntergrundZuTopStrandAendern.h"

CAngestelltenBefehlUntergrundZuTopStrandAendern::CAngestelltenBefehlUntergrundZuTopStrandAendern(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                                                                                 CRadioGruppe * gruppe)
  : CAngestelltenBefehlLandWerkzeug(angestellter, rechteck, taste, gruppe, SAM_UntergrundZuTopStrand)
{
}

CAngestelltenBefehlUntergrundZuTopStrandAendern::~CAngestelltenBefehlUntergrundZuTopStrandAendern() = default;
