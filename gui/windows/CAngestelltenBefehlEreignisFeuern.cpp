/*
 * Builds a picture button with a tooltip and, when the command runs, hands the stored value to the
 * stored event; with a null event the command does nothing.
 */
#include "gui/windows/CAngestelltenBefehlEreignisFeuern.h"

#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/views/CTView.h"

CAngestelltenBefehlEreignisFeuern::CAngestelltenBefehlEreignisFeuern(
  CAngestellter * angestellter, CViewRechteck & rechteck, int taste, CTView * mutterView, CEreignis1<int> * ereignis,
  int wert, const std::string & normalBild, const std::string & gedruecktBild, const std::string & toolTip)
  : AAngestelltenBefehlMitKnopf(angestellter, mutterView), mpEreignis(ereignis), mWert(wert)
{
  erstelleKnopf(rechteck, taste, normalBild, gedruecktBild);
  // The tooltip goes on the finished button, so erstelleKnopf has to run first.
  getKnopf()->setToolTip(toolTip);
}

CAngestelltenBefehlEreignisFeuern::~CAngestelltenBefehlEreignisFeuern() = default;

void CAngestelltenBefehlEreignisFeuern::fuehreBefehlAus()
{
  if (mpEreignis != nullptr)
    mpEreignis->feuern(mWert);
}
