/*
 * Sets up the road-building button with the mode SAM_StrasseBauen; mcPreisStrasse is the price of
 * a single field, so it is not the total for a dragged line.
 */
#include "gui/windows/CAngestelltenBefehlStrasseBauen.h"

CAngestelltenBefehlStrasseBauen::CAngestelltenBefehlStrasseBauen(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                                                 CRadioGruppe * gruppe)
  : AAngestelltenBefehlWerkzeug(angestellter, rechteck, taste, gruppe, "StrasseBauen",
                                "%Ingamemenue%angestellte/bauarbeiter/knopf_baumenue_strassebauen.png", mcPreisStrasse, SAM_StrasseBauen)
{
}

CAngestelltenBefehlStrasseBauen::~CAngestelltenBefehlStrasseBauen() = default;
