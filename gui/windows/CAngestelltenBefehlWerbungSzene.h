#pragma once

#include "gui/windows/AAngestelltenBefehlWerkzeug.h"

// The staff command "AnBef_WerbungSzene": selects the game view's tool that places advertising aimed at the scene.
class PAVRIN_API CAngestelltenBefehlWerbungSzene : public AAngestelltenBefehlWerkzeug
{
public:
  CAngestelltenBefehlWerbungSzene(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                  CRadioGruppe * gruppe);
  ~CAngestelltenBefehlWerbungSzene() override;
};
