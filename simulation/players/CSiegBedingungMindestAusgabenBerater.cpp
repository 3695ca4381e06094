/*
 * Judges a player by the total marketing spending, taken as a positive amount, against a minimum
 * that is loaded and saved with the condition. The test works on the player passed in, while the
 * progress text takes the local player through lokalerWert; both end in wert. No result is kept
 * between calls, so each call reads the statistics afresh.
 */
#include "simulation/players/CSiegBedingungMindestAusgabenBerater.h"

#include "foundation/LeseRegel.h"
#include "foundation/CHelfer.h"
#include "simulation/players/ISpieler.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/statistics/CAngestelltenStatistik.h"

#include <cstdlib>
#include <istream>
#include <ostream>

CSiegBedingungMindestAusgabenBerater::CSiegBedingungMindestAusgabenBerater(std::istream & ein) { ein >> *this; }

std::int32_t CSiegBedingungMindestAusgabenBerater::wert(const ISpieler & spieler)
{
  // A total of -1200 becomes 1200; without the absolute value a negative total would miss even a
  // minimum of 0.
  return std::abs(spieler.getAngestelltenStatistik().getAusgabenMarketing(mcBilanzZeitraumGesamt));
}

std::int32_t CSiegBedingungMindestAusgabenBerater::lokalerWert() { return existiertLokalerSpieler() ? wert(getLokalerSpieler()) : 0; }

bool CSiegBedingungMindestAusgabenBerater::istErfuellt(ISpieler * spieler)
{
  if (spieler == nullptr)
    return false;
  // Reaching the amount exactly is enough: with a minimum of 1200, 1200 meets the goal and 1199
  // does not.
  return wert(*spieler) >= mMindestAusgaben;
}

void CSiegBedingungMindestAusgabenBerater::speichern(std::ostream & aus) const { aus << *this; }

std::wstring CSiegBedingungMindestAusgabenBerater::getSiegBedingungBeschreibung() const
{
  return baueText("SB_MindestAusgabenBerater_Bedingung1", Int2Geld(mMindestAusgaben), "SB_MindestAusgabenBerater_Bedingung2");
}

std::wstring CSiegBedingungMindestAusgabenBerater::getSiegBedingungErfuellung() const
{
  return baueText("SB_MindestAusgabenBerater_Erfuellung1", Int2Geld(lokalerWert()), "SB_MindestAusgabenBerater_Erfuellung2");
}

std::istream & operator>>(std::istream & ein, CSiegBedingungMindestAusgabenBerater & bedingung)
{
  leseZahlImBereich(ein, bedingung.mMindestAusgaben, 0, ASiegBedingung::mcGrenzeSiegGeld,
                    "Siegbedingung Mindestausgaben Berater");
  return ein;
}

std::ostream & operator<<(std::ostream & aus, const CSiegBedingungMindestAusgabenBerater & bedingung) { return aus << bedingung.mMindestAusgaben << ' '; }
