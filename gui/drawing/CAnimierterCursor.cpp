/*
 * Draws one animated rectangle on the fields of the build area. Each malen updates the picture
 * once, notes the area's first field, and then offers the same rectangle to zeigeWennErlaubt for
 * every field, counting those shown.
 */
#include "gui/drawing/CAnimierterCursor.h"

#include "foundation/CDateiName.h"
#include "gui/drawing/CAnimierterRechteck.h"
#include "gui/framework/audio/CAudioMeldungsGenerator.h"
#include "gui/gamestate/CSpielAnsichtsCursor.h"
#include "simulation/core/ASimulationsBefehl.h"
#include "simulation/map/CBauFlaeche.h"
#include "simulation/map/CBauFlaechenIterator.h"

CAnimierterCursor::CAnimierterCursor(const CDateiName & animationsDatei)
  : mpAnimationsObjekt(std::make_unique<CAnimierterRechteck>(animationsDatei))
{
}

CAnimierterCursor::~CAnimierterCursor() { mpAnimationsObjekt.reset(); }

void CAnimierterCursor::malen()
{
  mAnzahlGezeigt = 0;
  setzeRenderZustaendeAlphaTest();
  mpAnimationsObjekt->aktualisiere();
  const CBauFlaeche * flaeche = getCursor() != nullptr ? getCursor()->getBauFlaeche() : nullptr;
  if (flaeche != nullptr)
  {
    CBauFlaechenIterator it = flaeche->getIterator();
    it.Anfang();
    const CKoordinate erstes = it.getAbsolutePosition();
    // Runs before the size check, so a moved area drops the old error text even when it is too
    // large to draw.
    if (erstes != mLetzteKoordinate)
      ASimulationsBefehl::mFehlerMeldung.clear();
    mLetzteKoordinate = erstes;
    // An area of 20 by 29 fields (580) is drawn, one of 20 by 30 (600) is not.
    if (flaeche->getAusdehnungNO() * flaeche->getAusdehnungSO() < mcHoechstFelder)
    {
      setzeTextur(*mpAnimationsObjekt);
      for (it.Anfang(); !it.istFertig(); it.Weiter())
        mAnzahlGezeigt += zeigeWennErlaubt(*mpAnimationsObjekt, it) ? 1 : 0;
    }
  }
  CAudioMeldungsGenerator::erstelleMeldung();
}
