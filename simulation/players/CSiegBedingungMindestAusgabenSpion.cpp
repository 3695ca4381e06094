/*
 * Turns a player's total sabotage spending into a goal: the absolute total has to reach a stored
 * minimum. The minimum is the sole state of the condition and travels through the stream
 * operators, whereas the spending is fetched from the player's statistics whenever a test or a
 * progress text needs it. A condition built from a stream relies on the caller to check that
 * stream afterwards.
 */
#include "simulation/players/CSiegBedingungMindestAusgabenSpion.h"

#include "foundation/LeseRegel.h"
#include "foundation/CHelfer.h"
#include "simulation/players/ISpieler.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/statistics/CAngestelltenStatistik.h"

#include <cstdlib>
#include <istream>
#include <ostream>

CSiegBedingungMindestAusgabenSpion::CSiegBedingungMindestAusgabenSpion(std::istream & ein) { ein >> *this; }

std::int32_t CSiegBedingungMindestAusgabenSpion::wert(const ISpieler & spieler)
{
  return std::abs(spieler.getAngestelltenStatistik().getAusgabenSabotage(mcBilanzZeitraumGesamt));
}

// The check has to come before getLokalerSpieler, so that the progress text can also be built
// without a local player.
std::int32_t CSiegBedingungMindestAusgabenSpion::lokalerWert() { return existiertLokalerSpieler() ? wert(getLokalerSpieler()) : 0; }

bool CSiegBedingungMindestAusgabenSpion::istErfuellt(ISpieler * spieler)
{
  if (spieler == nullptr)
    return false;
  // A total of -300 is compared as 300, so it meets a minimum of 300 and misses one of 301.
  return wert(*spieler) >= mMindestAusgaben;
}

void CSiegBedingungMindestAusgabenSpion::speichern(std::ostream & aus) const { aus << *this; }

std::wstring CSiegBedingungMindestAusgabenSpion::getSiegBedingungBeschreibung() const
{
  return baueText("SB_MindestAusgabenSpion_Bedingung1", Int2Geld(mMindestAusgaben), "SB_MindestAusgabenSpion_Bedingung2");
}

std::wstring CSiegBedingungMindestAusgabenSpion::getSiegBedingungErfuellung() const
{
  return baueText("SB_MindestAusgabenSpion_Erfuellung1", Int2Geld(lokalerWert()), "SB_MindestAusgabenSpion_Erfuellung2");
}

std::istream & operator>>(std::istream & ein, CSiegBedingungMindestAusgabenSpion & bedingung)
{
  leseZahlImBereich(ein, bedingung.mMindestAusgaben, 0, ASiegBedingung::mcGrenzeSiegGeld,
                    "Siegbedingung Mindestausgaben Spion");
  return ein;
}

std::ostream & operator<<(std::ostream & aus, const CSiegBedingungMindestAusgabenSpion & bedingung) { return aus << bedingung.mMindestAusgaben << ' '; }
