#pragma once

#include "foundation/KUntergrund.h"
#include "gui/windows/CAngestelltenBefehlLandWerkzeug.h"

// The staff command "AnBef_UntergrundZuGrasAendern": selects the game view's tool that
// turns the dragged area into grass.
class PAVRIN_API CAngestelltenBefehlUntergrundZuGrasAendern : public CAngestelltenBefehlLandWerkzeug, public KUntergrund
{
public:
  CAngestelltenBefehlUntergrundZuGrasAendern(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                             CRadioGruppe * gruppe);
  ~CAngestelltenBefehlUntergrundZuGrasAendern() override;
};
