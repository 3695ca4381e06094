/*
 * Hands the mode SAM_PreisNiveauHeben, its picture and its price to the base class. The price
 * mcKostenFuerPreisHeben is separate from the one for lowering, so each can be changed alone.
 */
#include "gui/windows/CAngestelltenBefehlPreisNiveauHeben.h"

CAngestelltenBefehlPreisNiveauHeben::CAngestelltenBefehlPreisNiveauHeben(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                                                         CRadioGruppe * gruppe)
  : AAngestelltenBefehlWerkzeug(angestellter, rechteck, taste, gruppe, "PreisNiveauHeben",
                                "%Ingamemenue%angestellte/berater/knopf_preisheben.png", mcKostenFuerPreisHeben, SAM_PreisNiveauHeben)
{
}

CAngestelltenBefehlPreisNiveauHeben::~CAngestelltenBefehlPreisNiveauHeben() = default;
