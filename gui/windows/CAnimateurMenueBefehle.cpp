#include "gui/windows/CAnimateurMenueBefehle.h"

#include "gui/windows/CAngestelltenBefehlsFabrik.h"
#include "gui/windows/CAngestelltenBefehlsSammlung.h"
#include "simulation/staff/CAngestellter.h"

CAnimateurMenueBefehle::CAnimateurMenueBefehle(const CViewRechteck & rechteck, CAngestellter * angestellter)
  : AAngestelltenMenue(rechteck, angestellter)
{
  erstelleBefehle();
}

CAnimateurMenueBefehle::~CAnimateurMenueBefehle() { recycleBefehlsSeite(); }

void CAnimateurMenueBefehle::erstelleBefehle()
{
  if (getAngestellter() != nullptr && getAngestellter()->hatArbeitgeber() && getAngestelltenBefehlsFabrik() != nullptr)
    erstelleBefehlsSeite();
}

void CAnimateurMenueBefehle::erstelleBefehlsSeite()
{
  CAngestelltenBefehlsSammlung * seite = produziereGitterSammlung();
  mpHauptBefehlsSammlung = seite;
  CAngestelltenBefehlsFabrik & fabrik = getFabrik();
  fabrik.produziereBefehlHungerErhoehen(seite, mcHungerErhoehenSpalte, mcHungerErhoehenZeile);
  fabrik.produziereBefehlSportErhoehen(seite, mcSportErhoehenSpalte, mcSportErhoehenZeile);
  fabrik.produziereBefehlSpassErhoehen(seite, mcSpassErhoehenSpalte, mcSpassErhoehenZeile);
  fabrik.produziereBefehlAbenteuerErhoehen(seite, mcAbenteuerErhoehenSpalte, mcAbenteuerErhoehenZeile);
  fabrik.produziereBefehlErholungErhoehen(seite, mcErholungErhoehenSpalte, mcErholungErhoehenZeile);
  fabrik.produziereBefehlHungerSenken(seite, mcHungerSenkenSpalte, mcHungerSenkenZeile);
  fabrik.produziereBefehlSportSenken(seite, mcSportSenkenSpalte, mcSportSenkenZeile);
  fabrik.produziereBefehlSpassSenken(seite, mcSpassSenkenSpalte, mcSpassSenkenZeile);
  fabrik.produziereBefehlAbenteuerSenken(seite, mcAbenteuerSenkenSpalte, mcAbenteuerSenkenZeile);
  fabrik.produziereBefehlErholungSenken(seite, mcErholungSenkenSpalte, mcErholungSenkenZeile);
  mpAktiveBefehlsSammlung = seite;
}

void CAnimateurMenueBefehle::recycleBefehlsSeite()
{
  if (mpHauptBefehlsSammlung == nullptr)
    return;
  if (mpAktiveBefehlsSammlung == mpHauptBefehlsSammlung)
    mpAktiveBefehlsSammlung = nullptr;
  recycleSammlung(mpHauptBefehlsSammlung);
  mpHauptBefehlsSammlung = nullptr;
}
