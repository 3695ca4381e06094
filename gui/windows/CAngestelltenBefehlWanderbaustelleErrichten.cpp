/*
 * Sets up the spy's button for a moving construction site with the mode
 * SAM_WanderbaustelleErrichten; it passes std::nullopt as the price, so unlike its neighbours
 * among the spy commands it names no cost constant.
 */
#include "gui/windows/CAngestelltenBefehlWanderbaustelleErrichten.h"

CAngestelltenBefehlWanderbaustelleErrichten::CAngestelltenBefehlWanderbaustelleErrichten(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                                                                         CRadioGruppe * gruppe)
  : AAngestelltenBefehlWerkzeug(angestellter, rechteck, taste, gruppe, "WanderbaustelleErrichten",
                                "%Ingamemenue%angestellte/spion/schalter_wanderbaustelle.png", std::nullopt, SAM_WanderbaustelleErrichten)
{
}

CAngestelltenBefehlWanderbaustelleErrichten::~CAngestelltenBefehlWanderbaustelleErrichten() = default;
