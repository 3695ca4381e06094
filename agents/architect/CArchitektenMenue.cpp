/*
 * Builds the three-tab menu by handing the base class one button name per tab and then the three
 * page types, and gives typed access to the pages. The order of the page types decides the slot a
 * page lands in, so it must match the three getters.
 */
#include "agents/architect/CArchitektenMenue.h"

#include "agents/architect/CArchitektenMenueGebaeudeAuslastung.h"
#include "agents/architect/CArchitektenMenueGebaeudeListe.h"
#include "agents/architect/CArchitektenMenueGebaeudeUebersicht.h"

CArchitektenMenue::CArchitektenMenue()
  : AMenueMit3UnterMenues("%Ingamemenue%agenten/architekt/", "knopf_menue_anzahl", "knopf_menue_auslastung",
                          "knopf_menue_bauarbeiter")
{
  erstelleSeiten<CArchitektenMenueGebaeudeUebersicht, CArchitektenMenueGebaeudeAuslastung,
                 CArchitektenMenueGebaeudeListe>();
}

CArchitektenMenue::~CArchitektenMenue() = default;

CArchitektenMenueGebaeudeUebersicht * CArchitektenMenue::getSeiteUebersicht() const
{
  // The base class holds its pages under a general type; the cast gives null if the slot holds
  // another type or nothing.
  return dynamic_cast<CArchitektenMenueGebaeudeUebersicht *>(mpUnterMenue1);
}
CArchitektenMenueGebaeudeAuslastung * CArchitektenMenue::getSeiteAuslastung() const
{
  return dynamic_cast<CArchitektenMenueGebaeudeAuslastung *>(mpUnterMenue2);
}
CArchitektenMenueGebaeudeListe * CArchitektenMenue::getSeiteListe() const
{
  return dynamic_cast<CArchitektenMenueGebaeudeListe *>(mpUnterMenue3);
}
