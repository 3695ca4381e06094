/*
 * Registers the tree command under its class name and sets its price per field by kind.
 */
#include "simulation/commands/CSimulationsBefehlBauarbeiterAendertBaeume.h"

const CKlassenName CSimulationsBefehlBauarbeiterAendertBaeume::mKlassenName(
  "CSimulationsBefehlBauarbeiterAendertBaeume");
const CSimulationsBefehlBauarbeiterAendertBaeume CSimulationsBefehlBauarbeiterAendertBaeume::mRegistriereDies(
  CSimulationsBefehlBauarbeiterAendertBaeume::mKlassenName);

int CSimulationsBefehlBauarbeiterAendertBaeume::getPreisProFeld(unsigned char baumArt)
{
  switch (baumArt)
  {
  case mcBA_Baum:
    return mcPreisBaum;
  case mcBA_Palme:
    return mcPreisPalme;
  case mcBA_Busch:
    return mcPreisBusch;
  // Clearing is a kind of its own with its own price; only a value outside the four kinds falls
  // through to 0.
  case mcBA_Keine:
    return mcPreisAbholzen;
  default:
    return 0;
  }
}
