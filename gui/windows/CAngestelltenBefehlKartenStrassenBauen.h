#pragma once

#include "gui/windows/AAngestelltenBefehlWerkzeug.h"

// The staff command "AnBef_KartenStrassenBauen": selects the game view's tool that
// builds a map road along the dragged line (editor).
class PAVRIN_API CAngestelltenBefehlKartenStrassenBauen : public AAngestelltenBefehlWerkzeug
{
public:
  CAngestelltenBefehlKartenStrassenBauen(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                         CRadioGruppe * gruppe);
  ~CAngestelltenBefehlKartenStrassenBauen() override;
};
