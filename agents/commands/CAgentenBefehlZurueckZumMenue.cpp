/*
 * Puts a button into the parent view whose release saves the game and then sets the two
 * CPavrinManager values that lead back to the menu.
 */
#include "agents/commands/CAgentenBefehlZurueckZumMenue.h"

#include "foundation/CViewRechteck.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/views/CPavrinManager.h"

CAgentenBefehlZurueckZumMenue::CAgentenBefehlZurueckZumMenue(IView * mutterView, CViewRechteck & rechteck)
  : AAgentenBefehl(mutterView)
{
  erstelleKnopf(rechteck);
}

// The handler is still alive here, since members are destroyed after this body.
CAgentenBefehlZurueckZumMenue::~CAgentenBefehlZurueckZumMenue() { entferneKnopf(mpKnopf, mpBehandler.get()); }

void CAgentenBefehlZurueckZumMenue::erstelleKnopf(CViewRechteck & rechteck)
{
  mpBehandler = std::make_unique<CEreignisBehandler1<CAgentenBefehlZurueckZumMenue, bool>>(
    this, &CAgentenBefehlZurueckZumMenue::wennKnopfGedrueckt);
  mpKnopf = erstelleTukanKnopf(rechteck, "knopf_orange", mcTC_NichtBelegt, "IG_Tukan_Hauptmenue_Text",
                               mpBehandler.get());
}

void CAgentenBefehlZurueckZumMenue::wennKnopfGedrueckt(bool an)
{
  if (an)
    return;
  speichereBeimVerlassen();
  CPavrinManager::setZurueckZumMenue(true);
  // Replaces whatever scenario name was stored, so "freiesspiel_strand" becomes "Nein" and is not
  // started again from the menu.
  CPavrinManager::setStarteZumSzenarioDurch("Nein");
}
