/*
 * Stacks the window picture, the title and the page of save games into one screen, and gives the
 * picture back to the graphics engine at the end.
 */
#include "gui/startscreens/CSpielLadenMenue.h"

#include "foundation/CUText.h"
#include "foundation/CViewRechteck.h"
#include "graphics/IGrafik.h"
#include "gui/framework/decorators/CHintergrundGrafikDekorierer.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/framework/views/CTextFeld.h"
#include "gui/startscreens/CSpielLadenAnzeiger.h"

CSpielLadenMenue::CSpielLadenMenue(const CViewRechteck & rechteck) : AHauptMenueScreens(rechteck)
{
  erstelleGrafikObjekt(&mpHintergrundGrafik, "%Startmenue%allgemein/fenster_einfach.png");
  erstelleGrafikAnzeigeObjekt(&mpHintergrund, "HM_Hintergrund_Kampagne", mpHintergrundGrafik, nullptr);
  erstelleTextAnzeigeObjekt(&mpUeberschrift, "HM_SpielLaden_Text", CUText("Spielstand laden").getText(), 1,
                            0xFF000000u, 1);
  // The page takes its place from the same layout key as the window picture, so a change to that
  // key moves both.
  mpSpielLadenAnzeiger = new CSpielLadenAnzeiger(platziere("HM_Hintergrund_Kampagne"));
  fuegeZu(mpSpielLadenAnzeiger);
}

CSpielLadenMenue::~CSpielLadenMenue()
{
  // The decorator drops the picture first, since it must not point to it once the engine has
  // recycled it.
  mpHintergrund->setHintergrundGrafik(nullptr);
  entferne(mpHintergrund);
  if (mpHintergrundGrafik != nullptr && existiertPavrinManager())
    getPavrinManager().getGrafikEngine()->recycleGrafikObjekt(mpHintergrundGrafik);
}
