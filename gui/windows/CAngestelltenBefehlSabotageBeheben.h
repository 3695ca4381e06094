#pragma once

#include "gui/windows/AAngestelltenBefehlWerkzeug.h"

// The staff command "AnBef_SabotageBeheben": selects the game view's tool that
// repairs the sabotage at the clicked building.
class PAVRIN_API CAngestelltenBefehlSabotageBeheben : public AAngestelltenBefehlWerkzeug
{
public:
  CAngestelltenBefehlSabotageBeheben(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                     CRadioGruppe * gruppe);
  ~CAngestelltenBefehlSabotageBeheben() override;
};
