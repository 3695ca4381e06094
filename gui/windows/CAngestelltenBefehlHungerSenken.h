#pragma once

#include "gui/windows/AAngestelltenBefehlWerkzeug.h"

// The staff command "AnBef_HungerSenken": selects the game view's tool that
// lowers the guests' hunger near the clicked field.
class PAVRIN_API CAngestelltenBefehlHungerSenken : public AAngestelltenBefehlWerkzeug
{
public:
  CAngestelltenBefehlHungerSenken(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                  CRadioGruppe * gruppe);
  ~CAngestelltenBefehlHungerSenken() override;
};
