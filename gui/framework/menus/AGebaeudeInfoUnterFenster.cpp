/*
 * Keeps a page tied to the building selected in the game: the constructor takes over the current
 * selection and registers one handler, which stores each later selection and refreshes the page,
 * until the destructor takes it off again.
 */
#include "gui/framework/menus/AGebaeudeInfoUnterFenster.h"

#include "graphics/IGrafik.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/gamestate/CSpielZustand.h"

AGebaeudeInfoUnterFenster::AGebaeudeInfoUnterFenster(const CViewRechteck & rechteck) : AUnterMenue(rechteck)
{
  mpVerbindung = std::make_unique<CEreignisBehandler1<AGebaeudeInfoUnterFenster, IGebaeude *>>(
    this, &AGebaeudeInfoUnterFenster::wennSelektiertesGebaeudeGeandert);
  // Pages live inside a running game; without its game state there is nothing to follow.
  if (existiertSpielZustand())
  {
    // Only stored: aktualisiere cannot be called here, as the derived page is not constructed yet.
    mpSelektiertesGebaeude = getSpielZustand().getSelektiertesGebaeude();
    getSpielZustand().anmeldenAnEreignisAenderungSelektiertesGebaeude(mpVerbindung.get());
  }
  erstelleGrafikObjekt(&mpPlatzhalterGrafik, "grafik/leer.png");
}

AGebaeudeInfoUnterFenster::~AGebaeudeInfoUnterFenster()
{
  if (mpPlatzhalterGrafik != nullptr && existiertPavrinManager())
    getPavrinManager().getGrafikEngine()->recycleGrafikObjekt(mpPlatzhalterGrafik);
  if (existiertSpielZustand())
    getSpielZustand().abmeldenVonEreignisAenderungSelektiertesGebaeude(mpVerbindung.get());
}

void AGebaeudeInfoUnterFenster::wennSelektiertesGebaeudeGeandert(IGebaeude * gebaeude)
{
  // Stored before the refresh, because the page fills itself from this member.
  mpSelektiertesGebaeude = gebaeude;
  if (gebaeude != nullptr)
    aktualisiere();
}
