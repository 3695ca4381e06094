#pragma once

#include "gui/windows/AAngestelltenBefehlWerkzeug.h"

// The staff command "AnBef_AbenteuerErhoehen": selects the game view's tool that
// raises the guests' wish for adventure near the clicked field.
class PAVRIN_API CAngestelltenBefehlAbenteuerErhoehen : public AAngestelltenBefehlWerkzeug
{
public:
  CAngestelltenBefehlAbenteuerErhoehen(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                       CRadioGruppe * gruppe);
  ~CAngestelltenBefehlAbenteuerErhoehen() override;
};
