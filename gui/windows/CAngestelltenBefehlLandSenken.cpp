#include "gui/windows/CAngestelltenBefehlLandSenken.h"

CAngestelltenBefehlLandSenken::CAngestelltenBefehlLandSenken(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                                             CRadioGruppe * gruppe)
  : AAngestelltenBefehlWerkzeug(angestellter, rechteck, taste, gruppe, "LandSenken",
                                "%Ingamemenue%angestellte/bauarbeiter/knopf_baumenue_senken.png", mcPreisLandSenken, SAM_LandSenken)
{
}

CAngestelltenBefehlLandSenken::~CAngestelltenBefehlLandSenken() = default;
