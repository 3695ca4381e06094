/*
 * Supplies the base class with the name, picture, price and mode for one tool. The price constant
 * mcKostenFuerBeduerfnisHeben is also passed by the HungerErhoehen command, so changing it
 * reprices both.
 */
#include "gui/windows/CAngestelltenBefehlErholungErhoehen.h"

CAngestelltenBefehlErholungErhoehen::CAngestelltenBefehlErholungErhoehen(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                                                         CRadioGruppe * gruppe)
  : AAngestelltenBefehlWerkzeug(angestellter, rechteck, taste, gruppe, "ErholungErhoehen",
                                "%Ingamemenue%angestellte/animateur/knopf_beduerfnis_erhoehung_Erholung.png", mcKostenFuerBeduerfnisHeben, SAM_ErholungErhoehen)
{
}

CAngestelltenBefehlErholungErhoehen::~CAngestelltenBefehlErholungErhoehen() = default;
