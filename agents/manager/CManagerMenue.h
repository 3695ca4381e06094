#pragma once

#include "agents/TessmarAPI.h"
#include "gui/framework/menus/AMenueMit3UnterMenues.h"

#include <string>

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

  // The tab pictures, off and on.
  static const std::string msSchalterGrafikName1Aus;
  static const std::string msSchalterGrafikName1An;
  static const std::string msSchalterGrafikName2Aus;
  static const std::string msSchalterGrafikName2An;
  static const std::string msSchalterGrafikName3Aus;
  static const std::string msSchalterGrafikName3An;

  CManagerMenueBilanz * getSeiteBilanz() const;
  CManagerMenueGewinneUndVerluste * getSeiteGewinneUndVerluste() const;
  CManagerMenueSpruch * getSeiteSpruch() const;
};
