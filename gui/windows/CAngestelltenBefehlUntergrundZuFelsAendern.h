#pragma once

#include "foundation/KUntergrund.h"
#include "gui/windows/CAngestelltenBefehlLandWerkzeug.h"

// The staff command "AnBef_UntergrundZuFelsAendern": selects the game view's tool that
// turns the dragged area into rock (editor).
class PAVRIN_API CAngestelltenBefehlUntergrundZuFelsAendern : public CAngestelltenBefehlLandWerkzeug, public KUntergrund
{
public:
  CAngestelltenBefehlUntergrundZuFelsAendern(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                             CRadioGruppe * gruppe);
  ~CAngestelltenBefehlUntergrundZuFelsAendern() override;
};
