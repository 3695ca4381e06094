/*
 * Configures the tool base for lowering the wish for fun, with the mode SAM_SpassSenken and a
 * price constant separate from the one used for raising a wish.
 */
#include "gui/windows/CAngestelltenBefehlSpassSenken.h"

CAngestelltenBefehlSpassSenken::CAngestelltenBefehlSpassSenken(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                                               CRadioGruppe * gruppe)
  : AAngestelltenBefehlWerkzeug(angestellter, rechteck, taste, gruppe, "SpassSenken",
                                "%Ingamemenue%angestellte/animateur/knopf_beduerfnis_senken_spass.png", mcKostenFuerBeduerfnisSenken, SAM_SpassSenken)
{
}

CAngestelltenBefehlSpassSenken::~CAngestelltenBefehlSpassSenken() = default;
