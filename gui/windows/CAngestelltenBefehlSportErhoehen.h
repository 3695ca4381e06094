#pragma once

#include "gui/windows/AAngestelltenBefehlWerkzeug.h"

// The staff command "AnBef_SportErhoehen": selects the game view's tool that
// raises the guests' wish for sport near the clicked field.
class PAVRIN_API CAngestelltenBefehlSportErhoehen : public AAngestelltenBefehlWerkzeug
{
public:
  CAngestelltenBefehlSportErhoehen(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                   CRadioGruppe * gruppe);
  ~CAngestelltenBefehlSportErhoehen() override;
};
