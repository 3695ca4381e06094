#pragma once

#include "gui/windows/AAngestelltenBefehlWerkzeug.h"

// The staff command "AnBef_WerbungKultur": selects the game view's tool that
// places advertising aimed at culture lovers.
class PAVRIN_API CAngestelltenBefehlWerbungKultur : public AAngestelltenBefehlWerkzeug
{
public:
  CAngestelltenBefehlWerbungKultur(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                   CRadioGruppe * gruppe);
  ~CAngestelltenBefehlWerbungKultur() override;
};
