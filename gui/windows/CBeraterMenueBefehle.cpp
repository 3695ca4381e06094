/*
 * Fills the advisor's command page while it is being constructed. The constructor asks the base
 * for the main command collection and, if it gets one, has the shared factory place nine commands
 * in it; the destructor gives the collection back.
 */
#include "gui/windows/CBeraterMenueBefehle.h"

#include "gui/windows/CAngestelltenBefehlsFabrik.h"
#include "gui/windows/CAngestelltenBefehlsSammlung.h"

CBeraterMenueBefehle::CBeraterMenueBefehle(const CViewRechteck & rechteck, CAngestellter * angestellter)
  : AAngestelltenMenue(rechteck, angestellter)
{
  // A virtual call made in a constructor runs this class's own version, so an override in a
  // further derived class would not be reached from here.
  erstelleBefehle();
}

CBeraterMenueBefehle::~CBeraterMenueBefehle() { recycleHauptSammlung(); }

void CBeraterMenueBefehle::erstelleBefehle()
{
  // Without a collection the page simply stays without commands.
  if (CAngestelltenBefehlsSammlung * seite = produziereHauptSammlung())
    erstelleBefehlsSeite(seite);
}

void CBeraterMenueBefehle::erstelleBefehlsSeite(CAngestelltenBefehlsSammlung * seite)
{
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
}
