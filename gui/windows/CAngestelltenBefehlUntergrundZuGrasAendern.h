#pragma once

#include "gui/windows/AAngestelltenBefehlWerkzeug.h"
#include "foundation/KUntergrund.h"

// The staff command "AnBef_UntergrundZuGrasAendern": selects the game view's tool that
// turns the dragged area into grass.
class PAVRIN_API CAngestelltenBefehlUntergrundZuGrasAendern : public AAngestelltenBefehlWerkzeug, public KUntergrund
{
public:
  CAngestelltenBefehlUntergrundZuGrasAendern(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                             CRadioGruppe * gruppe);
  ~CAngestelltenBefehlUntergrundZuGrasAendern() override;
};
