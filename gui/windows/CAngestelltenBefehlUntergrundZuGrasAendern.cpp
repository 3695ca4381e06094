#include "gui/windows/CAngestelltenBefehlUntergrundZuGrasAendern.h"

CAngestelltenBefehlUntergrundZuGrasAendern::CAngestelltenBefehlUntergrundZuGrasAendern(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                                                                       CRadioGruppe * gruppe)
  : AAngestelltenBefehlWerkzeug(angestellter, rechteck, taste, gruppe, "UntergrundZuGrasAendern",
                                "%Ingamemenue%angestellte/bauarbeiter/knopf_untergrundgras.png", mcPreisAenderungZuGras, SAM_UntergrundZuGras)
{
}

CAngestelltenBefehlUntergrundZuGrasAendern::~CAngestelltenBefehlUntergrundZuGrasAendern() = default;
