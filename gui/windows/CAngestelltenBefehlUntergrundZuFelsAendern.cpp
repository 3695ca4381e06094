#include "gui/windows/CAngestelltenBefehlUntergrundZuFelsAendern.h"

CAngestelltenBefehlUntergrundZuFelsAendern::CAngestelltenBefehlUntergrundZuFelsAendern(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                                                                       CRadioGruppe * gruppe)
  : AAngestelltenBefehlWerkzeug(angestellter, rechteck, taste, gruppe, "UntergrundZuFelsAendern",
                                "%Ingamemenue%angestellte/bauarbeiter/knopf_untergrundfels.png", 0, SAM_UntergrundZuFels)
{
}

CAngestelltenBefehlUntergrundZuFelsAendern::~CAngestelltenBefehlUntergrundZuFelsAendern() = default;
