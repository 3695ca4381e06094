#pragma once

#include "foundation/KUntergrund.h"
#include "gui/windows/CAngestelltenBefehlLandWerkzeug.h"

// The staff command "AnBef_BaumEntfernen": selects the game view's tool that fells the trees on the dragged area.
class PAVRIN_API CAngestelltenBefehlBaumEntfernen : public CAngestelltenBefehlLandWerkzeug, public KUntergrund
{
public:
  CAngestelltenBefehlBaumEntfernen(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                   CRadioGruppe * gruppe);
  ~CAngestelltenBefehlBaumEntfernen() override;
};
