#include "gui/windows/CBauarbeiterOberMenue.h"

#include "foundation/CViewRechteck.h"
#include "gui/windows/CBauarbeiterMenueBefehle.h"

CBauarbeiterOberMenue::CBauarbeiterOberMenue(CAngestellter * angestellter) : AAngestelltenOberMenue(angestellter)
{
  setzeSeiten(new CBauarbeiterMenueBefehle(seitenRechteck(), angestellter), nullptr, nullptr, nullptr);
  erstelleGrafikObjekt(&mpPortraetGrafik, "%Ingamemenue%agenten/architekt/portrait_gross.png");
  erstelleFestenBereich();
}

CBauarbeiterOberMenue::~CBauarbeiterOberMenue() = default;
