#include "gui/windows/CAngestelltenBefehlLandHeben.h"

CAngestelltenBefehlLandHeben::CAngestelltenBefehlLandHeben(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                                           CRadioGruppe * gruppe)
  : AAngestelltenBefehlWerkzeug(angestellter, rechteck, taste, gruppe, "LandHeben",
                                "%Ingamemenue%angestellte/bauarbeiter/knopf_baumenue_heben.png", mcPreisLandHeben, SAM_LandHeben)
{
}

CAngestelltenBefehlLandHeben::~CAngestelltenBefehlLandHeben() = default;
