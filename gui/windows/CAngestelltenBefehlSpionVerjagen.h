#pragma once

#include "gui/windows/AAngestelltenBefehlWerkzeug.h"

// The staff command "AnBef_SpionVerjagen": selects the game view's tool that chases the clicked spy away.
class PAVRIN_API CAngestelltenBefehlSpionVerjagen : public AAngestelltenBefehlWerkzeug
{
public:
  CAngestelltenBefehlSpionVerjagen(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                   CRadioGruppe * gruppe);
  ~CAngestelltenBefehlSpionVerjagen() override;
};
