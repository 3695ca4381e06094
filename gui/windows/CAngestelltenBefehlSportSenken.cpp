/*
 * Configures the tool base for lowering the wish for sport; std::nullopt stands where the fun
 * command passes a price constant, meaning no price rather than a price of zero.
 */
#include "gui/windows/CAngestelltenBefehlSportSenken.h"

CAngestelltenBefehlSportSenken::CAngestelltenBefehlSportSenken(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                                               CRadioGruppe * gruppe)
  : AAngestelltenBefehlWerkzeug(angestellter, rechteck, taste, gruppe, "SportSenken",
                                "%Ingamemenue%angestellte/animateur/knopf_beduerfnis_senken_sport.png", std::nullopt, SAM_SportSenken)
{
}

CAngestelltenBefehlSportSenken::~CAngestelltenBefehlSportSenken() = default;
