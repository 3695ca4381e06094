#pragma once

#include "gui/windows/AAngestelltenBefehlWerkzeug.h"

// The staff command "AnBef_GebaeudeAusspionieren": selects the game view's tool that spies on the clicked building.
class PAVRIN_API CAngestelltenBefehlGebaeudeAusspionieren : public AAngestelltenBefehlWerkzeug
{
public:
  CAngestelltenBefehlGebaeudeAusspionieren(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                           CRadioGruppe * gruppe);
  ~CAngestelltenBefehlGebaeudeAusspionieren() override;
};
