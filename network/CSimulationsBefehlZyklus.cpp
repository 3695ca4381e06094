/*
 * Turns a cycle of commands into text and back, and hands a received cycle to the command broker.
 * Writing and reading mirror each other, so a change to one format needs the same change in the
 * other. Carrying out a cycle runs none of its commands here; they go on as unparsed texts.
 */
#include "network/CSimulationsBefehlZyklus.h"

#include "foundation/CLog.h"
#include "network/ABefehlsVermittlerNetzwerk.h"
#include "simulation/core/IBefehlsVermittler.h"

#include <istream>
#include <ostream>

const CKlassenName CSimulationsBefehlZyklus::mKlassenName("CSimulationsBefehlZyklus");
// Must stay below mKlassenName: statics in one file are initialised in order of definition, and
// this constructor takes the name.
const CSimulationsBefehlZyklus CSimulationsBefehlZyklus::mRegistriereDies(CSimulationsBefehlZyklus::mKlassenName);
const CKlassenName CSimulationsBefehlZyklusAbsender::mKlassenName("CSimulationsBefehlZyklusAbsender");
const CSimulationsBefehlZyklusAbsender
  CSimulationsBefehlZyklusAbsender::mRegistriereDies(CSimulationsBefehlZyklusAbsender::mKlassenName);

CSimulationsBefehlZyklus::CSimulationsBefehlZyklus(int zyklusNummer, std::uint32_t dpnid,
                                                   const std::list<CBefehlAlsText> & befehle)
  : mBefehle(befehle), mZyklusNummer(zyklusNummer), mDPNID(dpnid)
{
}

void CSimulationsBefehlZyklus::fuehreAus()
{
  if (!existiertBefehlsVermittler())
    return;
  std::uint32_t absender = mDPNID;
  if (ABefehlsVermittlerNetzwerk::getEmpfangsAbsender(absender) && absender != mDPNID)
    CLog::warnung("Netzwerk: Zyklus nennt Spieler " + std::to_string(mDPNID) + ", kam aber von Spieler " +
                  std::to_string(absender));
  getBefehlsVermittler().neueSimulationsBefehle(absender, mBefehle);
}

void CSimulationsBefehlZyklus::serialisiereNach(std::ostream & aus) const
{
  // Cycle -3 of sender 7 with no commands gives "-3: 7 {}".
  aus << mZyklusNummer << ": " << mDPNID << " {";
  for (const CBefehlAlsText & befehl : mBefehle)
    aus << befehl;
  aus << '}';
}

void CSimulationsBefehlZyklus::serialisiereVon(std::istream & ein)
{
  char zeichen = 0;
  ein >> mZyklusNummer >> zeichen >> mDPNID >> zeichen;
  // Text that ends before '}' fails this extraction, so the stream reports a failed read.
  while (ein >> zeichen)
  {
    if (zeichen == '}')
      return;
    // Checked after '}', so exactly 4096 entries still pass and the 4097th fails.
    if (mBefehle.size() >= mcMaxBefehle)
    {
      CLog::fehler("Netzwerk: Zyklus mit mehr als " + std::to_string(mcMaxBefehle) + " Befehlen verworfen");
      ein.setstate(std::ios::failbit);
      return;
    }
    // The character already belongs to the next entry, whose own reader needs it.
    ein.putback(zeichen);
    CBefehlAlsText befehl;
    if (!(ein >> befehl))
      return;
    mBefehle.push_back(befehl);
  }
}

void CSimulationsBefehlZyklusAbsender::serialisiereNach(std::ostream & aus) const { aus << mDPNID; }

void CSimulationsBefehlZyklusAbsender::serialisiereVon(std::istream & ein) { ein >> mDPNID; }
