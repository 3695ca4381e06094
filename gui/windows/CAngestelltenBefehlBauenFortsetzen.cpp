/*
 * Gives AAngestelltenBefehlWerkzeug its name, picture and the mode SAM_GebaeudeWeiterBauen, with
 * std::nullopt in place of a cost; the mode's name differs from the command's, so search for both.
 */
#include "gui/windows/CAngestelltenBefehlBauenFortsetzen.h"

CAngestelltenBefehlBauenFortsetzen::CAngestelltenBefehlBauenFortsetzen(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                                                       CRadioGruppe * gruppe)
  : AAngestelltenBefehlWerkzeug(angestellter, rechteck, taste, gruppe, "BauenFortsetzen",
                                "%Ingamemenue%angestellte/bauarbeiter/knopf_baumenue_weiterbauen.png", std::nullopt, SAM_GebaeudeWeiterBauen)
{
}

CAngestelltenBefehlBauenFortsetzen::~CAngestelltenBefehlBauenFortsetzen() = default;
