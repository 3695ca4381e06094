#pragma once

#include "agents/TessmarAPI.h"
#include "gui/framework/menus/AMenueMit3UnterMenues.h"

class CManagerMenueGewinneUndVerluste;
class CManagerMenueSpruch;
class CManagerMenueBilanz;

// The manager's menu of a running game: three tabs over the balance page (shown when it opens),
// the profit and loss page and the manager's saying. It only shows the local player's finances; it
// sends no command. Built afresh at every opening and deleted at every change of the open menu, so
// every opening starts on the whole game's balance and on all needs.
class TESSMAR_API CManagerMenue : public AMenueMit3UnterMenues
{
public:
  CManagerMenue();
  ~CManagerMenue() override;

  CManagerMenueBilanz * getSeiteBilanz() const;
  CManagerMenueGewinneUndVerluste * getSeiteGewinneUndVerluste() const;
  CManagerMenueSpruch * getSeiteSpruch() const;
};
