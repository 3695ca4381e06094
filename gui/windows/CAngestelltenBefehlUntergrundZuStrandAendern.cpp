#include "gui/windows/CAngestelltenBefehlUntergrundZuStrandAendern.h"

CAngestelltenBefehlUntergrundZuStrandAendern::CAngestelltenBefehlUntergrundZuStrandAendern(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                                                                           CRadioGruppe * gruppe)
  : AAngestelltenBefehlWerkzeug(angestellter, rechteck, taste, gruppe, "UntergrundZuStrandAendern",
                                "%Ingamemenue%angestellte/bauarbeiter/knopf_untergrundstrand.png", mcPreisAenderungZuStrand, SAM_UntergrundZuStrand)
{
}

CAngestelltenBefehlUntergrundZuStrandAendern::~CAngestelltenBefehlUntergrundZuStrandAendern() = default;
