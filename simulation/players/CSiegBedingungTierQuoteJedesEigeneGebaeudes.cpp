/*
 * Checks the animal quota building by building and remembers how many buildings were examined and
 * how many fell short. istErfuellt fills these two counts and getSiegBedingungErfuellung merely
 * reads them, so a test has to run before the progress text says anything. The counts are not
 * saved; the stream carries just the quota.
 */
#include "simulation/players/CSiegBedingungTierQuoteJedesEigeneGebaeudes.h"

#include "foundation/LeseRegel.h"
#include "foundation/CHelfer.h"
#include "simulation/buildings/CGebaeude.h"

#include <istream>
#include <ostream>

CSiegBedingungTierQuoteJedesEigeneGebaeudes::CSiegBedingungTierQuoteJedesEigeneGebaeudes(std::istream & ein)
{
  ein >> *this;
}

bool CSiegBedingungTierQuoteJedesEigeneGebaeudes::istErfuellt(ISpieler * spieler)
{
  // Both counts restart with each test; otherwise a building that once fell short would keep the
  // goal out of reach for good.
  mAnzahlUnterQuote = 0;
  mAnzahlGeprueft = 0;
  for (const CGebaeude * gebaeude : getGebaeudeDesSpielers(spieler))
  {
    // Buildings without an animal world and building sites enter neither count, so starting a new
    // enclosure does not spoil the goal.
    if (!gebaeude->hatTierWelt() || gebaeude->istBaustelle())
      continue;
    ++mAnzahlGeprueft;
    // A building exactly at the quota passes: at 80, a value of 80 is fine and 79.5 falls short.
    if (gebaeude->getTierQuote() < mTierQuote)
      ++mAnzahlUnterQuote;
  }
  return mAnzahlUnterQuote == 0;
}

void CSiegBedingungTierQuoteJedesEigeneGebaeudes::speichern(std::ostream & aus) const { aus << *this; }

std::wstring CSiegBedingungTierQuoteJedesEigeneGebaeudes::getSiegBedingungBeschreibung() const
{
  // The fraction is dropped; a quota from a file beyond any percentage shows as 0 instead of an
  // undefined conversion.
  const bool darstellbar = mTierQuote > -1.0e9f && mTierQuote < 1.0e9f;
  return baueText("SB_TierQuote_Bedingung1",
                  CHelfer::string2wstring(Int2String(darstellbar ? static_cast<int>(mTierQuote) : 0)),
                  "SB_TierQuote_Bedingung2");
}

std::wstring CSiegBedingungTierQuoteJedesEigeneGebaeudes::getSiegBedingungErfuellung() const
{
  // The buildings that pass are shown against those examined: 5 examined with 2 below the quota
  // gives "3/5".
  return baueText("SB_TierQuote_Erfuellung1",
                  CHelfer::string2wstring(Int2String(mAnzahlGeprueft - mAnzahlUnterQuote) + "/" +
                                          Int2String(mAnzahlGeprueft)),
                  "SB_TierQuote_Erfuellung2");
}

std::istream & operator>>(std::istream & ein, CSiegBedingungTierQuoteJedesEigeneGebaeudes & bedingung)
{
  leseZahlImBereich(ein, bedingung.mTierQuote, 0.0f, 100.0f, "Siegbedingung Tierquote");
  return ein;
}

std::ostream & operator<<(std::ostream & aus, const CSiegBedingungTierQuoteJedesEigeneGebaeudes & bedingung)
{
  return aus << static_cast<double>(bedingung.mTierQuote) << ' ';
}
