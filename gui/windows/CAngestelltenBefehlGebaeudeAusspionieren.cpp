/*
 * The constructor does no more than pass on the picture, the price and the mode
 * SAM_GebaeudeAusspionieren; creating the switch and reacting to a press are left to
 * AAngestelltenBefehlWerkzeug.
 */
#include "gui/windows/CAngestelltenBefehlGebaeudeAusspionieren.h"

CAngestelltenBefehlGebaeudeAusspionieren::CAngestelltenBefehlGebaeudeAusspionieren(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                                                                   CRadioGruppe * gruppe)
  : AAngestelltenBefehlWerkzeug(angestellter, rechteck, taste, gruppe, "GebaeudeAusspionieren",
                                "%Ingamemenue%angestellte/spion/schalter_spionieren.png", mcKostenFuerGebaeudeAusspionieren, SAM_GebaeudeAusspionieren)
{
}

CAngestelltenBefehlGebaeudeAusspionieren::~CAngestelltenBefehlGebaeudeAusspionieren() = default;
