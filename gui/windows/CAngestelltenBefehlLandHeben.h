#pragma once

#include "gui/windows/AAngestelltenBefehlWerkzeug.h"
#include "foundation/KUntergrund.h"

// The staff command "AnBef_LandHeben": selects the game view's tool that raises the land the player clicks.
class PAVRIN_API CAngestelltenBefehlLandHeben : public AAngestelltenBefehlWerkzeug, public KUntergrund
{
public:
  CAngestelltenBefehlLandHeben(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                               CRadioGruppe * gruppe);
  ~CAngestelltenBefehlLandHeben() override;
};
