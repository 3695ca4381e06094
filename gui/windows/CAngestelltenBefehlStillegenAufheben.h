#pragma once

#include "gui/windows/AAngestelltenBefehlWerkzeug.h"

// The staff command "AnBef_StillegenAufheben": selects the game view's tool that reopens the clicked building.
class PAVRIN_API CAngestelltenBefehlStillegenAufheben : public AAngestelltenBefehlWerkzeug
{
public:
  CAngestelltenBefehlStillegenAufheben(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                       CRadioGruppe * gruppe);
  ~CAngestelltenBefehlStillegenAufheben() override;
};
