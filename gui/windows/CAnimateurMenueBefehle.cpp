/*
 * Fills the command page with ten buttons, one raising and one lowering each of five needs:
 * construction asks the base for the main collection, and the factory then puts each command into
 * its fixed cell there.
 */
#include "gui/windows/CAnimateurMenueBefehle.h"

#include "gui/windows/CAngestelltenBefehlsFabrik.h"
#include "gui/windows/CAngestelltenBefehlsSammlung.h"

CAnimateurMenueBefehle::CAnimateurMenueBefehle(const CViewRechteck & rechteck, CAngestellter * angestellter)
  : AAngestelltenMenue(rechteck, angestellter)
{
  // A virtual call in a constructor reaches this class's own version, so a derived class's
  // override does not run here.
  erstelleBefehle();
}

CAnimateurMenueBefehle::~CAnimateurMenueBefehle() { recycleHauptSammlung(); }

void CAnimateurMenueBefehle::erstelleBefehle()
{
  // Without a collection nothing is placed, and the page stays empty.
  if (CAngestelltenBefehlsSammlung * seite = produziereHauptSammlung())
    erstelleBefehlsSeite(seite);
}

void CAnimateurMenueBefehle::erstelleBefehlsSeite(CAngestelltenBefehlsSammlung * seite)
{
  CAngestelltenBefehlsFabrik & fabrik = getFabrik();
  // Each command takes its own pair of column and row constants.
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
}
