/*
 * Fills a spy's command page at construction and gives the collection back at destruction. The
 * constructor asks the base for the main collection; when there is one, the factory puts one
 * command after another into it, each at its fixed column and row. The setting of the world
 * decides between two of the commands and is read while the page is built, so a built page does
 * not follow a later change of the world.
 */
#include "gui/windows/CSpionMenueBefehle.h"

#include "gui/windows/CAngestelltenBefehlsFabrik.h"
#include "gui/windows/CAngestelltenBefehlsSammlung.h"
#include "simulation/core/IUrlaubsWelt.h"

CSpionMenueBefehle::CSpionMenueBefehle(const CViewRechteck & rechteck, CAngestellter * angestellter)
  : AAngestelltenMenue(rechteck, angestellter)
{
  // Virtual, but called from a constructor it runs this class's version, even for an object of a
  // derived class.
  erstelleBefehle();
}

CSpionMenueBefehle::~CSpionMenueBefehle() { recycleHauptSammlung(); }

void CSpionMenueBefehle::erstelleBefehle()
{
  if (CAngestelltenBefehlsSammlung * seite = produziereHauptSammlung())
    erstelleBefehlsSeite(seite);
}

bool CSpionMenueBefehle::istTiefsee()
{
  const IUrlaubsWelt * welt = getUrlaubsWelt();
  // Without a world the answer is false, and the page is built as for a setting on land.
  return welt != nullptr && welt->istTiefseeWelt();
}

void CSpionMenueBefehle::erstelleBefehlsSeite(CAngestelltenBefehlsSammlung * seite)
{
  CAngestelltenBefehlsFabrik & fabrik = getFabrik();
  fabrik.produziereBefehlGebaeudeWegbomben(seite, 0, 0); // a fixed cell: its switch is never shown
  fabrik.produziereBefehlGebaeudeAusspionieren(seite, mcGebaeudeAusspionierenSpalte, mcGebaeudeAusspionierenZeile);
  fabrik.produziereBefehlAngestelltenAusschalten(seite, mcAngestelltenAusschaltenSpalte,
                                                 mcAngestelltenAusschaltenZeile);
  fabrik.produziereBefehlSpionVerjagen(seite, mcSpionVerjagenSpalte, mcSpionVerjagenZeile);
  if (!istTiefsee())
    fabrik.produziereBefehlWanderbaustelleErrichten(seite, mcWanderbaustelleErrichtenSpalte,
                                                    mcWanderbaustelleErrichtenZeile);
  fabrik.produziereBefehlUrlauberVerschrecken(seite, mcUrlauberVerschreckenSpalte, mcUrlauberVerschreckenZeile);
  fabrik.produziereBefehlSabotageBeheben(seite, mcSabotageBehebenSpalte, mcSabotageBehebenZeile);
  if (istTiefsee())
    fabrik.produziereBefehlSchleuseSabotieren(seite, mcSchleuseSabotierenSpalte, mcSchleuseSabotierenZeile);
}
