/*
 * Passes std::nullopt instead of a price to the base class. The name says "KartenStrassen" but the
 * mode SAM_KartenStrasseBauen has the singular, so neither can be derived from the other.
 */
#include "gui/windows/CAngestelltenBefehlKartenStrassenBauen.h"

CAngestelltenBefehlKartenStrassenBauen::CAngestelltenBefehlKartenStrassenBauen(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                                                               CRadioGruppe * gruppe)
  : AAngestelltenBefehlWerkzeug(angestellter, rechteck, taste, gruppe, "KartenStrassenBauen",
                                "grafik/angestellte/kartenstrassenbauen.png", std::nullopt, SAM_KartenStrasseBauen)
{
}

CAngestelltenBefehlKartenStrassenBauen::~CAngestelltenBefehlKartenStrassenBauen() = default;
