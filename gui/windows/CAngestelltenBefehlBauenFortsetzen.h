#pragma once

#include "gui/windows/AAngestelltenBefehlWerkzeug.h"

// The staff command "AnBef_BauenFortsetzen": selects the game view's tool that
// resumes the construction site the player clicks.
class PAVRIN_API CAngestelltenBefehlBauenFortsetzen : public AAngestelltenBefehlWerkzeug
{
public:
  CAngestelltenBefehlBauenFortsetzen(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                     CRadioGruppe * gruppe);
  ~CAngestelltenBefehlBauenFortsetzen() override;
};
