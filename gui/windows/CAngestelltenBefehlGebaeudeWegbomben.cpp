/*
 * Sets up a tool with std::nullopt in place of a price, and its mode SAM_Sabotieren does not
 * follow the command's name.
 */
#include "gui/windows/CAngestelltenBefehlGebaeudeWegbomben.h"

#include "gui/framework/controls/CRadioSchalter.h"

CAngestelltenBefehlGebaeudeWegbomben::CAngestelltenBefehlGebaeudeWegbomben(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                                                           CRadioGruppe * gruppe)
  : AAngestelltenBefehlWerkzeug(angestellter, rechteck, taste, gruppe, "GebaeudeWegbomben",
                                "grafik/angestellte/gebaeude_wegbomben.png", std::nullopt, SAM_Sabotieren)
{
  // The base constructor has already made the switch, so it can be hidden here.
  getRadioSchalter()->setSichtbar(false);
}

CAngestelltenBefehlGebaeudeWegbomben::~CAngestelltenBefehlGebaeudeWegbomben() = default;
