#pragma once

#include "gui/windows/AAngestelltenBefehlWerkzeug.h"

// The staff command "AnBef_SportSenken": selects the game view's tool that
// lowers the guests' wish for sport near the clicked field; its tooltip shows no price.
class PAVRIN_API CAngestelltenBefehlSportSenken : public AAngestelltenBefehlWerkzeug
{
public:
  CAngestelltenBefehlSportSenken(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                 CRadioGruppe * gruppe);
  ~CAngestelltenBefehlSportSenken() override;
};
