/*
 * Moves a reference to one player through the command text and, when the command is carried out,
 * hands that player to the subscribers of one event shared by all instances. The command removes
 * nobody itself; what exclusion means is up to the subscribers.
 */
#include "network/CSimulationsBefehlSpielerAusschliessen.h"

#include "foundation/TVerweisLeser.h"
#include "foundation/CLog.h"
#include "network/ABefehlsVermittlerNetzwerk.h"
#include "simulation/players/ISpieler.h"

#include <istream>
#include <ostream>

// Must stay above mRegistriereDies, whose initialiser uses this name.
const CKlassenName CSimulationsBefehlSpielerAusschliessen::mKlassenName("CSimulationsBefehlSpielerAusschliessen");
const CSimulationsBefehlSpielerAusschliessen CSimulationsBefehlSpielerAusschliessen::mRegistriereDies(CSimulationsBefehlSpielerAusschliessen::mKlassenName);

CEreignis1<ISpieler *> & CSimulationsBefehlSpielerAusschliessen::ereignis()
{
  static CEreignis1<ISpieler *> ereignis;
  return ereignis;
}

void CSimulationsBefehlSpielerAusschliessen::anmeldenAnAusschluss(CEreignisVerbindung1<ISpieler *> * verbindung) { ereignis().anmelden(verbindung); }

void CSimulationsBefehlSpielerAusschliessen::abmeldenVonAusschluss(CEreignisVerbindung1<ISpieler *> * verbindung) { ereignis().abmelden(verbindung); }

// Fires unconditionally, so subscribers have to expect null from a command without a player.
void CSimulationsBefehlSpielerAusschliessen::fuehreAus() { ereignis().feuern(mpSpieler); }

void CSimulationsBefehlSpielerAusschliessen::serialisiereNach(std::ostream & aus) const
{
  const ISpieler * spieler = mpSpieler;
  aus << spieler << ' ';
}

void CSimulationsBefehlSpielerAusschliessen::serialisiereVon(std::istream & ein)
{
  const ISpieler * spieler = nullptr;
  // The reader fills a pointer to const, hence the local and the cast.
  leseSpielerVerweis(ein, spieler, EVerweisOhneZiel::LeerLassen);
  mpSpieler = const_cast<ISpieler *>(spieler);
}
