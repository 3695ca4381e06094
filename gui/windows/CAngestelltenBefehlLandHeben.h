#pragma once

#include "foundation/KUntergrund.h"
#include "gui/windows/CAngestelltenBefehlLandWerkzeug.h"

// The staff command "AnBef_LandHeben": selects the game view's tool that raises the land the player clicks.
class PAVRIN_API CAngestelltenBefehlLandHeben : public CAngestelltenBefehlLandWerkzeug, public KUntergrund
{
public:
  CAngestelltenBefehlLandHeben(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                               CRadioGruppe * gruppe);
  ~CAngestelltenBefehlLandHeben() override;
};
