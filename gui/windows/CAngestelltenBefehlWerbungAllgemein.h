#pragma once

#include "gui/windows/AAngestelltenBefehlWerkzeug.h"

// The staff command "AnBef_WerbungAllgemein": selects the game view's tool that
// places general advertising for the clicked building.
class PAVRIN_API CAngestelltenBefehlWerbungAllgemein : public AAngestelltenBefehlWerkzeug
{
public:
  CAngestelltenBefehlWerbungAllgemein(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                      CRadioGruppe * gruppe);
  ~CAngestelltenBefehlWerbungAllgemein() override;
};
