#pragma once

#include "gui/windows/AAngestelltenBefehlWerkzeug.h"
#include "foundation/KUntergrund.h"

// The staff command "AnBef_PalmePflanzen": selects the game view's tool that plants palms on the dragged area.
class PAVRIN_API CAngestelltenBefehlPalmePflanzen : public AAngestelltenBefehlWerkzeug, public KUntergrund
{
public:
  CAngestelltenBefehlPalmePflanzen(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                   CRadioGruppe * gruppe);
  ~CAngestelltenBefehlPalmePflanzen() override;
};
