/*
 * Turns the release of a picture button into a dismissal command for the employee who is current
 * in the local player's pool at that moment. Player, pool and employee are looked up anew at each
 * click and not kept, so no pointer to an employee outlives the handler call in this class.
 */
#include "agents/commands/CAgentenBefehlEntlassen.h"

#include "foundation/CViewRechteck.h"
#include "gui/framework/controls/CKnopf.h"
#include "simulation/commands/CSimulationsBefehlAngestelltenEntlassen.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/staff/CAngestelltenPool.h"

CAgentenBefehlEntlassen::CAgentenBefehlEntlassen(IView * mutterView, CViewRechteck & rechteck)
  : AAgentenBefehl(mutterView)
{
  erstelleKnopf(rechteck);
}

CAgentenBefehlEntlassen::~CAgentenBefehlEntlassen() { entferneKnopf(mpKnopf, mpBehandler.get()); }

void CAgentenBefehlEntlassen::erstelleKnopf(CViewRechteck & rechteck)
{
  mpBehandler = std::make_unique<CEreignisBehandler1<CAgentenBefehlEntlassen, bool>>(
    this, &CAgentenBefehlEntlassen::wennKnopfGedrueckt);
  const std::string ordner = getAgentenGrafikPfad();
  mpKnopf = erstelleBildKnopf(rechteck, ordner + "entlassen" + ".png", ordner + "entlassen" + "_an.png", "feuern",
                              mpBehandler.get());
}

void CAgentenBefehlEntlassen::wennKnopfGedrueckt(bool an)
{
  if (an)
    return;
  if (!existiertLokalerSpieler())
    return;
  CLokalerSpieler & spieler = getLokalerSpieler();
  CAngestelltenPool * pool = spieler.getAngestelltenPool();
  // A missing pool and a pool without a current employee both become null here, so the one check
  // below covers both cases.
  CAngestellter * angestellter = pool != nullptr ? pool->getAktuellenAngestellten() : nullptr;
  if (angestellter == nullptr)
    return;
  CSimulationsBefehlAngestelltenEntlassen befehl(&spieler, angestellter);
  befehl.schickeAb();
}
