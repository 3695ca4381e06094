/*
 * Reads the current speed from the game state at each release of its button and writes it back one
 * step lower. The button keeps no speed of its own, so changes made elsewhere are taken into
 * account at the next click.
 */
#include "agents/commands/CAgentenBefehlLangsamer.h"

#include "foundation/CViewRechteck.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/gamestate/CSpielZustand.h"

#include <algorithm>

CAgentenBefehlLangsamer::CAgentenBefehlLangsamer(IView * mutterView, CViewRechteck & rechteck)
  : AAgentenBefehl(mutterView)
{
  erstelleKnopf(rechteck);
}

CAgentenBefehlLangsamer::~CAgentenBefehlLangsamer() { entferneKnopf(mpKnopf, mpBehandler.get()); }

void CAgentenBefehlLangsamer::erstelleKnopf(CViewRechteck & rechteck)
{
  mpBehandler = std::make_unique<CEreignisBehandler1<CAgentenBefehlLangsamer, bool>>(
    this, &CAgentenBefehlLangsamer::wennKnopfGedrueckt);
  const std::string ordner = getAgentenGrafikPfad();
  mpKnopf = erstelleBildKnopf(rechteck, ordner + "langsamer" + ".png", ordner + "langsamer" + "_an.png", "Langsamer",
                              mpBehandler.get());
}

void CAgentenBefehlLangsamer::wennKnopfGedrueckt(bool an)
{
  if (an)
    return;
  if (!ASpielZustandKlient::existiertSpielZustand())
    return;
  CSpielZustand & zustand = getSpielZustand();
  // The lower bound is applied after the subtraction: 2 becomes 1, and 1 would become 0 but stays
  // 1.
  zustand.setSpielGeschwindigkeit(std::max(1, zustand.getSpielGeschwindigkeit() - 1));
}
