#pragma once

#include "gui/windows/AAngestelltenBefehlWerkzeug.h"

// The staff command "AnBef_SchleuseBauen": selects the game view's tool that builds a lock where the player clicks.
class PAVRIN_API CAngestelltenBefehlSchleuseBauen : public AAngestelltenBefehlWerkzeug
{
public:
  CAngestelltenBefehlSchleuseBauen(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                   CRadioGruppe * gruppe);
  ~CAngestelltenBefehlSchleuseBauen() override;
};
