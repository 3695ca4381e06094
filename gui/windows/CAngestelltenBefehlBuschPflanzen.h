#pragma once

#include "gui/windows/AAngestelltenBefehlWerkzeug.h"
#include "foundation/KUntergrund.h"

// The staff command "AnBef_BuschPflanzen": selects the game view's tool that
// plants bushes on the dragged area (editor).
class PAVRIN_API CAngestelltenBefehlBuschPflanzen : public AAngestelltenBefehlWerkzeug, public KUntergrund
{
public:
  CAngestelltenBefehlBuschPflanzen(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                   CRadioGruppe * gruppe);
  ~CAngestelltenBefehlBuschPflanzen() override;
};
