/*
 * Sets up the adviser's button for scene advertising; name, picture, price constant and mode are
 * the four values that distinguish it from the other advertising commands.
 */
#include "gui/windows/CAngestelltenBefehlWerbungSzene.h"

CAngestelltenBefehlWerbungSzene::CAngestelltenBefehlWerbungSzene(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                                                 CRadioGruppe * gruppe)
  : AAngestelltenBefehlWerkzeug(angestellter, rechteck, taste, gruppe, "WerbungSzene",
                                "%Ingamemenue%angestellte/berater/knopf_werbung_szene.png", mcKostenFuerWerbungSzene, SAM_WerbungSzene)
{
}

CAngestelltenBefehlWerbungSzene::~CAngestelltenBefehlWerbungSzene() = default;
