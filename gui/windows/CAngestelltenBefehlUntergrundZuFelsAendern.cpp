/*
 * Chooses the land tool for rock by passing only SAM_UntergrundZuFels; name, picture and price are
 * not given here, because the list entry for the mode supplies the button.
 */
#include "gui/windows/CAngestelltenBefehlUntergrundZuFelsAendern.h"

CAngestelltenBefehlUntergrundZuFelsAendern::CAngestelltenBefehlUntergrundZuFelsAendern(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                                                                       CRadioGruppe * gruppe)
  : CAngestelltenBefehlLandWerkzeug(angestellter, rechteck, taste, gruppe, SAM_UntergrundZuFels)
{
}

CAngestelltenBefehlUntergrundZuFelsAendern::~CAngestelltenBefehlUntergrundZuFelsAendern() = default;
