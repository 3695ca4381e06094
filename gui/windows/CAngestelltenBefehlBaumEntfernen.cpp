#include "gui/windows/CAngestelltenBefehlBaumEntfernen.h"

CAngestelltenBefehlBaumEntfernen::CAngestelltenBefehlBaumEntfernen(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                                                   CRadioGruppe * gruppe)
  : AAngestelltenBefehlWerkzeug(angestellter, rechteck, taste, gruppe, "BaumEntfernen",
                                "%Ingamemenue%angestellte/bauarbeiter/knopf_baeumefaellen.png", mcPreisAbholzen, SAM_BaumEntfernen)
{
}

CAngestelltenBefehlBaumEntfernen::~CAngestelltenBefehlBaumEntfernen() = default;
