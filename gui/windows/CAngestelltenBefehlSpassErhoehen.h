#pragma once

#include "gui/windows/AAngestelltenBefehlWerkzeug.h"

// The staff command "AnBef_SpassErhoehen": selects the game view's tool that
// raises the guests' wish for fun near the clicked field.
class PAVRIN_API CAngestelltenBefehlSpassErhoehen : public AAngestelltenBefehlWerkzeug
{
public:
  CAngestelltenBefehlSpassErhoehen(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                   CRadioGruppe * gruppe);
  ~CAngestelltenBefehlSpassErhoehen() override;
};
