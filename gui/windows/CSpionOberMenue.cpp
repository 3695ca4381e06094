#include "gui/windows/CSpionOberMenue.h"

#include "foundation/CViewRechteck.h"
#include "gui/windows/CSpionMenueBefehle.h"

CSpionOberMenue::CSpionOberMenue(CAngestellter * angestellter) : AAngestelltenOberMenue(angestellter)
{
  setzeSeiten(new CSpionMenueBefehle(seitenRechteck(), angestellter), nullptr, nullptr, nullptr);
  erstelleGrafikObjekt(&mpPortraetGrafik, "%Ingamemenue%agenten/sicherheit/portrait_gross.png");
  erstelleFestenBereich();
}

CSpionOberMenue::~CSpionOberMenue() = default;
