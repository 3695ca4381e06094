#pragma once

#include "gui/windows/AAngestelltenBefehlWerkzeug.h"
#include "foundation/KUntergrund.h"

// The staff command "AnBef_UntergrundZuFelsAendern": selects the game view's tool that
// turns the dragged area into rock (editor).
class PAVRIN_API CAngestelltenBefehlUntergrundZuFelsAendern : public AAngestelltenBefehlWerkzeug, public KUntergrund
{
public:
  CAngestelltenBefehlUntergrundZuFelsAendern(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                             CRadioGruppe * gruppe);
  ~CAngestelltenBefehlUntergrundZuFelsAendern() override;
};
