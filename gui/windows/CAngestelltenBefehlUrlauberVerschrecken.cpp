/*
 * Passes the tool base the spy picture, the price constant mcKostenFuerUrlauberVerschrecken and
 * the mode SAM_UrlauberVerschrecken; the button only selects the tool, and the effect on guests
 * comes from the game view.
 */
#include "gui/windows/CAngestelltenBefehlUrlauberVerschrecken.h"

CAngestelltenBefehlUrlauberVerschrecken::CAngestelltenBefehlUrlauberVerschrecken(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                                                                 CRadioGruppe * gruppe)
  : AAngestelltenBefehlWerkzeug(angestellter, rechteck, taste, gruppe, "UrlauberVerschrecken",
                                "%Ingamemenue%angestellte/spion/schalter_urlaubsschreck.png", mcKostenFuerUrlauberVerschrecken, SAM_UrlauberVerschrecken)
{
}

CAngestelltenBefehlUrlauberVerschrecken::~CAngestelltenBefehlUrlauberVerschrecken() = default;
