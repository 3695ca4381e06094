#pragma once

#include "gui/windows/AAngestelltenBefehlWerkzeug.h"
#include "simulation/paths/KStrassen.h"

// The staff command "AnBef_FusswegBauen": selects the game view's tool that
// builds a footpath along the dragged line; the price is per field.
class PAVRIN_API CAngestelltenBefehlFusswegBauen : public AAngestelltenBefehlWerkzeug, public KStrassen
{
public:
  CAngestelltenBefehlFusswegBauen(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                  CRadioGruppe * gruppe);
  ~CAngestelltenBefehlFusswegBauen() override;
};
