#pragma once

#include "foundation/KUntergrund.h"
#include "gui/windows/CAngestelltenBefehlLandWerkzeug.h"

// The staff command "AnBef_LandSenken": selects the game view's tool that lowers the land the player clicks.
class PAVRIN_API CAngestelltenBefehlLandSenken : public CAngestelltenBefehlLandWerkzeug, public KUntergrund
{
public:
  CAngestelltenBefehlLandSenken(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                CRadioGruppe * gruppe);
  ~CAngestelltenBefehlLandSenken() override;
};
