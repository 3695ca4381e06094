/*
 * Differs from the other land tools by the mode SAM_BaumPflanzen alone, from which
 * CAngestelltenBefehlLandWerkzeug has to work.
 */
#include "gui/windows/CAngestelltenBefehlBaumPflanzen.h"

CAngestelltenBefehlBaumPflanzen::CAngestelltenBefehlBaumPflanzen(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                                                 CRadioGruppe * gruppe)
  : CAngestelltenBefehlLandWerkzeug(angestellter, rechteck, taste, gruppe, SAM_BaumPflanzen)
{
}

CAngestelltenBefehlBaumPflanzen::~CAngestelltenBefehlBaumPflanzen() = default;
