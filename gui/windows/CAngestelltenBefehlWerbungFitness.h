#pragma once

#include "gui/windows/AAngestelltenBefehlWerkzeug.h"

// The staff command "AnBef_WerbungFitness": selects the game view's tool that places advertising aimed at fitness fans.
class PAVRIN_API CAngestelltenBefehlWerbungFitness : public AAngestelltenBefehlWerkzeug
{
public:
  CAngestelltenBefehlWerbungFitness(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                    CRadioGruppe * gruppe);
  ~CAngestelltenBefehlWerbungFitness() override;
};
