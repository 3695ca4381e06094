/*
 * Makes the statistics overview a concrete class: its constructor builds the texts and icons as
 * soon as the base is complete, and its picture path is fixed.
 */
#include "gui/windows/CAngestelltenStatistikUebersichtBefehl.h"

CAngestelltenStatistikUebersichtBefehl::CAngestelltenStatistikUebersichtBefehl(const CViewRechteck & rechteck,
                                                                               CAngestellter * angestellter)
  : CAngestelltenStatistikUebersicht(rechteck, angestellter)
{
  erstelleAnzeigen();
}

CAngestelltenStatistikUebersichtBefehl::~CAngestelltenStatistikUebersichtBefehl() = default;

std::string CAngestelltenStatistikUebersichtBefehl::getGrafikPfad() const { return "%Ingamemenue%agenten/architekt/"; }
