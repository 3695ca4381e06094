#include "agents/staff/CAngestelltenUebersichtMenue.h"

#include "agents/staff/CAngestelltenUebersichtMenueAktionen.h"
#include "agents/staff/CAngestelltenUebersichtMenueEinstellen.h"
#include "agents/staff/CAngestelltenUebersichtMenueKonkurrenz.h"
#include "foundation/CDateiName.h"
#include "foundation/CViewRechteck.h"

const std::string CAngestelltenUebersichtMenue::msSchalterGrafikName1Aus =
  "%Ingamemenue%angestellte/uebersicht/knopf_reiter_einstellen.png";
const std::string CAngestelltenUebersichtMenue::msSchalterGrafikName1An =
  "%Ingamemenue%angestellte/uebersicht/knopf_reiter_einstellen_an.png";
const std::string CAngestelltenUebersichtMenue::msSchalterGrafikName2Aus =
  "%Ingamemenue%angestellte/uebersicht/knopf_reiter_auslastung.png";
const std::string CAngestelltenUebersichtMenue::msSchalterGrafikName2An =
  "%Ingamemenue%angestellte/uebersicht/knopf_reiter_auslastung_an.png";
const std::string CAngestelltenUebersichtMenue::msSchalterGrafikName3Aus =
  "%Ingamemenue%angestellte/uebersicht/knopf_reiter_konkurrenz.png";
const std::string CAngestelltenUebersichtMenue::msSchalterGrafikName3An =
  "%Ingamemenue%angestellte/uebersicht/knopf_reiter_konkurrenz_an.png";

CAngestelltenUebersichtMenue::CAngestelltenUebersichtMenue()
  : AMenueMit3UnterMenues(CDateiName(msSchalterGrafikName1Aus), CDateiName(msSchalterGrafikName1An),
                          CDateiName(msSchalterGrafikName2Aus), CDateiName(msSchalterGrafikName2An),
                          CDateiName(msSchalterGrafikName3Aus), CDateiName(msSchalterGrafikName3An))
{
  // All three pages cover the same rectangle of the menu.
  const CViewRechteck seite = platziere("UnterMenue");
  auto * einstellen = new CAngestelltenUebersichtMenueEinstellen(seite);
  mpUnterMenue1 = einstellen;
  fuegeZu(einstellen);
  auto * aktionen = new CAngestelltenUebersichtMenueAktionen(seite);
  mpUnterMenue2 = aktionen;
  fuegeZu(aktionen);
  aktionen->setSichtbar(false);
  auto * konkurrenz = new CAngestelltenUebersichtMenueKonkurrenz(seite);
  mpUnterMenue3 = konkurrenz;
  fuegeZu(konkurrenz);
  konkurrenz->setSichtbar(false);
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
