/*
 * Binds the mode SAM_HungerSenken to its name, picture and price in the base constructor. The
 * price constant is the one the ErholungSenken command uses too, so both cost the same.
 */
#include "gui/windows/CAngestelltenBefehlHungerSenken.h"

CAngestelltenBefehlHungerSenken::CAngestelltenBefehlHungerSenken(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                                                 CRadioGruppe * gruppe)
  : AAngestelltenBefehlWerkzeug(angestellter, rechteck, taste, gruppe, "HungerSenken",
                                "%Ingamemenue%angestellte/animateur/knopf_beduerfnis_senken_hunger.png", mcKostenFuerBeduerfnisSenken, SAM_HungerSenken)
{
}

CAngestelltenBefehlHungerSenken::~CAngestelltenBefehlHungerSenken() = default;
