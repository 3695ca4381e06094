#pragma once

#include "gui/windows/AAngestelltenBefehlWerkzeug.h"
#include "foundation/KUntergrund.h"

// The staff command "AnBef_BaumPflanzen": selects the game view's tool that plants trees on the dragged area.
class PAVRIN_API CAngestelltenBefehlBaumPflanzen : public AAngestelltenBefehlWerkzeug, public KUntergrund
{
public:
  CAngestelltenBefehlBaumPflanzen(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                  CRadioGruppe * gruppe);
  ~CAngestelltenBefehlBaumPflanzen() override;
};
