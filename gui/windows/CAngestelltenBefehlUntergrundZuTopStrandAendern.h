#pragma once

#include "gui/windows/AAngestelltenBefehlWerkzeug.h"
#include "foundation/KUntergrund.h"

// The staff command "AnBef_UntergrundZuTopStrandAendern": selects the game view's tool that
// turns the dragged area into top beach (editor).
class PAVRIN_API CAngestelltenBefehlUntergrundZuTopStrandAendern : public AAngestelltenBefehlWerkzeug, public KUntergrund
{
public:
  CAngestelltenBefehlUntergrundZuTopStrandAendern(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                                  CRadioGruppe * gruppe);
  ~CAngestelltenBefehlUntergrundZuTopStrandAendern() override;
};
