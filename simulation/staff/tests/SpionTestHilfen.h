#pragma once

// A running game over the shipped data for spies: the airport hires, a footpath leads from it to
// (12,12), and a rival's snack bar stands beside the path at (16,14). The first player has money
// for every spy job; the rival is a placeholder player.

#include "simulation/buildings/tests/GebaeudeZugangTestHilfen.h"
#include "simulation/players/ASpieler.h"
#include "simulation/players/CDummySpieler.h"
#include "simulation/staff/CSpion.h"

#include <gtest/gtest.h>

class ASpionSpielTest : public AZugangsSpielTest
{
protected:
  void SetUp() override
  {
    starte(40);
    mpSpieler = *ASpieler::getSpielerListe().begin();
    mpRivale = ASpieler::erstelle<CDummySpieler>();
    mpSpieler->getKonto().Einnehmen(100000);
    mpRivale->getKonto().Einnehmen(100000);
    stelleAuf("Flughafen", CKoordinate(20, 20));
    for (int schritt = 1; schritt <= 8; ++schritt)
      legeWeg(CKoordinate(20 - schritt, 20 - schritt), 4, schritt == 8 ? 0x2 : 0xA);
    fabrik().erstelleZugaengeAufAnschlussfeldern(fabrik().getPrototyp("Imbissbude"), CKoordinate(16, 14));
    mpImbiss = &stelleAuf("Imbissbude", CKoordinate(16, 14), true);
    mpImbiss->setBesitzer(*mpRivale);
  }
  ~ASpionSpielTest() override { CDummySpieler::loescheAlleDummySpieler(); }

  CSpion & neuerSpion(ISpieler & spieler)
  {
    CSpion * spion = dynamic_cast<CSpion *>(spieler.stelleAngestelltenEin("Spion"));
    EXPECT_NE(spion, nullptr);
    return *spion;
  }

  // Runs the game until the condition holds, at most that many steps; the steps taken.
  template <class FBedingung>
  int laufeBis(FBedingung bedingung, int hoechstens = 5000)
  {
    int schritte = 0;
    for (; schritte < hoechstens && !bedingung(); ++schritte)
      simulation().schritt();
    return schritte;
  }

  ISpieler * mpSpieler = nullptr;
  ISpieler * mpRivale = nullptr; // the placeholder players own it
  IGebaeude * mpImbiss = nullptr;
};
