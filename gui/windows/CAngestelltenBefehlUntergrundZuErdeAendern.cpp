/*
 * Chooses the land tool for earth by passing only SAM_UntergrundZuErde; the button's looks come
 * from the land tool list, so the mode needs an entry there.
 */
#include "gui/windows/CAngestelltenBefehlUntergrundZuErdeAendern.h"

CAngestelltenBefehlUntergrundZuErdeAendern::CAngestelltenBefehlUntergrundZuErdeAendern(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                                                                       CRadioGruppe * gruppe)
  : CAngestelltenBefehlLandWerkzeug(angestellter, rechteck, taste, gruppe, SAM_UntergrundZuErde)
{
}

CAngestelltenBefehlUntergrundZuErdeAendern::~CAngestelltenBefehlUntergrundZuErdeAendern() = default;
