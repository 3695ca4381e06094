#pragma once

#include "foundation/KUntergrund.h"
#include "gui/windows/CAngestelltenBefehlLandWerkzeug.h"

// The staff command "AnBef_UntergrundZuTopStrandAendern": selects the game view's tool that
// turns the dragged area into top beach (editor).
class PAVRIN_API CAngestelltenBefehlUntergrundZuTopStrandAendern : public CAngestelltenBefehlLandWerkzeug, public KUntergrund
{
public:
  CAngestelltenBefehlUntergrundZuTopStrandAendern(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                                  CRadioGruppe * gruppe);
  ~CAngestelltenBefehlUntergrundZuTopStrandAendern() override;
};
