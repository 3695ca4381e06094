#pragma once

#include "foundation/KUntergrund.h"
#include "gui/windows/CAngestelltenBefehlLandWerkzeug.h"

// The staff command "AnBef_BuschPflanzen": selects the game view's tool that
// plants bushes on the dragged area (editor).
class PAVRIN_API CAngestelltenBefehlBuschPflanzen : public CAngestelltenBefehlLandWerkzeug, public KUntergrund
{
public:
  CAngestelltenBefehlBuschPflanzen(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                   CRadioGruppe * gruppe);
  ~CAngestelltenBefehlBuschPflanzen() override;
};
