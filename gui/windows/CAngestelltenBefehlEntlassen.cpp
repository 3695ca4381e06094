/*
 * Builds the dismiss button and, when the command is carried out, sends the dismissal to the
 * simulation before it closes the open menu.
 */
#include "gui/windows/CAngestelltenBefehlEntlassen.h"

#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/views/CTView.h"
#include "gui/gamestate/CSpielZustand.h"
#include "simulation/commands/CSimulationsBefehlAngestelltenEntlassen.h"
#include "simulation/players/CLokalerSpieler.h"

CAngestelltenBefehlEntlassen::CAngestelltenBefehlEntlassen(CAngestellter * angestellter, CViewRechteck & rechteck,
                                                           int taste, CTView * mutterView)
  : AAngestelltenBefehlMitKnopf(angestellter, mutterView)
{
  // The button has to be made first, since getKnopf is used right after for the tool tip.
  erstelleKnopf(rechteck, taste, "%Ingamemenue%allgemein/knopf_entlassen.png",
                "%Ingamemenue%allgemein/knopf_entlassen_an.png");
  getKnopf()->setToolTip("AnBef_Entlassen");
}

CAngestelltenBefehlEntlassen::~CAngestelltenBefehlEntlassen() = default;

void CAngestelltenBefehlEntlassen::fuehreBefehlAus()
{
  // Without a local player or a staff member nothing is sent, but the menu is still closed.
  if (existiertLokalerSpieler() && mpAngestellter != nullptr)
  {
    CSimulationsBefehlAngestelltenEntlassen befehl(&getLokalerSpieler(), mpAngestellter);
    befehl.schickeAb();
  }
  // Closing the menu may destroy the window and with it this command: nothing of it is used after.
  if (existiertSpielZustand())
    getSpielZustand().schliesseOffenesMenue();
}
