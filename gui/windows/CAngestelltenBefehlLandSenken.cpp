/*
 * Contributes the mode SAM_LandSenken alone, so a new picture or price belongs in the view's
 * land-tool list, not here.
 */
#include "gui/windows/CAngestelltenBefehlLandSenken.h"

CAngestelltenBefehlLandSenken::CAngestelltenBefehlLandSenken(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                                             CRadioGruppe * gruppe)
  : CAngestelltenBefehlLandWerkzeug(angestellter, rechteck, taste, gruppe, SAM_LandSenken)
{
}

CAngestelltenBefehlLandSenken::~CAngestelltenBefehlLandSenken() = default;
