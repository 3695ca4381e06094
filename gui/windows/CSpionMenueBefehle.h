#pragma once

#include "gui/windows/AAngestelltenMenue.h"

// The command page of a spy's window: sabotage and counter-espionage. In the deep-sea setting the page
// carries the lock sabotage and no moving construction site, in every other setting the reverse, so it
// always has seven commands; the first, blowing up a building, is never visible. The commands are
// placed once, at construction; an unemployed spy's page gets none. The collection is also the active
// one, so switching the game view to the info mode leaves no command of the page selected.
class PAVRIN_API CSpionMenueBefehle : public AAngestelltenMenue
{
public:
  CSpionMenueBefehle(const CViewRechteck & rechteck, CAngestellter * angestellter);
  ~CSpionMenueBefehle() override;

  // Builds the commands when the staff member has an employer.
  virtual void erstelleBefehle();

private:
  void erstelleBefehlsSeite(CAngestelltenBefehlsSammlung * seite);
  static bool istTiefsee();
};
