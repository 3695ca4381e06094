#include "gui/windows/CAngestelltenBefehlBaumPflanzen.h"

CAngestelltenBefehlBaumPflanzen::CAngestelltenBefehlBaumPflanzen(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                                                 CRadioGruppe * gruppe)
  : AAngestelltenBefehlWerkzeug(angestellter, rechteck, taste, gruppe, "BaumPflanzen",
                                "%Ingamemenue%angestellte/bauarbeiter/knopf_laubbaeume.png", mcPreisBaum, SAM_BaumPflanzen)
{
}

CAngestelltenBefehlBaumPflanzen::~CAngestelltenBefehlBaumPflanzen() = default;
