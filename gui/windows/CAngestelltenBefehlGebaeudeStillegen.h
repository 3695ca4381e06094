#pragma once

#include "gui/windows/AAngestelltenBefehlWerkzeug.h"

// The staff command "AnBef_GebaeudeStillegen": selects the game view's tool that shuts the clicked building down.
class PAVRIN_API CAngestelltenBefehlGebaeudeStillegen : public AAngestelltenBefehlWerkzeug
{
public:
  CAngestelltenBefehlGebaeudeStillegen(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                       CRadioGruppe * gruppe);
  ~CAngestelltenBefehlGebaeudeStillegen() override;
};
