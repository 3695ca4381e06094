/*
 * Passes only the mode SAM_BaumEntfernen; name, picture and cost are not given here but left to
 * CAngestelltenBefehlLandWerkzeug.
 */
#include "gui/windows/CAngestelltenBefehlBaumEntfernen.h"

CAngestelltenBefehlBaumEntfernen::CAngestelltenBefehlBaumEntfernen(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                                                   CRadioGruppe * gruppe)
  : CAngestelltenBefehlLandWerkzeug(angestellter, rechteck, taste, gruppe, SAM_BaumEntfernen)
{
}

CAngestelltenBefehlBaumEntfernen::~CAngestelltenBefehlBaumEntfernen() = default;
