/*
 * Checks the current week against a latest allowed week and builds the matching texts. The limit
 * is the only state, and the week is fetched anew for each test and each progress text.
 */
#include "simulation/players/CSiegBedingungHoechstZeit.h"

#include "foundation/LeseRegel.h"
#include "foundation/CHelfer.h"
#include "simulation/players/ISpieler.h"

#include <cstdlib>
#include <istream>
#include <ostream>

CSiegBedingungHoechstZeit::CSiegBedingungHoechstZeit(std::uint32_t wochen) : mWochen(wochen) {}

CSiegBedingungHoechstZeit::CSiegBedingungHoechstZeit(std::istream & ein) { ein >> *this; }

// The player plays no part, so the result is the same for everyone, null included. The last week
// counts: a limit of 10 holds in week 10 and fails in week 11.
bool CSiegBedingungHoechstZeit::istErfuellt(ISpieler *) { return getAktuelleWoche() <= mWochen; }

void CSiegBedingungHoechstZeit::speichern(std::ostream & aus) const { aus << *this; }

std::wstring CSiegBedingungHoechstZeit::getSiegBedingungBeschreibung() const
{
  return baueText("SB_Hoechstzeit_Bedingung1", CHelfer::string2wstring(UInt2String(mWochen)), "SB_Hoechstzeit_Bedingung2");
}

std::wstring CSiegBedingungHoechstZeit::getSiegBedingungErfuellung() const
{
  return baueText("SB_Hoechstzeit_Erfuellung1", std::to_wstring(getAktuelleWoche()), "SB_Hoechstzeit_Erfuellung2");
}

std::istream & operator>>(std::istream & ein, CSiegBedingungHoechstZeit & bedingung)
{
  leseZahlImBereich(ein, bedingung.mWochen, 0u, ASiegBedingung::mcGrenzeSiegWochen,
                    "Siegbedingung Hoechstzeit");
  return ein;
}

// The trailing blank separates the number from whatever is written next.
std::ostream & operator<<(std::ostream & aus, const CSiegBedingungHoechstZeit & bedingung) { return aus << bedingung.mWochen << ' '; }
