#include "gui/windows/CAngestelltenBefehlSabotageBeheben.h"

CAngestelltenBefehlSabotageBeheben::CAngestelltenBefehlSabotageBeheben(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                                                       CRadioGruppe * gruppe)
  : AAngestelltenBefehlWerkzeug(angestellter, rechteck, taste, gruppe, "SabotageBeheben",
                                "%Ingamemenue%angestellte/spion/schalter_sabotage_aufheben.png", mcKostenFuerSabotageBeheben, SAM_SabotageBeheben)
{
}

CAngestelltenBefehlSabotageBeheben::~CAngestelltenBefehlSabotageBeheben() = default;
