#pragma once

#include "gui/windows/AAngestelltenBefehlWerkzeug.h"

// The staff command "AnBef_Abreissen": selects the game view's tool that demolishes what the player drags over.
class PAVRIN_API CAngestelltenBefehlAbreissen : public AAngestelltenBefehlWerkzeug
{
public:
  CAngestelltenBefehlAbreissen(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                               CRadioGruppe * gruppe);
  ~CAngestelltenBefehlAbreissen() override;
};
