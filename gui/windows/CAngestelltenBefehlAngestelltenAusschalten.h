#pragma once

#include "gui/windows/AAngestelltenBefehlWerkzeug.h"

// The staff command "AnBef_AngestelltenAusschalten": selects the game view's tool that
// puts the clicked staff member of another player out of action.
class PAVRIN_API CAngestelltenBefehlAngestelltenAusschalten : public AAngestelltenBefehlWerkzeug
{
public:
  CAngestelltenBefehlAngestelltenAusschalten(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                             CRadioGruppe * gruppe);
  ~CAngestelltenBefehlAngestelltenAusschalten() override;
};
