/*
 * Builds the three-tab staff window by handing the base class a picture folder and three tab
 * pictures, then letting it create one page type per tab. The getters cast the base's page slots
 * back to their concrete types.
 */
#include "agents/staff/CAngestelltenUebersichtMenue.h"

#include "agents/staff/CAngestelltenUebersichtMenueAktionen.h"
#include "agents/staff/CAngestelltenUebersichtMenueEinstellen.h"
#include "agents/staff/CAngestelltenUebersichtMenueKonkurrenz.h"

CAngestelltenUebersichtMenue::CAngestelltenUebersichtMenue()
  : AMenueMit3UnterMenues("%Ingamemenue%angestellte/uebersicht/", "knopf_reiter_einstellen", "knopf_reiter_auslastung",
                          "knopf_reiter_konkurrenz")
{
  // The order must match the tab pictures above and the slots the getters read; a swapped page
  // makes its getter's dynamic_cast return null.
  erstelleSeiten<CAngestelltenUebersichtMenueEinstellen, CAngestelltenUebersichtMenueAktionen,
                 CAngestelltenUebersichtMenueKonkurrenz>();
}

CAngestelltenUebersichtMenue::~CAngestelltenUebersichtMenue() = default;

CAngestelltenUebersichtMenueEinstellen * CAngestelltenUebersichtMenue::getSeiteEinstellen() const
{
  return dynamic_cast<CAngestelltenUebersichtMenueEinstellen *>(mpUnterMenue1);
}
CAngestelltenUebersichtMenueAktionen * CAngestelltenUebersichtMenue::getSeiteAktionen() const
{
  return dynamic_cast<CAngestelltenUebersichtMenueAktionen *>(mpUnterMenue2);
}
CAngestelltenUebersichtMenueKonkurrenz * CAngestelltenUebersichtMenue::getSeiteKonkurrenz() const
{
  return dynamic_cast<CAngestelltenUebersichtMenueKonkurrenz *>(mpUnterMenue3);
}
