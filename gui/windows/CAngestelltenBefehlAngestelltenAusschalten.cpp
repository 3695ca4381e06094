/*
 * Gives AAngestelltenBefehlWerkzeug the name, the button picture, the cost
 * mcKostenFuerAngestellenAusschalten and the mode SAM_AngestelltenAusschalten; selecting the tool
 * is left wholly to that base, as nothing is overridden here.
 */
#include "gui/windows/CAngestelltenBefehlAngestelltenAusschalten.h"

CAngestelltenBefehlAngestelltenAusschalten::CAngestelltenBefehlAngestelltenAusschalten(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                                                                       CRadioGruppe * gruppe)
  : AAngestelltenBefehlWerkzeug(angestellter, rechteck, taste, gruppe, "AngestelltenAusschalten",
                                "%Ingamemenue%angestellte/spion/schalter_sabotage_angestellte.png", mcKostenFuerAngestellenAusschalten, SAM_AngestelltenAusschalten)
{
}

CAngestelltenBefehlAngestelltenAusschalten::~CAngestelltenBefehlAngestelltenAusschalten() = default;
