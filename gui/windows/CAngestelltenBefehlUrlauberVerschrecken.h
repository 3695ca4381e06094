#pragma once

#include "gui/windows/AAngestelltenBefehlWerkzeug.h"

// The staff command "AnBef_UrlauberVerschrecken": selects the game view's tool that
// scares the guests at the clicked building.
class PAVRIN_API CAngestelltenBefehlUrlauberVerschrecken : public AAngestelltenBefehlWerkzeug
{
public:
  CAngestelltenBefehlUrlauberVerschrecken(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                          CRadioGruppe * gruppe);
  ~CAngestelltenBefehlUrlauberVerschrecken() override;
};
