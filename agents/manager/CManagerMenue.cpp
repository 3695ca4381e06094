/*
 * Assembles the manager's menu from three pages, handing the base class one button name per page,
 * and gives callers typed access to each page by casting the base's matching slot.
 */
#include "agents/manager/CManagerMenue.h"

#include "agents/manager/CManagerMenueGewinneUndVerluste.h"
#include "agents/manager/CManagerMenueSpruch.h"
#include "agents/manager/CManagerMenueBilanz.h"

CManagerMenue::CManagerMenue()
  : AMenueMit3UnterMenues("%Ingamemenue%agenten/manager/", "knopf_menue_bilanz", "knopf_menue_gv",
                          "knopf_menue_berater")
{
  // The order must match the button names above and the getters below: with two types swapped,
  // their casts would yield nullptr.
  erstelleSeiten<CManagerMenueBilanz, CManagerMenueGewinneUndVerluste,
                 CManagerMenueSpruch>();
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
