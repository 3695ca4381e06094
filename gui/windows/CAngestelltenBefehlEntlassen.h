#pragma once

#include "gui/framework/controls/AAngestelltenBefehlMitKnopf.h"

class CTView;

// The dismiss button "AnBef_Entlassen" of every staff kind. On its release it sends the dismissal of
// its staff member for the local player and closes the open menu; pressing it down alone does nothing.
// It does not ask whether the dismissal can be carried out: the simulation command checks on execution
// that the local player is the staff member's employer, so a stale window dismisses nobody.
class PAVRIN_API CAngestelltenBefehlEntlassen : public AAngestelltenBefehlMitKnopf
{
public:
  // The page passes its radio group as the parent view.
  CAngestelltenBefehlEntlassen(CAngestellter * angestellter, CViewRechteck & rechteck, int taste, CTView * mutterView);
  ~CAngestelltenBefehlEntlassen() override;

  void fuehreBefehlAus() override;
};
