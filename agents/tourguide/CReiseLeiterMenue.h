#pragma once

#include "agents/TessmarAPI.h"
#include "gui/framework/menus/AMenueMit3UnterMenues.h"

class CReiseleiterMenueUrlauberUebersicht;
class CReiseleiterMenueUrlauberZahlen;
class CReiseleiterMenueUrlauberZufriedenheit;

// The tour guide's menu of a running game, about the local player's guests: three tabs over the
// guest numbers (shown when it opens), their satisfaction and the list of guests. It only shows; it
// sends no command. Built afresh at every opening and deleted at every change of the open menu, so
// a reopened menu starts again on tab 1 with overall satisfaction chosen; the pages keep themselves
// current while hidden.
class TESSMAR_API CReiseLeiterMenue : public AMenueMit3UnterMenues
{
public:
  CReiseLeiterMenue();
  ~CReiseLeiterMenue() override;

  CReiseleiterMenueUrlauberZahlen * getSeiteZahlen() const;
  CReiseleiterMenueUrlauberZufriedenheit * getSeiteZufriedenheit() const;
  CReiseleiterMenueUrlauberUebersicht * getSeiteUebersicht() const;
};
