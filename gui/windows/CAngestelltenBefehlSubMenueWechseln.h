#pragma once

#include "gui/framework/controls/AAngestelltenBefehlMitKnopf.h"

#include <string>

class CAngestelltenBefehlsSammlung;
class CTView;

// A push button that switches a staff window between two of its pages, both kept alive by the menu:
// on its release it hides the page held in the menu's current-page variable with no switch of it left
// on, makes the target page the current one and shows it. The game view's tool mode is left as it was.
// Both variables belong to the menu and must outlive the button.
class PAVRIN_API CAngestelltenBefehlSubMenueWechseln : public AAngestelltenBefehlMitKnopf
{
public:
  CAngestelltenBefehlSubMenueWechseln(CAngestellter * angestellter, CTView * mutterView, CViewRechteck & rechteck,
                                      int taste, const std::string & normalBild, const std::string & gedruecktBild,
                                      CAngestelltenBefehlsSammlung ** aktuell, CAngestelltenBefehlsSammlung ** ziel,
                                      const std::string & toolTip);
  ~CAngestelltenBefehlSubMenueWechseln() override;

  void fuehreBefehlAus() override;

private:
  CAngestelltenBefehlsSammlung ** mppAktuell; // the menu's variable; not owned
  CAngestelltenBefehlsSammlung ** mppZiel;    // the menu's variable; not owned
};
