#pragma once

#include "gui/windows/AAngestelltenBefehlWerkzeug.h"

// The staff command "AnBef_SchleuseSabotieren": selects the game view's tool that sabotages the clicked lock.
class PAVRIN_API CAngestelltenBefehlSchleuseSabotieren : public AAngestelltenBefehlWerkzeug
{
public:
  CAngestelltenBefehlSchleuseSabotieren(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                        CRadioGruppe * gruppe);
  ~CAngestelltenBefehlSchleuseSabotieren() override;
};
