#pragma once

#include "gui/windows/AAngestelltenBefehlWerkzeug.h"

// The staff command "AnBef_PreisNiveauSenken": selects the game view's tool that
// lowers the clicked building's price level.
class PAVRIN_API CAngestelltenBefehlPreisNiveauSenken : public AAngestelltenBefehlWerkzeug
{
public:
  CAngestelltenBefehlPreisNiveauSenken(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                       CRadioGruppe * gruppe);
  ~CAngestelltenBefehlPreisNiveauSenken() override;
};
