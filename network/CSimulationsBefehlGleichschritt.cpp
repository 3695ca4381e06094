#include "network/CSimulationsBefehlGleichschritt.h"

#include "network/ABefehlsVermittlerNetzwerk.h"

#include <istream>
#include <ostream>

const CKlassenName CSimulationsBefehlZyklusAbschied::mKlassenName("CSimulationsBefehlZyklusAbschied");
const CSimulationsBefehlZyklusAbschied CSimulationsBefehlZyklusAbschied::mRegistriereDies(CSimulationsBefehlZyklusAbschied::mKlassenName);
const CKlassenName CSimulationsBefehlZyklusPruefsumme::mKlassenName("CSimulationsBefehlZyklusPruefsumme");
const CSimulationsBefehlZyklusPruefsumme
  CSimulationsBefehlZyklusPruefsumme::mRegistriereDies(CSimulationsBefehlZyklusPruefsumme::mKlassenName);
const CKlassenName CSimulationsBefehlWarteAuf::mKlassenName("CSimulationsBefehlWarteAuf");
const CSimulationsBefehlWarteAuf CSimulationsBefehlWarteAuf::mRegistriereDies(CSimulationsBefehlWarteAuf::mKlassenName);
const CKlassenName CSimulationsBefehlLebenszeichen::mKlassenName("CSimulationsBefehlLebenszeichen");
const CSimulationsBefehlLebenszeichen CSimulationsBefehlLebenszeichen::mRegistriereDies(CSimulationsBefehlLebenszeichen::mKlassenName);

void CSimulationsBefehlLebenszeichen::fuehreAus()
{
  std::uint32_t absender = 0;
  if (ABefehlsVermittlerNetzwerk::getEmpfangsAbsender(absender))
    ABefehlsVermittlerNetzwerk::lebenszeichenVon(absender);
}

void CSimulationsBefehlZyklusAbschied::serialisiereNach(std::ostream & aus) const
{
  aus << mDPNID << ' ' << mSitzungsGrund << ' ' << mAbschied << ' ' << mZyklus;
}

void CSimulationsBefehlZyklusAbschied::serialisiereVon(std::istream & ein)
{
  ein >> mDPNID >> mSitzungsGrund >> mAbschied >> mZyklus;
}

void CSimulationsBefehlZyklusPruefsumme::serialisiereNach(std::ostream & aus) const
{
  aus << mZyklus << ' ' << mSchritt << ' ' << mSumme;
}

void CSimulationsBefehlZyklusPruefsumme::serialisiereVon(std::istream & ein) { ein >> mZyklus >> mSchritt >> mSumme; }

void CSimulationsBefehlWarteAuf::fuehreAus() { ABefehlsVermittlerNetzwerk::wartetAufLautHost(mSekunden, mWartetAuf); }

void CSimulationsBefehlWarteAuf::serialisiereNach(std::ostream & aus) const
{
  aus << mSekunden << ' ' << mWartetAuf.size();
  for (std::uint32_t dpnid : mWartetAuf)
    aus << ' ' << dpnid;
}

void CSimulationsBefehlWarteAuf::serialisiereVon(std::istream & ein)
{
  std::size_t anzahl = 0;
  ein >> mSekunden >> anzahl;
  if (!ein || anzahl > mcMaxTeilnehmer)
  {
    ein.setstate(std::ios::failbit);
    return;
  }
  mWartetAuf.resize(anzahl);
  for (std::uint32_t & dpnid : mWartetAuf)
    ein >> dpnid;
}
