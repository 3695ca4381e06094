/*
 * Sets up the adviser's button for family advertising; mcKostenFuerWerbungFamilie and
 * SAM_WerbungFamilie must stay a pair, since one gives the price and the other picks the tool.
 */
#include "gui/windows/CAngestelltenBefehlWerbungFamilie.h"

CAngestelltenBefehlWerbungFamilie::CAngestelltenBefehlWerbungFamilie(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                                                     CRadioGruppe * gruppe)
  : AAngestelltenBefehlWerkzeug(angestellter, rechteck, taste, gruppe, "WerbungFamilie",
                                "%Ingamemenue%angestellte/berater/knopf_werbung_familie.png", mcKostenFuerWerbungFamilie, SAM_WerbungFamilie)
{
}

CAngestelltenBefehlWerbungFamilie::~CAngestelltenBefehlWerbungFamilie() = default;
