/*
 * Hands AAngestelltenBefehlWerkzeug its name, picture and the mode SAM_Abreissen; std::nullopt
 * stands where other tools pass a cost, so none is given here.
 */
#include "gui/windows/CAngestelltenBefehlAbreissen.h"

CAngestelltenBefehlAbreissen::CAngestelltenBefehlAbreissen(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                                           CRadioGruppe * gruppe)
  : AAngestelltenBefehlWerkzeug(angestellter, rechteck, taste, gruppe, "Abreissen",
                                "%Ingamemenue%angestellte/bauarbeiter/knopf_baumenue_abreissen.png", std::nullopt, SAM_Abreissen)
{
}

CAngestelltenBefehlAbreissen::~CAngestelltenBefehlAbreissen() = default;
