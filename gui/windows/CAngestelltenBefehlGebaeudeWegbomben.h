#pragma once

#include "gui/windows/AAngestelltenBefehlWerkzeug.h"

// The staff command "AnBef_GebaeudeWegbomben": selects the game view's tool that
// sabotages a building; the switch stays hidden, so the cell looks empty.
class PAVRIN_API CAngestelltenBefehlGebaeudeWegbomben : public AAngestelltenBefehlWerkzeug
{
public:
  CAngestelltenBefehlGebaeudeWegbomben(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                       CRadioGruppe * gruppe);
  ~CAngestelltenBefehlGebaeudeWegbomben() override;
};
