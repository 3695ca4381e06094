#pragma once

#include "gui/windows/AAngestelltenBefehlWerkzeug.h"
#include "foundation/KUntergrund.h"

// The staff command "AnBef_UntergrundZuErdeAendern": selects the game view's tool that
// turns the dragged area into earth.
class PAVRIN_API CAngestelltenBefehlUntergrundZuErdeAendern : public AAngestelltenBefehlWerkzeug, public KUntergrund
{
public:
  CAngestelltenBefehlUntergrundZuErdeAendern(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                             CRadioGruppe * gruppe);
  ~CAngestelltenBefehlUntergrundZuErdeAendern() override;
};
