#pragma once

#include "gui/windows/AAngestelltenBefehlWerkzeug.h"

// The staff command "AnBef_WerbungFamilie": selects the game view's tool that places advertising aimed at families.
class PAVRIN_API CAngestelltenBefehlWerbungFamilie : public AAngestelltenBefehlWerkzeug
{
public:
  CAngestelltenBefehlWerbungFamilie(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                    CRadioGruppe * gruppe);
  ~CAngestelltenBefehlWerbungFamilie() override;
};
