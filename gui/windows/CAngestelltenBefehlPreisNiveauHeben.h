#pragma once

#include "gui/windows/AAngestelltenBefehlWerkzeug.h"

// The staff command "AnBef_PreisNiveauHeben": selects the game view's tool that
// raises the clicked building's price level.
class PAVRIN_API CAngestelltenBefehlPreisNiveauHeben : public AAngestelltenBefehlWerkzeug
{
public:
  CAngestelltenBefehlPreisNiveauHeben(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                      CRadioGruppe * gruppe);
  ~CAngestelltenBefehlPreisNiveauHeben() override;
};
