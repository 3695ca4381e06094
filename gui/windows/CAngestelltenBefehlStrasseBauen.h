#pragma once

#include "gui/windows/AAngestelltenBefehlWerkzeug.h"
#include "simulation/paths/KStrassen.h"

// The staff command "AnBef_StrasseBauen": selects the game view's tool that
// builds a road along the dragged line; the price is per field.
class PAVRIN_API CAngestelltenBefehlStrasseBauen : public AAngestelltenBefehlWerkzeug, public KStrassen
{
public:
  CAngestelltenBefehlStrasseBauen(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                  CRadioGruppe * gruppe);
  ~CAngestelltenBefehlStrasseBauen() override;
};
