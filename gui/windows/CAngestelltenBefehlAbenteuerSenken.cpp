/*
 * Hands AAngestelltenBefehlWerkzeug the name, the button picture, the cost
 * mcKostenFuerBeduerfnisSenken and the mode SAM_AbenteuerSenken, and adds no behaviour of its own
 * to that base.
 */
#include "gui/windows/CAngestelltenBefehlAbenteuerSenken.h"

CAngestelltenBefehlAbenteuerSenken::CAngestelltenBefehlAbenteuerSenken(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                                                       CRadioGruppe * gruppe)
  : AAngestelltenBefehlWerkzeug(angestellter, rechteck, taste, gruppe, "AbenteuerSenken",
                                "%Ingamemenue%angestellte/animateur/knopf_beduerfnis_senken_abenteuer.png", mcKostenFuerBeduerfnisSenken, SAM_AbenteuerSenken)
{
}

CAngestelltenBefehlAbenteuerSenken::~CAngestelltenBefehlAbenteuerSenken() = default;
