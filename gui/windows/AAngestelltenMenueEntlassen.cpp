/*
 * Adds a second grid collection with a backdrop to the general one of the base class and puts the
 * dismiss button into it. The texts are made even without a factory; the button is not.
 */
#include "gui/windows/AAngestelltenMenueEntlassen.h"

#include "foundation/CUText.h"
#include "gui/windows/CAngestelltenBefehlsFabrik.h"

AAngestelltenMenueEntlassen::AAngestelltenMenueEntlassen(const CViewRechteck & rechteck, CAngestellter * angestellter)
  : AAngestelltenMenue(rechteck, angestellter)
{
  if (getAngestelltenBefehlsFabrik() != nullptr)
    mpSeitenSammlung = produziereGitterSammlung("%Ingamemenue%angestellte/aktionbackdrop.png");
  erstelleTextAnzeigeObjekt(&mpBeschreibung, "AUM_EntlassenBeschreibung", CUText("AUM_EntlassenBeschreibung").getText(),
                            16, 0xFFFFFFFFu, 5);
  erstelleTextAnzeigeObjekt(&mpEntlassenUeberschrift, "AUM_EntlassenUeberschrift",
                            CUText("AUM_EntlassenUeberschrift").getText(), 1, 0xFFFFFFFFu, 1);
  if (mpSeitenSammlung != nullptr)
    getFabrik().produziereBefehlEntlassen(mpSeitenSammlung, mcEntlassenSpalte, mcEntlassenZeile);
}

// Runs before the base destructor, which then gives back the general collection. A null page
// collection is harmless here.
AAngestelltenMenueEntlassen::~AAngestelltenMenueEntlassen() { recycleSammlung(mpSeitenSammlung); }
