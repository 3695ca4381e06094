#pragma once

#include "foundation/KUntergrund.h"
#include "gui/windows/CAngestelltenBefehlLandWerkzeug.h"

// The staff command "AnBef_BaumPflanzen": selects the game view's tool that plants trees on the dragged area.
class PAVRIN_API CAngestelltenBefehlBaumPflanzen : public CAngestelltenBefehlLandWerkzeug, public KUntergrund
{
public:
  CAngestelltenBefehlBaumPflanzen(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                  CRadioGruppe * gruppe);
  ~CAngestelltenBefehlBaumPflanzen() override;
};
