/*
 * Configures the tool base for raising the wish for fun; the price constant
 * mcKostenFuerBeduerfnisHeben is shared with the sport command, so changing it changes the price
 * of both.
 */
#include "gui/windows/CAngestelltenBefehlSpassErhoehen.h"

CAngestelltenBefehlSpassErhoehen::CAngestelltenBefehlSpassErhoehen(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                                                   CRadioGruppe * gruppe)
  : AAngestelltenBefehlWerkzeug(angestellter, rechteck, taste, gruppe, "SpassErhoehen",
                                "%Ingamemenue%angestellte/animateur/knopf_beduerfnis_erhoehung_spass.png", mcKostenFuerBeduerfnisHeben, SAM_SpassErhoehen)
{
}

CAngestelltenBefehlSpassErhoehen::~CAngestelltenBefehlSpassErhoehen() = default;
