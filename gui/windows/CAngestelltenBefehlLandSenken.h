#pragma once

#include "gui/windows/AAngestelltenBefehlWerkzeug.h"
#include "foundation/KUntergrund.h"

// The staff command "AnBef_LandSenken": selects the game view's tool that lowers the land the player clicks.
class PAVRIN_API CAngestelltenBefehlLandSenken : public AAngestelltenBefehlWerkzeug, public KUntergrund
{
public:
  CAngestelltenBefehlLandSenken(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                CRadioGruppe * gruppe);
  ~CAngestelltenBefehlLandSenken() override;
};
