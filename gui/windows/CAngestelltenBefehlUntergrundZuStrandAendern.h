#pragma once

#include "gui/windows/AAngestelltenBefehlWerkzeug.h"
#include "foundation/KUntergrund.h"

// The staff command "AnBef_UntergrundZuStrandAendern": selects the game view's tool that
// turns the dragged area into beach.
class PAVRIN_API CAngestelltenBefehlUntergrundZuStrandAendern : public AAngestelltenBefehlWerkzeug, public KUntergrund
{
public:
  CAngestelltenBefehlUntergrundZuStrandAendern(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                               CRadioGruppe * gruppe);
  ~CAngestelltenBefehlUntergrundZuStrandAendern() override;
};
