/*
 * Chooses the land tool for grass by passing only SAM_UntergrundZuGras, the key under which the
 * land tool base finds the list entry for its button.
 */
#include "gui/windows/CAngestelltenBefehlUntergrundZuGrasAendern.h"

CAngestelltenBefehlUntergrundZuGrasAendern::CAngestelltenBefehlUntergrundZuGrasAendern(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                                                                       CRadioGruppe * gruppe)
  : CAngestelltenBefehlLandWerkzeug(angestellter, rechteck, taste, gruppe, SAM_UntergrundZuGras)
{
}

CAngestelltenBefehlUntergrundZuGrasAendern::~CAngestelltenBefehlUntergrundZuGrasAendern() = default;
