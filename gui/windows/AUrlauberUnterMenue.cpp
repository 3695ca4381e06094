/*
 * Holds the selected guest for a page and passes each new selection on to the page's own
 * aktualisiere.
 */
#include "gui/windows/AUrlauberUnterMenue.h"

#include "gui/gamestate/CSpielZustand.h"
#include "gui/windows/CFuenfStufenBilder.h"

AUrlauberUnterMenue::AUrlauberUnterMenue(const CViewRechteck & rechteck) : AUnterMenue(rechteck)
{
  mpSelektionsBehandler = std::make_unique<CEreignisBehandler1<AUrlauberUnterMenue, CUrlauber *>>(
    this, &AUrlauberUnterMenue::wennSelektierterUrlauberGeaendert);
  if (!existiertSpielZustand())
    return;
  // The event reports changes only, so the present guest is fetched here. aktualisiere cannot run
  // yet, as the derived page is not built.
  mpUrlauber = getSpielZustand().getSelektierterUrlauber();
  getSpielZustand().anmeldenAnEreignisAenderungSelektierterUrlauber(mpSelektionsBehandler.get());
}

AUrlauberUnterMenue::~AUrlauberUnterMenue()
{
  // The game state may be gone before the page is.
  if (existiertSpielZustand())
    getSpielZustand().abmeldenVonEreignisAenderungSelektierterUrlauber(mpSelektionsBehandler.get());
}

int AUrlauberUnterMenue::berechneIndex(float wert) { return berechneUrlauberStufe(wert); }

void AUrlauberUnterMenue::wennSelektierterUrlauberGeaendert(CUrlauber * urlauber)
{
  mpUrlauber = urlauber;
  if (mpUrlauber != nullptr)
    aktualisiere();
}
