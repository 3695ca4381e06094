/*
 * Sets up the adviser's button for culture advertising, with its own price constant
 * mcKostenFuerWerbungKultur and the mode SAM_WerbungKultur; everything after the button press is
 * left to base and game view.
 */
#include "gui/windows/CAngestelltenBefehlWerbungKultur.h"

CAngestelltenBefehlWerbungKultur::CAngestelltenBefehlWerbungKultur(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                                                   CRadioGruppe * gruppe)
  : AAngestelltenBefehlWerkzeug(angestellter, rechteck, taste, gruppe, "WerbungKultur",
                                "%Ingamemenue%angestellte/berater/knopf_werbung_kultur.png", mcKostenFuerWerbungKultur, SAM_WerbungKultur)
{
}

CAngestelltenBefehlWerbungKultur::~CAngestelltenBefehlWerbungKultur() = default;
