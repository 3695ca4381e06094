#include "gui/windows/CAngestelltenBefehlPalmePflanzen.h"

CAngestelltenBefehlPalmePflanzen::CAngestelltenBefehlPalmePflanzen(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                                                   CRadioGruppe * gruppe)
  : AAngestelltenBefehlWerkzeug(angestellter, rechteck, taste, gruppe, "PalmePflanzen",
                                "%Ingamemenue%angestellte/bauarbeiter/knopf_palmen.png", mcPreisPalme, SAM_PalmePflanzen)
{
}

CAngestelltenBefehlPalmePflanzen::~CAngestelltenBefehlPalmePflanzen() = default;
