/*
 * Sets up the lock-building button with a builder's picture and the mode SAM_SchleuseBauen; its
 * price is a real 0, which differs from the std::nullopt that other commands pass.
 */
#include "gui/windows/CAngestelltenBefehlSchleuseBauen.h"

CAngestelltenBefehlSchleuseBauen::CAngestelltenBefehlSchleuseBauen(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                                                   CRadioGruppe * gruppe)
  : AAngestelltenBefehlWerkzeug(angestellter, rechteck, taste, gruppe, "SchleuseBauen",
                                "%Ingamemenue%angestellte/bauarbeiter/knopf_schleusebauen.png", 0, SAM_SchleuseBauen)
{
}

CAngestelltenBefehlSchleuseBauen::~CAngestelltenBefehlSchleuseBauen() = default;
