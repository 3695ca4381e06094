/*
 * Supplies the mode SAM_BuschPflanzen to CAngestelltenBefehlLandWerkzeug and leaves everything
 * else about the button to that base.
 */
#include "gui/windows/CAngestelltenBefehlBuschPflanzen.h"

CAngestelltenBefehlBuschPflanzen::CAngestelltenBefehlBuschPflanzen(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                                                   CRadioGruppe * gruppe)
  : CAngestelltenBefehlLandWerkzeug(angestellter, rechteck, taste, gruppe, SAM_BuschPflanzen)
{
}

CAngestelltenBefehlBuschPflanzen::~CAngestelltenBefehlBuschPflanzen() = default;
