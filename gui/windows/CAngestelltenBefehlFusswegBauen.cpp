/*
 * Gives the base class the mode SAM_FusswegBauen together with its picture and price; the name
 * "FusswegBauen" has to keep matching the tooltip key "AnBef_FusswegBauen".
 */
#include "gui/windows/CAngestelltenBefehlFusswegBauen.h"

CAngestelltenBefehlFusswegBauen::CAngestelltenBefehlFusswegBauen(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                                                 CRadioGruppe * gruppe)
  : AAngestelltenBefehlWerkzeug(angestellter, rechteck, taste, gruppe, "FusswegBauen",
                                "%Ingamemenue%angestellte/bauarbeiter/knopf_baumenue_fusswegbauen.png", mcPreisFussweg, SAM_FusswegBauen)
{
}

CAngestelltenBefehlFusswegBauen::~CAngestelltenBefehlFusswegBauen() = default;
