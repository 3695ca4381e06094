/*
 * Gives the tool base the picture, the price constant mcKostenFuerSpionVerjagen and the mode
 * SAM_SpionVerjagen; the chasing itself belongs to the game view's mode, not to this button.
 */
#include "gui/windows/CAngestelltenBefehlSpionVerjagen.h"

CAngestelltenBefehlSpionVerjagen::CAngestelltenBefehlSpionVerjagen(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                                                   CRadioGruppe * gruppe)
  : AAngestelltenBefehlWerkzeug(angestellter, rechteck, taste, gruppe, "SpionVerjagen",
                                "%Ingamemenue%/angestellte/spion/schalter_spion_verjagen.png", mcKostenFuerSpionVerjagen, SAM_SpionVerjagen)
{
}

CAngestelltenBefehlSpionVerjagen::~CAngestelltenBefehlSpionVerjagen() = default;
