/*
 * Prices a ground change per field by the ground wanted, and defines the class name before the
 * static instance that is built from it.
 */
#include "simulation/commands/CSimulationsBefehlBauarbeiterAendertUntergrund.h"

const CKlassenName CSimulationsBefehlBauarbeiterAendertUntergrund::mKlassenName(
  "CSimulationsBefehlBauarbeiterAendertUntergrund");
const CSimulationsBefehlBauarbeiterAendertUntergrund CSimulationsBefehlBauarbeiterAendertUntergrund::mRegistriereDies(
  CSimulationsBefehlBauarbeiterAendertUntergrund::mKlassenName);

int CSimulationsBefehlBauarbeiterAendertUntergrund::getPreisProFeld(unsigned char untergrund)
{
  switch (untergrund)
  {
  case mcUA_Gras:
    return mcPreisAenderungZuGras;
  case mcUA_Strand:
    return mcPreisAenderungZuStrand;
  case mcUA_TopStrand:
  case mcUA_Fels:
    return 0;
  // Ground without a case above, sea included, costs as much as earth.
  default:
    return mcPreisAenderungZuErde;
  }
}
