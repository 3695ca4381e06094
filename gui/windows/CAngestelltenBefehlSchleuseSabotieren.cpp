/*
 * Binds the command name "SchleuseSabotieren" to its picture, the price constant
 * mcKostenFuerSchleuseSabotieren and the mode SAM_SchleuseSabotieren; these four constructor
 * values are what set it apart from the other tool commands.
 */
#include "gui/windows/CAngestelltenBefehlSchleuseSabotieren.h"

CAngestelltenBefehlSchleuseSabotieren::CAngestelltenBefehlSchleuseSabotieren(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                                                             CRadioGruppe * gruppe)
  : AAngestelltenBefehlWerkzeug(angestellter, rechteck, taste, gruppe, "SchleuseSabotieren",
                                "%Ingamemenue%/angestellte/spion/schalter_schleuse_sabotieren.png", mcKostenFuerSchleuseSabotieren, SAM_SchleuseSabotieren)
{
}

CAngestelltenBefehlSchleuseSabotieren::~CAngestelltenBefehlSchleuseSabotieren() = default;
