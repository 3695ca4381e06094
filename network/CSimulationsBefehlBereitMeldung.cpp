/*
 * Carries a ready flag and a player to the receiving machines: the constructor takes the local
 * player, the serialise pair moves both values as text, and fuehreAus fires them to the listeners
 * of one event shared by the whole process.
 */
#include "network/CSimulationsBefehlBereitMeldung.h"

#include "foundation/CHelfer.h"
#include "foundation/TVerweisLeser.h"
#include "foundation/CLog.h"
#include "network/ABefehlsVermittlerNetzwerk.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/players/ISpieler.h"

#include <istream>
#include <ostream>

const CKlassenName CSimulationsBefehlBereitMeldung::mKlassenName("CSimulationsBefehlBereitMeldung");
const CSimulationsBefehlBereitMeldung CSimulationsBefehlBereitMeldung::mRegistriereDies(CSimulationsBefehlBereitMeldung::mKlassenName);

CSimulationsBefehlBereitMeldung::CSimulationsBefehlBereitMeldung() : CSimulationsBefehlBereitMeldung(false) {}

// Without a local player the message names nobody and mpSpieler is null.
CSimulationsBefehlBereitMeldung::CSimulationsBefehlBereitMeldung(bool bereit)
  : mBereit(bereit), mpSpieler(existiertLokalerSpieler() ? &getLokalerSpieler() : nullptr)
{
}

CEreignis2<bool, const ISpieler *> & CSimulationsBefehlBereitMeldung::ereignis()
{
  // Built at the first call, so a listener can subscribe during static initialisation, whatever
  // the order of the source files.
  static CEreignis2<bool, const ISpieler *> ereignis;
  return ereignis;
}

void CSimulationsBefehlBereitMeldung::anmeldenAnBereit(CEreignisVerbindung2<bool, const ISpieler *> * verbindung) { ereignis().anmelden(verbindung); }

void CSimulationsBefehlBereitMeldung::abmeldenVonBereit(CEreignisVerbindung2<bool, const ISpieler *> * verbindung) { ereignis().abmelden(verbindung); }

void CSimulationsBefehlBereitMeldung::fuehreAus()
{
  // A message that fails the sender check ends here and reaches no listener.
  if (!ABefehlsVermittlerNetzwerk::nenntDenAbsender(*this, mpSpieler))
    return;
  ereignis().feuern(mBereit, mpSpieler);
}

void CSimulationsBefehlBereitMeldung::serialisiereNach(std::ostream & aus) const
{
  speicher(aus, mBereit);
  // The blank ends the reference, so that text written after it stays apart.
  aus << mpSpieler << ' ';
}

void CSimulationsBefehlBereitMeldung::serialisiereVon(std::istream & ein)
{
  lade(ein, mBereit);
  leseSpielerVerweis(ein, mpSpieler, EVerweisOhneZiel::LeerLassen);
}
