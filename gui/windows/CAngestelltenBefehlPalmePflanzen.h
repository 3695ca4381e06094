#pragma once

#include "foundation/KUntergrund.h"
#include "gui/windows/CAngestelltenBefehlLandWerkzeug.h"

// The staff command "AnBef_PalmePflanzen": selects the game view's tool that plants palms on the dragged area.
class PAVRIN_API CAngestelltenBefehlPalmePflanzen : public CAngestelltenBefehlLandWerkzeug, public KUntergrund
{
public:
  CAngestelltenBefehlPalmePflanzen(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                   CRadioGruppe * gruppe);
  ~CAngestelltenBefehlPalmePflanzen() override;
};
