/*
 * Compares a player's total animation spending with a minimum amount and builds the goal and
 * progress texts. The figure comes from wert both when a given player is tested and, by way of
 * lokalerWert, when the local player's progress is shown, so test and display use the same
 * measure. Saving writes just the minimum, which operator>> reads back when a condition is built
 * from a stream.
 */
#include "simulation/players/CSiegBedingungMindestAusgabenAnimateur.h"

#include "foundation/LeseRegel.h"
#include "foundation/CHelfer.h"
#include "simulation/players/ISpieler.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/statistics/CAngestelltenStatistik.h"

#include <cstdlib>
#include <istream>
#include <ostream>

CSiegBedingungMindestAusgabenAnimateur::CSiegBedingungMindestAusgabenAnimateur(std::istream & ein) { ein >> *this; }

std::int32_t CSiegBedingungMindestAusgabenAnimateur::wert(const ISpieler & spieler)
{
  // The sign is dropped because the minimum is not negative when read: a total of -5000 counts as
  // 5000 and meets a goal of 5000.
  return std::abs(spieler.getAngestelltenStatistik().getAusgabenAnimation(mcBilanzZeitraumGesamt));
}

std::int32_t CSiegBedingungMindestAusgabenAnimateur::lokalerWert() { return existiertLokalerSpieler() ? wert(getLokalerSpieler()) : 0; }

bool CSiegBedingungMindestAusgabenAnimateur::istErfuellt(ISpieler * spieler)
{
  if (spieler == nullptr)
    return false;
  return wert(*spieler) >= mMindestAusgaben;
}

void CSiegBedingungMindestAusgabenAnimateur::speichern(std::ostream & aus) const { aus << *this; }

std::wstring CSiegBedingungMindestAusgabenAnimateur::getSiegBedingungBeschreibung() const
{
  return baueText("SB_MindestAusgabenAnimateur_Bedingung1", Int2Geld(mMindestAusgaben), "SB_MindestAusgabenAnimateur_Bedingung2");
}

std::wstring CSiegBedingungMindestAusgabenAnimateur::getSiegBedingungErfuellung() const
{
  return baueText("SB_MindestAusgabenAnimateur_Erfuellung1", Int2Geld(lokalerWert()), "SB_MindestAusgabenAnimateur_Erfuellung2");
}

std::istream & operator>>(std::istream & ein, CSiegBedingungMindestAusgabenAnimateur & bedingung)
{
  // Zero is a permitted minimum and is met by a player who has spent nothing.
  leseZahlImBereich(ein, bedingung.mMindestAusgaben, 0, ASiegBedingung::mcGrenzeSiegGeld,
                    "Siegbedingung Mindestausgaben Animateur");
  return ein;
}

std::ostream & operator<<(std::ostream & aus, const CSiegBedingungMindestAusgabenAnimateur & bedingung) { return aus << bedingung.mMindestAusgaben << ' '; }
