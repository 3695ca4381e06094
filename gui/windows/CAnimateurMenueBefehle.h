#pragma once

#include "gui/windows/AAngestelltenMenue.h"

// The command page of an entertainer's window: it raises and lowers the five guest needs near a clicked field. With the default cells the upper row raises and the lower row lowers hunger, sport, recreation, fun and adventure, left to right. The commands are placed once, at construction, and live as long as the
// page; an unemployed staff member's page gets none. The collection is also the active one, so
// switching the game view to the info mode leaves no command of the page selected.
class PAVRIN_API CAnimateurMenueBefehle : public AAngestelltenMenue
{
public:
  CAnimateurMenueBefehle(const CViewRechteck & rechteck, CAngestellter * angestellter);
  ~CAnimateurMenueBefehle() override;

  // Builds the commands when the staff member has an employer.
  virtual void erstelleBefehle();

private:
  void erstelleBefehlsSeite(CAngestelltenBefehlsSammlung * seite);
};
