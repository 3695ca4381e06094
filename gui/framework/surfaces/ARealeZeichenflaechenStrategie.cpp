#include "gui/framework/surfaces/ARealeZeichenflaechenStrategie.h"

#include "gui/framework/surfaces/ARealeZeichenflaeche.h"
#include "gui/framework/views/CTView.h"

void ARealeZeichenflaechenStrategie::erstelleZeichenflaeche(CZeichenflaeche &)
{
  // The view lets go of its handler on the old surface before that surface goes back.
  setPositionDerRealenZeichenFlaecheHatSichGeaendert(nullptr);
  gibZeichenflaecheZurueck();
  ARealeZeichenflaeche & neu = produziere(getView()->getBreite(), getView()->getHoehe());
  mpZeichenflaeche = &neu;
  loescheZeichenflaeche();
  ZeichenflaecheWurdeNeuFestgelegt();
  auto * behandler = new TBewegungsBehandler(getView(), &CTView::verschiebeUm);
  setPositionDerRealenZeichenFlaecheHatSichGeaendert(behandler);
  neu.anmeldenAnPositionsAenderung(behandler);
}
