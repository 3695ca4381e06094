#pragma once

#include "gui/windows/AAngestelltenBefehlWerkzeug.h"

// The staff command "AnBef_WanderbaustelleErrichten": selects the game view's tool that
// sets up a moving construction site.
class PAVRIN_API CAngestelltenBefehlWanderbaustelleErrichten : public AAngestelltenBefehlWerkzeug
{
public:
  CAngestelltenBefehlWanderbaustelleErrichten(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                              CRadioGruppe * gruppe);
  ~CAngestelltenBefehlWanderbaustelleErrichten() override;
};
