/*
 * Sets up the adviser's button for reopening a building; the command name is "StillegenAufheben"
 * while the mode is SAM_GebaeudeStillegenAufheben, so a search for one spelling can miss the
 * other.
 */
#include "gui/windows/CAngestelltenBefehlStillegenAufheben.h"

CAngestelltenBefehlStillegenAufheben::CAngestelltenBefehlStillegenAufheben(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                                                           CRadioGruppe * gruppe)
  : AAngestelltenBefehlWerkzeug(angestellter, rechteck, taste, gruppe, "StillegenAufheben",
                                "%Ingamemenue%angestellte/berater/knopf_inbetrieb.png", mcKostenFuerStillegenAufheben, SAM_GebaeudeStillegenAufheben)
{
}

CAngestelltenBefehlStillegenAufheben::~CAngestelltenBefehlStillegenAufheben() = default;
