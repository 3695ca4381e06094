#include "gui/windows/CAngestelltenBefehlUntergrundZuErdeAendern.h"

CAngestelltenBefehlUntergrundZuErdeAendern::CAngestelltenBefehlUntergrundZuErdeAendern(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                                                                       CRadioGruppe * gruppe)
  : AAngestelltenBefehlWerkzeug(angestellter, rechteck, taste, gruppe, "UntergrundZuErdeAendern",
                                "%Ingamemenue%angestellte/bauarbeiter/knopf_untergrunderde.png", mcPreisAenderungZuErde, SAM_UntergrundZuErde)
{
}

CAngestelltenBefehlUntergrundZuErdeAendern::~CAngestelltenBefehlUntergrundZuErdeAendern() = default;
