#include "agents/architect/CArchitektenMenue.h"

#include "agents/architect/CArchitektenMenueGebaeudeAuslastung.h"
#include "agents/architect/CArchitektenMenueGebaeudeListe.h"
#include "agents/architect/CArchitektenMenueGebaeudeUebersicht.h"
#include "foundation/CDateiName.h"
#include "foundation/CViewRechteck.h"

const std::string CArchitektenMenue::msSchalterGrafikName1Aus = "%Ingamemenue%agenten/architekt/knopf_menue_anzahl.png";
const std::string CArchitektenMenue::msSchalterGrafikName1An =
  "%Ingamemenue%agenten/architekt/knopf_menue_anzahl_an.png";
const std::string CArchitektenMenue::msSchalterGrafikName2Aus =
  "%Ingamemenue%agenten/architekt/knopf_menue_auslastung.png";
const std::string CArchitektenMenue::msSchalterGrafikName2An =
  "%Ingamemenue%agenten/architekt/knopf_menue_auslastung_an.png";
const std::string CArchitektenMenue::msSchalterGrafikName3Aus =
  "%Ingamemenue%agenten/architekt/knopf_menue_bauarbeiter.png";
const std::string CArchitektenMenue::msSchalterGrafikName3An =
  "%Ingamemenue%agenten/architekt/knopf_menue_bauarbeiter_an.png";

CArchitektenMenue::CArchitektenMenue()
  : AMenueMit3UnterMenues(CDateiName(msSchalterGrafikName1Aus), CDateiName(msSchalterGrafikName1An),
                          CDateiName(msSchalterGrafikName2Aus), CDateiName(msSchalterGrafikName2An),
                          CDateiName(msSchalterGrafikName3Aus), CDateiName(msSchalterGrafikName3An))
{
  auto * uebersicht = new CArchitektenMenueGebaeudeUebersicht(platziere("UnterMenue"));
  mpUnterMenue1 = uebersicht;
  fuegeZu(uebersicht);
  auto * auslastung = new CArchitektenMenueGebaeudeAuslastung(platziere("UnterMenue"));
  mpUnterMenue2 = auslastung;
  fuegeZu(auslastung);
  auslastung->setSichtbar(false);
  auto * liste = new CArchitektenMenueGebaeudeListe(platziere("UnterMenue"));
  mpUnterMenue3 = liste;
  fuegeZu(liste);
  liste->setSichtbar(false);
}

CArchitektenMenue::~CArchitektenMenue() = default;

CArchitektenMenueGebaeudeUebersicht * CArchitektenMenue::getSeiteUebersicht() const
{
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
