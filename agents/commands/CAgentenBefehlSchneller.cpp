/*
 * Reads the current speed from the game state at each release of its button and writes it back one
 * step higher, within a fixed limit. Without a game state the click has no effect.
 */
#include "agents/commands/CAgentenBefehlSchneller.h"

#include "foundation/CHelfer.h"
#include "foundation/CViewRechteck.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/gamestate/CSpielZustand.h"

#include <algorithm>

CAgentenBefehlSchneller::CAgentenBefehlSchneller(IView * mutterView, CViewRechteck & rechteck)
  : AAgentenBefehl(mutterView)
{
  erstelleKnopf(rechteck);
}

CAgentenBefehlSchneller::~CAgentenBefehlSchneller() { entferneKnopf(mpKnopf, mpBehandler.get()); }

void CAgentenBefehlSchneller::erstelleKnopf(CViewRechteck & rechteck)
{
  mpBehandler = std::make_unique<CEreignisBehandler1<CAgentenBefehlSchneller, bool>>(
    this, &CAgentenBefehlSchneller::wennKnopfGedrueckt);
  const std::string ordner = getAgentenGrafikPfad();
  mpKnopf = erstelleBildKnopf(rechteck, ordner + "schneller" + ".png", ordner + "schneller" + "_an.png", "Schneller",
                              mpBehandler.get());
  // Whether this is a network game is asked once, when the button is created; the greying is not
  // updated later.
  if (istNetzwerkSpiel())
    mpKnopf->setAusgegraut(true);
}

void CAgentenBefehlSchneller::wennKnopfGedrueckt(bool an)
{
  if (an)
    return;
  if (!ASpielZustandKlient::existiertSpielZustand())
    return;
  CSpielZustand & zustand = getSpielZustand();
  // The limit is applied after the addition: 1 becomes 2, and 2 would become 3 but stays 2.
  zustand.setSpielGeschwindigkeit(std::min(mcHoechsteGeschwindigkeit, zustand.getSpielGeschwindigkeit() + 1));
}
