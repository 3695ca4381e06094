/*
 * Sets only what marks this command out, namely its name, button picture, the cost
 * mcKostenFuerBeduerfnisHeben and the mode SAM_AbenteuerErhoehen; the behaviour comes from
 * AAngestelltenBefehlWerkzeug.
 */
#include "gui/windows/CAngestelltenBefehlAbenteuerErhoehen.h"

CAngestelltenBefehlAbenteuerErhoehen::CAngestelltenBefehlAbenteuerErhoehen(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                                                           CRadioGruppe * gruppe)
  : AAngestelltenBefehlWerkzeug(angestellter, rechteck, taste, gruppe, "AbenteuerErhoehen",
                                "%Ingamemenue%angestellte/animateur/knopf_beduerfnis_erhoehung_abenteuer.png", mcKostenFuerBeduerfnisHeben, SAM_AbenteuerErhoehen)
{
}

CAngestelltenBefehlAbenteuerErhoehen::~CAngestelltenBefehlAbenteuerErhoehen() = default;
