/*
 * Describes the shutdown tool to its base class by name, picture, the price mcKostenFuerStillegen
 * and the mode SAM_GebaeudeStillegen; what a press does is decided in AAngestelltenBefehlWerkzeug,
 * not here.
 */
#include "gui/windows/CAngestelltenBefehlGebaeudeStillegen.h"

CAngestelltenBefehlGebaeudeStillegen::CAngestelltenBefehlGebaeudeStillegen(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                                                           CRadioGruppe * gruppe)
  : AAngestelltenBefehlWerkzeug(angestellter, rechteck, taste, gruppe, "GebaeudeStillegen",
                                "%Ingamemenue%angestellte/berater/knopf_stilllegen.png", mcKostenFuerStillegen, SAM_GebaeudeStillegen)
{
}

CAngestelltenBefehlGebaeudeStillegen::~CAngestelltenBefehlGebaeudeStillegen() = default;
