#include "gui/windows/CBeraterMenueBefehle.h"

#include "gui/windows/CAngestelltenBefehlsFabrik.h"
#include "gui/windows/CAngestelltenBefehlsSammlung.h"
#include "simulation/staff/CAngestellter.h"

CBeraterMenueBefehle::CBeraterMenueBefehle(const CViewRechteck & rechteck, CAngestellter * angestellter)
  : AAngestelltenMenue(rechteck, angestellter)
{
  erstelleBefehle();
}

CBeraterMenueBefehle::~CBeraterMenueBefehle() { recycleBefehlsSeite(); }

void CBeraterMenueBefehle::erstelleBefehle()
{
  if (getAngestellter() != nullptr && getAngestellter()->hatArbeitgeber() && getAngestelltenBefehlsFabrik() != nullptr)
    erstelleBefehlsSeite();
}

void CBeraterMenueBefehle::erstelleBefehlsSeite()
{
  CAngestelltenBefehlsSammlung * seite = produziereGitterSammlung();
  mpHauptBefehlsSammlung = seite;
  CAngestelltenBefehlsFabrik & fabrik = getFabrik();
  fabrik.produziereBefehlPreisNiveauHeben(seite, mcPreisErhoehenSpalte, mcPreisErhoehenZeile);
  fabrik.produziereBefehlPreisNiveauSenken(seite, mcPreisSenkenSpalte, mcPreisSenkenZeile);
  fabrik.produziereBefehlGebaeudeStillegen(seite, mcGebaeudeStilllegenSpalte, mcGebaeudeStilllegenZeile);
  fabrik.produziereBefehlStillegenAufheben(seite, mcGebaeudeAktivierenSpalte, mcGebaeudeAktivierenZeile);
  fabrik.produziereBefehlWerbungAllgemein(seite, mcWerbungAllgemeinSpalte, mcWerbungAllgemeinZeile);
  fabrik.produziereBefehlWerbungFamilie(seite, mcWerbungFamilieSpalte, mcWerbungFamilieZeile);
  fabrik.produziereBefehlWerbungKultur(seite, mcWerbungKulturSpalte, mcWerbungKulturZeile);
  fabrik.produziereBefehlWerbungSzene(seite, mcWerbungSzeneSpalte, mcWerbungSzeneZeile);
  fabrik.produziereBefehlWerbungFitness(seite, mcWerbungFitnessSpalte, mcWerbungFitnessZeile);
  mpAktiveBefehlsSammlung = seite;
}

void CBeraterMenueBefehle::recycleBefehlsSeite()
{
  if (mpHauptBefehlsSammlung == nullptr)
    return;
  if (mpAktiveBefehlsSammlung == mpHauptBefehlsSammlung)
    mpAktiveBefehlsSammlung = nullptr;
  recycleSammlung(mpHauptBefehlsSammlung);
  mpHauptBefehlsSammlung = nullptr;
}
