#pragma once

#include "gui/windows/AAngestelltenMenue.h"

// The command page of an advisor's window: price levels, shutting buildings down and reopening them, and five kinds of advertising. The commands are placed once, at construction, and live as long as the
// page; an unemployed staff member's page gets none. The collection is also the active one, so
// switching the game view to the info mode leaves no command of the page selected.
class PAVRIN_API CBeraterMenueBefehle : public AAngestelltenMenue
{
public:
  CBeraterMenueBefehle(const CViewRechteck & rechteck, CAngestellter * angestellter);
  ~CBeraterMenueBefehle() override;

  // Builds the commands when the staff member has an employer.
  virtual void erstelleBefehle();

private:
  void erstelleBefehlsSeite(CAngestelltenBefehlsSammlung * seite);
};
