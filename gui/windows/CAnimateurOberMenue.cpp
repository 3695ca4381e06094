#include "gui/windows/CAnimateurOberMenue.h"

#include "foundation/CViewRechteck.h"
#include "gui/windows/CAnimateurMenueBefehle.h"

CAnimateurOberMenue::CAnimateurOberMenue(CAngestellter * angestellter) : AAngestelltenOberMenue(angestellter)
{
  setzeSeiten(new CAnimateurMenueBefehle(seitenRechteck(), angestellter), nullptr, nullptr, nullptr);
  erstelleGrafikObjekt(&mpPortraetGrafik, "%Ingamemenue%agenten/reiseleiter/portrait_gross.png");
  erstelleFestenBereich();
}

CAnimateurOberMenue::~CAnimateurOberMenue() = default;
