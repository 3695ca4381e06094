/*
 * Sends a hire command for a fixed staff kind when its picture button is released. The kind and
 * the picture stem are stored before the constructor's body runs, because erstelleKnopf reads the
 * stem there.
 */
#include "agents/commands/CAgentenBefehlEinstellen.h"

#include "foundation/CViewRechteck.h"
#include "gui/framework/controls/CKnopf.h"
#include "simulation/commands/CSimulationsBefehlAngestelltenEinstellen.h"
#include "simulation/players/CLokalerSpieler.h"

#include <utility>

CAgentenBefehlEinstellen::CAgentenBefehlEinstellen(IView * mutterView, CViewRechteck & rechteck, std::string typName,
                                                   std::string grafikName)
  : AAgentenBefehl(mutterView), mTypName(std::move(typName)), mGrafikName(std::move(grafikName))
{
  erstelleKnopf(rechteck);
}

CAgentenBefehlEinstellen::~CAgentenBefehlEinstellen() { entferneKnopf(mpKnopf, mpBehandler.get()); }

void CAgentenBefehlEinstellen::erstelleKnopf(CViewRechteck & rechteck)
{
  mpBehandler = std::make_unique<CEreignisBehandler1<CAgentenBefehlEinstellen, bool>>(
    this, &CAgentenBefehlEinstellen::wennKnopfGedrueckt);
  mpKnopf = erstelleBildKnopf(rechteck, mGrafikName + ".png", mGrafikName + "_an.png", "", mpBehandler.get());
}

void CAgentenBefehlEinstellen::wennKnopfGedrueckt(bool an)
{
  // The value is true for the press and false for the release. Only the release goes on, so one
  // click sends one command, and none without a local player.
  if (an || !existiertLokalerSpieler())
    return;
  CSimulationsBefehlAngestelltenEinstellen befehl(&getLokalerSpieler(), mTypName);
  befehl.schickeAb();
}
