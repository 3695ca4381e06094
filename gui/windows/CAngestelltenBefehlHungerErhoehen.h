#pragma once

#include "gui/windows/AAngestelltenBefehlWerkzeug.h"

// The staff command "AnBef_HungerErhoehen": selects the game view's tool that
// makes the guests near the clicked field hungrier.
class PAVRIN_API CAngestelltenBefehlHungerErhoehen : public AAngestelltenBefehlWerkzeug
{
public:
  CAngestelltenBefehlHungerErhoehen(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                    CRadioGruppe * gruppe);
  ~CAngestelltenBefehlHungerErhoehen() override;
};
