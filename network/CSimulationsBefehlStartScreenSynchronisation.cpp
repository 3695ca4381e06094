/*
 * Writes and reads the lobby state through the stream operators of its data type, and keeps the
 * one event that all instances of the command fire.
 */
#include "network/CSimulationsBefehlStartScreenSynchronisation.h"

#include <istream>
#include <ostream>

const CKlassenName CSimulationsBefehlStartScreenSynchronisation::mKlassenName("CSimulationsBefehlStartScreenSynchronisation");
const CSimulationsBefehlStartScreenSynchronisation
  CSimulationsBefehlStartScreenSynchronisation::mRegistriereDies(CSimulationsBefehlStartScreenSynchronisation::mKlassenName);

CEreignis1<CMultiPlayerSynchronisationsDatenTyp> & CSimulationsBefehlStartScreenSynchronisation::ereignis()
{
  // Built on first use, so subscribing does not depend on the initialisation order of other
  // statics.
  static CEreignis1<CMultiPlayerSynchronisationsDatenTyp> ereignis;
  return ereignis;
}

void CSimulationsBefehlStartScreenSynchronisation::serialisiereNach(std::ostream & aus) const { aus << mDaten << ' '; }

void CSimulationsBefehlStartScreenSynchronisation::serialisiereVon(std::istream & ein) { ein >> mDaten; }
