/*
 * Chooses the land-tool entry for SAM_PalmePflanzen; if the list had none, the base class would
 * log an error and use price 0.
 */
#include "gui/windows/CAngestelltenBefehlPalmePflanzen.h"

CAngestelltenBefehlPalmePflanzen::CAngestelltenBefehlPalmePflanzen(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                                                   CRadioGruppe * gruppe)
  : CAngestelltenBefehlLandWerkzeug(angestellter, rechteck, taste, gruppe, SAM_PalmePflanzen)
{
}

CAngestelltenBefehlPalmePflanzen::~CAngestelltenBefehlPalmePflanzen() = default;
