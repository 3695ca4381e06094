/*
 * Writes and reads the session's lock-step entries as blank-separated text, and hands signs of
 * life and waiting notices to the network broker when they are carried out. Each reader must take
 * the fields in its writer's order; unusable input is reported by setting failbit on the stream.
 */
#include "network/CSimulationsBefehlGleichschritt.h"

#include "foundation/CLog.h"
#include "foundation/LogZitat.h"
#include "network/ABefehlsVermittlerNetzwerk.h"

#include <algorithm>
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
  // Without a known sender of the message being received, the sign of life counts for nobody.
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
  // Cycle 7, step 40 and sum 99 give "7 40 99"; with one block abc of sum 5 the text is "7 40 99 {
  // abc 5 }".
  aus << mZyklus << ' ' << mSchritt << ' ' << mSumme;
  if (mBloecke.empty())
    return;
  aus << " {";
  for (const auto & [name, summe] : mBloecke)
    aus << ' ' << name << ' ' << summe;
  aus << " }";
}

namespace
{
// A block's name as the save's reader gives it: letters only.
bool istBlockName(const std::string & name)
{
  // Digits and braces are ruled out, so neither a sum nor a bracket can pass for a name.
  return !name.empty() && name.size() <= 40 &&
         std::all_of(name.begin(), name.end(), [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}
} // namespace

void CSimulationsBefehlZyklusPruefsumme::serialisiereVon(std::istream & ein)
{
  ein >> mZyklus >> mSchritt >> mSumme;
  mBloecke.clear();
  // The sums of the blocks may be missing; the whole sum alone still counts.
  if (!ein || ein.eof())
    return;
  ein >> std::ws;
  // The end is tested before peek, which would set failbit there and spoil a valid entry. A
  // character other than '{' stays in the stream for the next reader.
  if (ein.eof() || ein.peek() != '{')
    return;
  ein.get();
  std::string wort;
  while (ein >> wort && wort != "}")
  {
    std::uint64_t summe = 0;
    // 64 blocks are accepted; the name of a 65th fails before its sum is read.
    if (mBloecke.size() >= mcMaxBloecke || !istBlockName(wort) || !(ein >> summe))
    {
      CLog::fehler("Netzwerk: Pruefsumme mit unlesbarer Blockliste bei \"" + logZitat(wort) + "\"; verworfen");
      ein.setstate(std::ios::failbit);
      return;
    }
    mBloecke.emplace_back(wort, summe);
  }
  // If the text ran out, wort is empty or still holds the last name, never the closing bracket.
  if (wort != "}")
  {
    CLog::fehler("Netzwerk: die Blockliste einer Pruefsumme endet nicht; verworfen");
    ein.setstate(std::ios::failbit);
  }
}

std::string CSimulationsBefehlZyklusPruefsumme::ersterAbweichenderBlock(const TBloecke & unsere, const TBloecke & ihre)
{
  if (unsere.empty() || ihre.empty())
    return {};
  // Compares by position, name and sum together: A 5, B 7 against A 5, B 9 gives "B", and so does
  // a list holding just A 5. Further blocks at the end of `ihre` are not looked at.
  for (std::size_t i = 0; i < unsere.size(); ++i)
    if (i >= ihre.size() || unsere[i] != ihre[i])
      return unsere[i].first;
  return {};
}

void CSimulationsBefehlWarteAuf::fuehreAus() { ABefehlsVermittlerNetzwerk::wartetAufLautHost(mSekunden, mWartetAuf); }

void CSimulationsBefehlWarteAuf::serialisiereNach(std::ostream & aus) const
{
  // The count goes first so that the reader knows how many numbers follow: 12 seconds for
  // participants 3 and 8 become "12 2 3 8".
  aus << mSekunden << ' ' << mWartetAuf.size();
  for (std::uint32_t dpnid : mWartetAuf)
    aus << ' ' << dpnid;
}

void CSimulationsBefehlWarteAuf::serialisiereVon(std::istream & ein)
{
  std::size_t anzahl = 0;
  ein >> mSekunden >> anzahl;
  // The count is checked before resize, so a received number cannot demand a huge allocation: 16
  // passes, 17 fails.
  if (!ein || anzahl > mcMaxTeilnehmer)
  {
    ein.setstate(std::ios::failbit);
    return;
  }
  mWartetAuf.resize(anzahl);
  for (std::uint32_t & dpnid : mWartetAuf)
    ein >> dpnid;
}
