#include "gui/windows/CBeraterOberMenue.h"

#include "foundation/CViewRechteck.h"
#include "gui/windows/CBeraterMenueBefehle.h"

CBeraterOberMenue::CBeraterOberMenue(CAngestellter * angestellter) : AAngestelltenOberMenue(angestellter)
{
  setzeSeiten(new CBeraterMenueBefehle(seitenRechteck(), angestellter), nullptr, nullptr, nullptr);
  erstelleGrafikObjekt(&mpPortraetGrafik, "%Ingamemenue%agenten/manager/portrait_gross.png");
  erstelleFestenBereich();
}

CBeraterOberMenue::~CBeraterOberMenue() = default;
