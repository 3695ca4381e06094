/*
 * Reports that a player leaves: the command starts out with the local player, travels as a
 * reference to him and, when carried out, fires an event shared by all instances. The sender check
 * stands between reading and firing, so subscribers hear only of reports that passed it.
 */
#include "network/CSimulationsBefehlSpielerVerlaesstSpiel.h"

#include "foundation/TVerweisLeser.h"
#include "foundation/CLog.h"
#include "network/ABefehlsVermittlerNetzwerk.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/players/ISpieler.h"

#include <istream>
#include <ostream>

const CKlassenName CSimulationsBefehlSpielerVerlaesstSpiel::mKlassenName("CSimulationsBefehlSpielerVerlaesstSpiel");
const CSimulationsBefehlSpielerVerlaesstSpiel CSimulationsBefehlSpielerVerlaesstSpiel::mRegistriereDies(CSimulationsBefehlSpielerVerlaesstSpiel::mKlassenName);

// Without a local player the pointer is null. newObjekt uses this constructor too, so a command
// about to be read first names the receiver's own player.
CSimulationsBefehlSpielerVerlaesstSpiel::CSimulationsBefehlSpielerVerlaesstSpiel() : mpSpieler(existiertLokalerSpieler() ? &getLokalerSpieler() : nullptr) {}

CEreignis1<ISpieler *> & CSimulationsBefehlSpielerVerlaesstSpiel::ereignis()
{
  static CEreignis1<ISpieler *> ereignis;
  return ereignis;
}

void CSimulationsBefehlSpielerVerlaesstSpiel::anmeldenAnSpielerVerlaesstSpiel(CEreignisVerbindung1<ISpieler *> * verbindung) { ereignis().anmelden(verbindung); }

void CSimulationsBefehlSpielerVerlaesstSpiel::abmeldenVonSpielerVerlaesstSpiel(CEreignisVerbindung1<ISpieler *> * verbindung) { ereignis().abmelden(verbindung); }

void CSimulationsBefehlSpielerVerlaesstSpiel::fuehreAus()
{
  if (!ABefehlsVermittlerNetzwerk::nenntDenAbsender(*this, mpSpieler))
    return;
  ereignis().feuern(mpSpieler);
}

void CSimulationsBefehlSpielerVerlaesstSpiel::serialisiereNach(std::ostream & aus) const
{
  const ISpieler * spieler = mpSpieler;
  aus << spieler << ' ';
}

void CSimulationsBefehlSpielerVerlaesstSpiel::serialisiereVon(std::istream & ein)
{
  // Starts as null, not as mpSpieler, so that a reference left empty replaces the player preset by
  // the constructor.
  const ISpieler * spieler = nullptr;
  leseSpielerVerweis(ein, spieler, EVerweisOhneZiel::LeerLassen);
  mpSpieler = const_cast<ISpieler *>(spieler);
}
