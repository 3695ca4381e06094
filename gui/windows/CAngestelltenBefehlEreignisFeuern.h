#pragma once

#include "foundation/CEreignis1.h"
#include "gui/framework/controls/AAngestelltenBefehlMitKnopf.h"

#include <string>

class CTView;

// A push button of a staff window that fires an int event of its menu with a fixed value on its
// release; the builder's page buttons use it, each firing the number of the page to show. The event
// belongs to the menu and must outlive the button. Firing is the last thing the button does, because
// the menu may throw the button's page away in its handler.
class PAVRIN_API CAngestelltenBefehlEreignisFeuern : public AAngestelltenBefehlMitKnopf
{
public:
  CAngestelltenBefehlEreignisFeuern(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                    CTView * mutterView, CEreignis1<int> * ereignis, int wert,
                                    const std::string & normalBild, const std::string & gedruecktBild,
                                    const std::string & toolTip);
  ~CAngestelltenBefehlEreignisFeuern() override;

  void fuehreBefehlAus() override;

  int getWert() const { return mWert; }

private:
  CEreignis1<int> * mpEreignis; // the menu's; not owned
  int mWert;
};
