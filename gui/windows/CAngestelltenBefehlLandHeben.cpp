/*
 * Passes on just the mode SAM_LandHeben; the base class looks up name, picture and price in the
 * land-tool list.
 */
#include "gui/windows/CAngestelltenBefehlLandHeben.h"

CAngestelltenBefehlLandHeben::CAngestelltenBefehlLandHeben(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                                           CRadioGruppe * gruppe)
  : CAngestelltenBefehlLandWerkzeug(angestellter, rechteck, taste, gruppe, SAM_LandHeben)
{
}

CAngestelltenBefehlLandHeben::~CAngestelltenBefehlLandHeben() = default;
