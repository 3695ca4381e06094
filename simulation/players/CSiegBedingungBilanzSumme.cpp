/*
 * Tests a player's balance over the whole game against a target amount and describes both as text.
 * The test measures the player it is given, while the progress text measures the local player
 * afresh each time, so it does not depend on an earlier test. Saving and loading share the stream
 * operators.
 */
#include "simulation/players/CSiegBedingungBilanzSumme.h"

#include "foundation/LeseRegel.h"
#include "foundation/CHelfer.h"
#include "simulation/players/ISpieler.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/statistics/CAngestelltenStatistik.h"

#include <cstdlib>
#include <istream>
#include <ostream>

CSiegBedingungBilanzSumme::CSiegBedingungBilanzSumme(std::int32_t bilanzSumme) : mBilanzSumme(bilanzSumme) {}

CSiegBedingungBilanzSumme::CSiegBedingungBilanzSumme(std::istream & ein) { ein >> *this; }

std::int32_t CSiegBedingungBilanzSumme::wert(const ISpieler & spieler)
{
  return spieler.getAngestelltenStatistik().getBilanzSumme(mcBilanzZeitraumGesamt);
}

std::int32_t CSiegBedingungBilanzSumme::lokalerWert() { return existiertLokalerSpieler() ? wert(getLokalerSpieler()) : 0; }

bool CSiegBedingungBilanzSumme::istErfuellt(ISpieler * spieler)
{
  if (spieler == nullptr)
    return false;
  // Reaching the amount exactly is enough. Targets may be negative: with -500 a balance of -300
  // passes and -501 fails.
  return wert(*spieler) >= mBilanzSumme;
}

void CSiegBedingungBilanzSumme::speichern(std::ostream & aus) const { aus << *this; }

std::wstring CSiegBedingungBilanzSumme::getSiegBedingungBeschreibung() const
{
  return baueText("SB_Bilanzsumme_Bedingung1", betragText(mBilanzSumme), "SB_Bilanzsumme_Bedingung2");
}

std::wstring CSiegBedingungBilanzSumme::getSiegBedingungErfuellung() const
{
  return baueText("SB_Bilanzsumme_Erfuellung1", betragText(lokalerWert()), "SB_Bilanzsumme_Erfuellung2");
}

std::istream & operator>>(std::istream & ein, CSiegBedingungBilanzSumme & bedingung)
{
  // The range is symmetric around zero because a target may lie below it.
  leseZahlImBereich(ein, bedingung.mBilanzSumme, -ASiegBedingung::mcGrenzeSiegGeld, ASiegBedingung::mcGrenzeSiegGeld,
                    "Siegbedingung Bilanzsumme");
  return ein;
}

std::ostream & operator<<(std::ostream & aus, const CSiegBedingungBilanzSumme & bedingung) { return aus << bedingung.mBilanzSumme << ' '; }
