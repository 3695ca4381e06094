/*
 * Compares the current game week with a stored number of weeks, for the test as well as for the
 * progress text. The player plays no part, so every player meets the goal in the same week. The
 * number comes from the caller or from a stream and is all that is saved.
 */
#include "simulation/players/CSiegBedingungSpielZeit.h"

#include "foundation/LeseRegel.h"
#include "foundation/CHelfer.h"
#include "simulation/players/ISpieler.h"

#include <cstdlib>
#include <istream>
#include <ostream>

CSiegBedingungSpielZeit::CSiegBedingungSpielZeit(std::uint32_t wochen) : mWochen(wochen) {}

CSiegBedingungSpielZeit::CSiegBedingungSpielZeit(std::istream & ein) { ein >> *this; }

// The week itself counts: with 10 weeks the goal is missed in week 9 and met from week 10 on. A
// null player is accepted here.
bool CSiegBedingungSpielZeit::istErfuellt(ISpieler *) { return getAktuelleWoche() >= mWochen; }

void CSiegBedingungSpielZeit::speichern(std::ostream & aus) const { aus << *this; }

std::wstring CSiegBedingungSpielZeit::getSiegBedingungBeschreibung() const
{
  return baueText("SB_Spielzeit_Bedingung1", CHelfer::string2wstring(UInt2String(mWochen)), "SB_Spielzeit_Bedingung2");
}

std::wstring CSiegBedingungSpielZeit::getSiegBedingungErfuellung() const
{
  return baueText("SB_Spielzeit_Erfuellung1", std::to_wstring(getAktuelleWoche()), "SB_Spielzeit_Erfuellung2");
}

std::istream & operator>>(std::istream & ein, CSiegBedingungSpielZeit & bedingung)
{
  leseZahlImBereich(ein, bedingung.mWochen, 0u, ASiegBedingung::mcGrenzeSiegWochen,
                    "Siegbedingung Spielzeit");
  return ein;
}

std::ostream & operator<<(std::ostream & aus, const CSiegBedingungSpielZeit & bedingung) { return aus << bedingung.mWochen << ' '; }
