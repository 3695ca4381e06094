/*
 * Judges the balance of the last completed week, with construction costs taken out, against a
 * required amount. The calendar is asked first, because early in the game there is no booked week
 * to judge; after that wert supplies the figure, as it does for the local player's progress text.
 * The stored amount may be negative, which makes a limited loss a valid goal.
 */
#include "simulation/players/CSiegBedingungWochenGewinn.h"

#include "foundation/LeseRegel.h"

#include "simulation/core/CZeit.h"
#include "simulation/core/ISimulationIntern.h"

#include "foundation/CHelfer.h"
#include "simulation/players/ISpieler.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/statistics/CAngestelltenStatistik.h"

#include <cstdlib>
#include <istream>
#include <ostream>

CSiegBedingungWochenGewinn::CSiegBedingungWochenGewinn(std::int32_t wochenGewinn) : mWochenGewinn(wochenGewinn) {}

CSiegBedingungWochenGewinn::CSiegBedingungWochenGewinn(std::istream & ein) { ein >> *this; }

std::int32_t CSiegBedingungWochenGewinn::wert(const ISpieler & spieler)
{
  const CAngestelltenStatistik & finanzen = spieler.getAngestelltenStatistik();
  // Costs carry a negative sign, so subtracting them adds them back: a balance of -2000 that
  // includes -5000 for building gives a profit of 3000.
  return finanzen.getBilanzSumme(mcBilanzZeitraumLetzteWoche) - finanzen.getAusgabenBaukosten(mcBilanzZeitraumLetzteWoche);
}

std::int32_t CSiegBedingungWochenGewinn::lokalerWert() { return existiertLokalerSpieler() ? wert(getLokalerSpieler()) : 0; }

bool CSiegBedingungWochenGewinn::istErfuellt(ISpieler * spieler)
{
  // The simulation has to exist before its calendar is read below.
  if (spieler == nullptr || !existiertSimulation())
    return false;
  // The calendar starts a week before the statistics book the last one: on the first day of week 2,
  // until its week-end event has run, no week has been booked yet.
  const CZeit & zeit = getSimulation().getZeit();
  const std::uint32_t woche = zeit.getWocheSeitBeginnAlsInt();
  // Week 2 on weekday 0 is still refused, week 2 on weekday 1 is judged. Without this, a goal of 0
  // or less could be met by a week that was never booked.
  if (woche < 2 || (woche == 2 && zeit.getWochenTagAlsInt() == 0))
    return false;
  return wert(*spieler) >= mWochenGewinn;
}

void CSiegBedingungWochenGewinn::speichern(std::ostream & aus) const { aus << *this; }

std::wstring CSiegBedingungWochenGewinn::getSiegBedingungBeschreibung() const
{
  return baueText("SB_Wochengewinn_Bedingung1", betragText(mWochenGewinn), "SB_Wochengewinn_Bedingung2");
}

std::wstring CSiegBedingungWochenGewinn::getSiegBedingungErfuellung() const
{
  return baueText("SB_Wochengewinn_Erfuellung1", betragText(lokalerWert()), "SB_Wochengewinn_Erfuellung2");
}

std::istream & operator>>(std::istream & ein, CSiegBedingungWochenGewinn & bedingung)
{
  // The range reaches below zero: a goal of -1000 is met by a loss of 800, since -800 is the
  // larger number.
  leseZahlImBereich(ein, bedingung.mWochenGewinn, -ASiegBedingung::mcGrenzeSiegGeld, ASiegBedingung::mcGrenzeSiegGeld,
                    "Siegbedingung Wochengewinn");
  return ein;
}

std::ostream & operator<<(std::ostream & aus, const CSiegBedingungWochenGewinn & bedingung) { return aus << bedingung.mWochenGewinn << ' '; }
