#pragma once

#include "gui/windows/AAngestelltenBefehlWerkzeug.h"

// The staff command "AnBef_SpassSenken": selects the game view's tool that
// lowers the guests' wish for fun near the clicked field.
class PAVRIN_API CAngestelltenBefehlSpassSenken : public AAngestelltenBefehlWerkzeug
{
public:
  CAngestelltenBefehlSpassSenken(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                 CRadioGruppe * gruppe);
  ~CAngestelltenBefehlSpassSenken() override;
};
