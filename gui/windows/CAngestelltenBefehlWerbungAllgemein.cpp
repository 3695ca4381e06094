/*
 * Sets up the adviser's button for general advertising; price constant and mode are both its own,
 * so its cost can change without touching the advertising aimed at particular guest groups.
 */
#include "gui/windows/CAngestelltenBefehlWerbungAllgemein.h"

CAngestelltenBefehlWerbungAllgemein::CAngestelltenBefehlWerbungAllgemein(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                                                         CRadioGruppe * gruppe)
  : AAngestelltenBefehlWerkzeug(angestellter, rechteck, taste, gruppe, "WerbungAllgemein",
                                "%Ingamemenue%angestellte/berater/knopf_werbung_allgemein.png", mcKostenFuerWerbungAllgemein, SAM_WerbungAllgemein)
{
}

CAngestelltenBefehlWerbungAllgemein::~CAngestelltenBefehlWerbungAllgemein() = default;
