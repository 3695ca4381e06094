#pragma once

#include "foundation/KUntergrund.h"
#include "gui/windows/CAngestelltenBefehlLandWerkzeug.h"

// The staff command "AnBef_UntergrundZuErdeAendern": selects the game view's tool that
// turns the dragged area into earth.
class PAVRIN_API CAngestelltenBefehlUntergrundZuErdeAendern : public CAngestelltenBefehlLandWerkzeug, public KUntergrund
{
public:
  CAngestelltenBefehlUntergrundZuErdeAendern(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                             CRadioGruppe * gruppe);
  ~CAngestelltenBefehlUntergrundZuErdeAendern() override;
};
