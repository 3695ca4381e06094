#include "agents/manager/CManagerMenue.h"

#include "agents/manager/CManagerMenueGewinneUndVerluste.h"
#include "agents/manager/CManagerMenueSpruch.h"
#include "agents/manager/CManagerMenueBilanz.h"
#include "foundation/CDateiName.h"
#include "foundation/CViewRechteck.h"

const std::string CManagerMenue::msSchalterGrafikName1Aus = "%Ingamemenue%agenten/manager/knopf_menue_bilanz.png";
const std::string CManagerMenue::msSchalterGrafikName1An = "%Ingamemenue%agenten/manager/knopf_menue_bilanz_an.png";
const std::string CManagerMenue::msSchalterGrafikName2Aus = "%Ingamemenue%agenten/manager/knopf_menue_gv.png";
const std::string CManagerMenue::msSchalterGrafikName2An = "%Ingamemenue%agenten/manager/knopf_menue_gv_an.png";
const std::string CManagerMenue::msSchalterGrafikName3Aus = "%Ingamemenue%agenten/manager/knopf_menue_berater.png";
const std::string CManagerMenue::msSchalterGrafikName3An = "%Ingamemenue%agenten/manager/knopf_menue_berater_an.png";

CManagerMenue::CManagerMenue()
  : AMenueMit3UnterMenues(CDateiName(msSchalterGrafikName1Aus), CDateiName(msSchalterGrafikName1An),
                          CDateiName(msSchalterGrafikName2Aus), CDateiName(msSchalterGrafikName2An),
                          CDateiName(msSchalterGrafikName3Aus), CDateiName(msSchalterGrafikName3An))
{
  auto * bilanz = new CManagerMenueBilanz(platziere("UnterMenue"));
  mpUnterMenue1 = bilanz;
  fuegeZu(bilanz);
  auto * gewinne = new CManagerMenueGewinneUndVerluste(platziere("UnterMenue"));
  mpUnterMenue2 = gewinne;
  fuegeZu(gewinne);
  gewinne->setSichtbar(false);
  auto * spruch = new CManagerMenueSpruch(platziere("UnterMenue"));
  mpUnterMenue3 = spruch;
  fuegeZu(spruch);
  spruch->setSichtbar(false);
}

CManagerMenue::~CManagerMenue() = default;

CManagerMenueBilanz * CManagerMenue::getSeiteBilanz() const
{
  return dynamic_cast<CManagerMenueBilanz *>(mpUnterMenue1);
}
CManagerMenueGewinneUndVerluste * CManagerMenue::getSeiteGewinneUndVerluste() const
{
  return dynamic_cast<CManagerMenueGewinneUndVerluste *>(mpUnterMenue2);
}
CManagerMenueSpruch * CManagerMenue::getSeiteSpruch() const
{
  return dynamic_cast<CManagerMenueSpruch *>(mpUnterMenue3);
}
