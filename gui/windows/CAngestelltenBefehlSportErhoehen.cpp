/*
 * Configures the tool base for raising the wish for sport; it differs from the fun command in
 * name, picture and mode, but uses the same price constant mcKostenFuerBeduerfnisHeben.
 */
#include "gui/windows/CAngestelltenBefehlSportErhoehen.h"

CAngestelltenBefehlSportErhoehen::CAngestelltenBefehlSportErhoehen(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                                                   CRadioGruppe * gruppe)
  : AAngestelltenBefehlWerkzeug(angestellter, rechteck, taste, gruppe, "SportErhoehen",
                                "%Ingamemenue%angestellte/animateur/knopf_beduerfnis_erhoehung_sport.png", mcKostenFuerBeduerfnisHeben, SAM_SportErhoehen)
{
}

CAngestelltenBefehlSportErhoehen::~CAngestelltenBefehlSportErhoehen() = default;
