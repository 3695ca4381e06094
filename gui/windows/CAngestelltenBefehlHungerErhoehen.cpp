/*
 * Fills in the base class's tool description for SAM_HungerErhoehen. It passes the same price
 * constant as the ErholungErhoehen command, so a different price for hunger alone needs its own
 * constant.
 */
#include "gui/windows/CAngestelltenBefehlHungerErhoehen.h"

CAngestelltenBefehlHungerErhoehen::CAngestelltenBefehlHungerErhoehen(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                                                     CRadioGruppe * gruppe)
  : AAngestelltenBefehlWerkzeug(angestellter, rechteck, taste, gruppe, "HungerErhoehen",
                                "%Ingamemenue%angestellte/animateur/knopf_beduerfnis_erhoehung_hunger.png", mcKostenFuerBeduerfnisHeben, SAM_HungerErhoehen)
{
}

CAngestelltenBefehlHungerErhoehen::~CAngestelltenBefehlHungerErhoehen() = default;
