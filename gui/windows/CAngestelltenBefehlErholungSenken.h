#pragma once

#include "gui/windows/AAngestelltenBefehlWerkzeug.h"

// The staff command "AnBef_ErholungSenken": selects the game view's tool that
// lowers the guests' wish for recreation near the clicked field.
class PAVRIN_API CAngestelltenBefehlErholungSenken : public AAngestelltenBefehlWerkzeug
{
public:
  CAngestelltenBefehlErholungSenken(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                    CRadioGruppe * gruppe);
  ~CAngestelltenBefehlErholungSenken() override;
};
