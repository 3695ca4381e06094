#pragma once

#include "gui/windows/AAngestelltenBefehlWerkzeug.h"
#include "foundation/KUntergrund.h"

// The staff command "AnBef_BaumEntfernen": selects the game view's tool that fells the trees on the dragged area.
class PAVRIN_API CAngestelltenBefehlBaumEntfernen : public AAngestelltenBefehlWerkzeug, public KUntergrund
{
public:
  CAngestelltenBefehlBaumEntfernen(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                   CRadioGruppe * gruppe);
  ~CAngestelltenBefehlBaumEntfernen() override;
};
