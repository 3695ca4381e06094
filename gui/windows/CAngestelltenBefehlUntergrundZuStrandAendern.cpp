/*
 * Chooses the land tool for beach by passing only SAM_UntergrundZuStrand; to change how the button
 * looks, edit the land tool list entry and not this class.
 */
#include "gui/windows/CAngestelltenBefehlUntergrundZuStrandAendern.h"

CAngestelltenBefehlUntergrundZuStrandAendern::CAngestelltenBefehlUntergrundZuStrandAendern(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                                                                           CRadioGruppe * gruppe)
  : CAngestelltenBefehlLandWerkzeug(angestellter, rechteck, taste, gruppe, SAM_UntergrundZuStrand)
{
}

CAngestelltenBefehlUntergrundZuStrandAendern::~CAngestelltenBefehlUntergrundZuStrandAendern() = default;
