/*
 * Configures AAngestelltenBefehlWerkzeug for the mode SAM_ErholungSenken and adds no behaviour of
 * its own. Its price, mcKostenFuerBeduerfnisSenken, is shared with the HungerSenken command, so
 * the two change together.
 */
#include "gui/windows/CAngestelltenBefehlErholungSenken.h"

CAngestelltenBefehlErholungSenken::CAngestelltenBefehlErholungSenken(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                                                     CRadioGruppe * gruppe)
  : AAngestelltenBefehlWerkzeug(angestellter, rechteck, taste, gruppe, "ErholungSenken",
                                "%Ingamemenue%angestellte/animateur/knopf_beduerfnis_senken_erholung.png", mcKostenFuerBeduerfnisSenken, SAM_ErholungSenken)
{
}

CAngestelltenBefehlErholungSenken::~CAngestelltenBefehlErholungSenken() = default;
