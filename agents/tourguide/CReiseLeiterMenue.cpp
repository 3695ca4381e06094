#include "agents/tourguide/CReiseLeiterMenue.h"

#include "agents/tourguide/CReiseleiterMenueUrlauberUebersicht.h"
#include "agents/tourguide/CReiseleiterMenueUrlauberZahlen.h"
#include "agents/tourguide/CReiseleiterMenueUrlauberZufriedenheit.h"
#include "foundation/CDateiName.h"
#include "foundation/CViewRechteck.h"

const std::string CReiseLeiterMenue::msSchalterGrafikName1Aus =
  "%Ingamemenue%agenten/reiseleiter/knopf_menue_urlauber.png";
const std::string CReiseLeiterMenue::msSchalterGrafikName1An =
  "%Ingamemenue%agenten/reiseleiter/knopf_menue_urlauber_an.png";
const std::string CReiseLeiterMenue::msSchalterGrafikName2Aus =
  "%Ingamemenue%agenten/reiseleiter/knopf_menue_zufriedenheit.png";
const std::string CReiseLeiterMenue::msSchalterGrafikName2An =
  "%Ingamemenue%agenten/reiseleiter/knopf_menue_zufriedenheit_an.png";
const std::string CReiseLeiterMenue::msSchalterGrafikName3Aus =
  "%Ingamemenue%agenten/reiseleiter/knopf_menue_animateur.png";
const std::string CReiseLeiterMenue::msSchalterGrafikName3An =
  "%Ingamemenue%agenten/reiseleiter/knopf_menue_animateur_an.png";

CReiseLeiterMenue::CReiseLeiterMenue()
  : AMenueMit3UnterMenues(CDateiName(msSchalterGrafikName1Aus), CDateiName(msSchalterGrafikName1An),
                          CDateiName(msSchalterGrafikName2Aus), CDateiName(msSchalterGrafikName2An),
                          CDateiName(msSchalterGrafikName3Aus), CDateiName(msSchalterGrafikName3An))
{
  auto * zahlen = new CReiseleiterMenueUrlauberZahlen(platziere("UnterMenue"));
  mpUnterMenue1 = zahlen;
  fuegeZu(zahlen);
  auto * zufriedenheit = new CReiseleiterMenueUrlauberZufriedenheit(platziere("UnterMenue"));
  mpUnterMenue2 = zufriedenheit;
  fuegeZu(zufriedenheit);
  zufriedenheit->setSichtbar(false);
  auto * uebersicht = new CReiseleiterMenueUrlauberUebersicht(platziere("UnterMenue"));
  mpUnterMenue3 = uebersicht;
  fuegeZu(uebersicht);
  uebersicht->setSichtbar(false);
}

CReiseLeiterMenue::~CReiseLeiterMenue() = default;

CReiseleiterMenueUrlauberZahlen * CReiseLeiterMenue::getSeiteZahlen() const
{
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
