/*
 * Puts a button into the parent view whose release saves the game and then tells CPavrinManager
 * that the game is over.
 */
#include "agents/commands/CAgentenBefehlSpielBeenden.h"

#include "foundation/CViewRechteck.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/views/CPavrinManager.h"

CAgentenBefehlSpielBeenden::CAgentenBefehlSpielBeenden(IView * mutterView, CViewRechteck & rechteck)
  : AAgentenBefehl(mutterView)
{
  erstelleKnopf(rechteck);
}

// Runs before the members are destroyed, so mpBehandler still exists while entferneKnopf works
// with it.
CAgentenBefehlSpielBeenden::~CAgentenBefehlSpielBeenden() { entferneKnopf(mpKnopf, mpBehandler.get()); }

void CAgentenBefehlSpielBeenden::erstelleKnopf(CViewRechteck & rechteck)
{
  // The handler must exist first, because the button is given its raw pointer.
  mpBehandler = std::make_unique<CEreignisBehandler1<CAgentenBefehlSpielBeenden, bool>>(
    this, &CAgentenBefehlSpielBeenden::wennKnopfGedrueckt);
  mpKnopf = erstelleTukanKnopf(rechteck, "knopf_orange", mcTC_NichtBelegt, "IG_Tukan_Ende_Text", mpBehandler.get());
}

void CAgentenBefehlSpielBeenden::wennKnopfGedrueckt(bool an)
{
  if (an)
    return;
  speichereBeimVerlassen();
  CPavrinManager::setSpielZuende(true);
}
