#pragma once

#include "gui/windows/AAngestelltenBefehlWerkzeug.h"

// The staff command "AnBef_AbenteuerSenken": selects the game view's tool that
// lowers the guests' wish for adventure near the clicked field.
class PAVRIN_API CAngestelltenBefehlAbenteuerSenken : public AAngestelltenBefehlWerkzeug
{
public:
  CAngestelltenBefehlAbenteuerSenken(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                     CRadioGruppe * gruppe);
  ~CAngestelltenBefehlAbenteuerSenken() override;
};
