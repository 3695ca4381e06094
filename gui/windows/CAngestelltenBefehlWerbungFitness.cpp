/*
 * Sets up the adviser's button for fitness advertising; the price comes from
 * mcKostenFuerWerbungFitness, and the mode SAM_WerbungFitness tells the game view which kind of
 * advertising is meant.
 */
#include "gui/windows/CAngestelltenBefehlWerbungFitness.h"

CAngestelltenBefehlWerbungFitness::CAngestelltenBefehlWerbungFitness(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                                                     CRadioGruppe * gruppe)
  : AAngestelltenBefehlWerkzeug(angestellter, rechteck, taste, gruppe, "WerbungFitness",
                                "%Ingamemenue%angestellte/berater/knopf_werbung_fitness.png", mcKostenFuerWerbungFitness, SAM_WerbungFitness)
{
}

CAngestelltenBefehlWerbungFitness::~CAngestelltenBefehlWerbungFitness() = default;
