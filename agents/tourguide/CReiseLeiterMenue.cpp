/*
 * Creates the three pages of the menu and hands each one back under its own type. The order of the
 * page types in the constructor decides which base pointer holds which page, and the getters
 * depend on that order, so both have to be changed together.
 */
#include "agents/tourguide/CReiseLeiterMenue.h"

#include "agents/tourguide/CReiseleiterMenueUrlauberUebersicht.h"
#include "agents/tourguide/CReiseleiterMenueUrlauberZahlen.h"
#include "agents/tourguide/CReiseleiterMenueUrlauberZufriedenheit.h"

CReiseLeiterMenue::CReiseLeiterMenue()
  : AMenueMit3UnterMenues("%Ingamemenue%agenten/reiseleiter/", "knopf_menue_urlauber", "knopf_menue_zufriedenheit",
                          "knopf_menue_animateur")
{
  // The third tab lists the guests although its pictures carry the entertainer's name.
  erstelleSeiten<CReiseleiterMenueUrlauberZahlen, CReiseleiterMenueUrlauberZufriedenheit,
                 CReiseleiterMenueUrlauberUebersicht>();
}

CReiseLeiterMenue::~CReiseLeiterMenue() = default;

CReiseleiterMenueUrlauberZahlen * CReiseLeiterMenue::getSeiteZahlen() const
{
  // The cast is checked at run time, so a slot that holds a different page type gives null instead
  // of a wrong pointer.
  return dynamic_cast<CReiseleiterMenueUrlauberZahlen *>(mpUnterMenue1);
}
CReiseleiterMenueUrlauberZufriedenheit * CReiseLeiterMenue::getSeiteZufriedenheit() const
{
  return dynamic_cast<CReiseleiterMenueUrlauberZufriedenheit *>(mpUnterMenue2);
}
CReiseleiterMenueUrlauberUebersicht * CReiseLeiterMenue::getSeiteUebersicht() const
{
  return dynamic_cast<CReiseleiterMenueUrlauberUebersicht *>(mpUnterMenue3);
}
