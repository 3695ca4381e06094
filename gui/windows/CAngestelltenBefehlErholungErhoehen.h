#pragma once

#include "gui/windows/AAngestelltenBefehlWerkzeug.h"

// The staff command "AnBef_ErholungErhoehen": selects the game view's tool that
// raises the guests' wish for recreation near the clicked field.
class PAVRIN_API CAngestelltenBefehlErholungErhoehen : public AAngestelltenBefehlWerkzeug
{
public:
  CAngestelltenBefehlErholungErhoehen(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                      CRadioGruppe * gruppe);
  ~CAngestelltenBefehlErholungErhoehen() override;
};
