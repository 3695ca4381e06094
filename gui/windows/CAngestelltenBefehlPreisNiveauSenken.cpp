/*
 * Mirrors the PreisNiveauHeben command with its own picture, the price mcKostenFuerPreisSenken and
 * the mode SAM_PreisNiveauSenken; mode and name have to be changed together, or the tooltip
 * describes another tool.
 */
#include "gui/windows/CAngestelltenBefehlPreisNiveauSenken.h"

CAngestelltenBefehlPreisNiveauSenken::CAngestelltenBefehlPreisNiveauSenken(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                                                           CRadioGruppe * gruppe)
  : AAngestelltenBefehlWerkzeug(angestellter, rechteck, taste, gruppe, "PreisNiveauSenken",
                                "%Ingamemenue%angestellte/berater/knopf_preissenken.png", mcKostenFuerPreisSenken, SAM_PreisNiveauSenken)
{
}

CAngestelltenBefehlPreisNiveauSenken::~CAngestelltenBefehlPreisNiveauSenken() = default;
