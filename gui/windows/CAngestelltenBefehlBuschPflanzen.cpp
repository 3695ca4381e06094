#include "gui/windows/CAngestelltenBefehlBuschPflanzen.h"

CAngestelltenBefehlBuschPflanzen::CAngestelltenBefehlBuschPflanzen(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                                                   CRadioGruppe * gruppe)
  : AAngestelltenBefehlWerkzeug(angestellter, rechteck, taste, gruppe, "BuschPflanzen",
                                "%Ingamemenue%angestellte/bauarbeiter/knopf_buesche.png", mcPreisBusch, SAM_BuschPflanzen)
{
}

CAngestelltenBefehlBuschPflanzen::~CAngestelltenBefehlBuschPflanzen() = default;
