#pragma once

#include "foundation/KUntergrund.h"
#include "gui/windows/CAngestelltenBefehlLandWerkzeug.h"

// The staff command "AnBef_UntergrundZuStrandAendern": selects the game view's tool that
// turns the dragged area into beach.
class PAVRIN_API CAngestelltenBefehlUntergrundZuStrandAendern : public CAngestelltenBefehlLandWerkzeug, public KUntergrund
{
public:
  CAngestelltenBefehlUntergrundZuStrandAendern(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                               CRadioGruppe * gruppe);
  ~CAngestelltenBefehlUntergrundZuStrandAendern() override;
};
