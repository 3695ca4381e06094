#include "gui/windows/CAngestelltenBefehlUntergrundZuTopStrandAendern.h"

CAngestelltenBefehlUntergrundZuTopStrandAendern::CAngestelltenBefehlUntergrundZuTopStrandAendern(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                                                                                 CRadioGruppe * gruppe)
  : AAngestelltenBefehlWerkzeug(angestellter, rechteck, taste, gruppe, "UntergrundZuTopStrandAendern",
                                "%Ingamemenue%angestellte/bauarbeiter/knopf_untergrundtopstrand.png", 0, SAM_UntergrundZuTopStrand)
{
}

CAngestelltenBefehlUntergrundZuTopStrandAendern::~CAngestelltenBefehlUntergrundZuTopStrandAendern() = default;
