/*
 * Drives one cursor through area and activity changes with two listeners subscribed, and checks
 * running counts of how often each was called.
 */
#include "gui/gamestate/CSpielAnsichtsCursor.h"
#include "gui/gamestate/tests/SpielZustandTestHilfen.h"
#include "simulation/map/CBauFlaeche.h"
#include "simulation/map/CMap.h"

#include <gtest/gtest.h>

// Every area is published, also an equal one; the activity only when it changes; a listener that
// leaves while the event fires is gone after the firing.
TEST(SpielAnsichtsCursorTest, AenderungsEreignis)
{
  CMap map(CIntvector2D(8, 8));
  CSpielAnsichtsCursor cursor;
  EXPECT_EQ(cursor.getBauFlaeche(), nullptr);
  EXPECT_FALSE(cursor.istAktiv());
  EXPECT_EQ(cursor.mAnfangsFeld, CKoordinate(-1000, -1000));
  EXPECT_EQ(cursor.mEndFeld, CKoordinate(-1000, -1000));
  int gefeuert = 0;
  CSzTestVerbindung1<const CSpielAnsichtsCursor *> zaehler([&](const CSpielAnsichtsCursor * c) {
    EXPECT_EQ(c, &cursor);
    ++gefeuert;
  });
  int einmal = 0;
  // Captured by reference, so the lambda sees the address assigned below; that must happen before
  // the first event fires.
  CSzTestVerbindung1<const CSpielAnsichtsCursor *> * selbst = nullptr;
  CSzTestVerbindung1<const CSpielAnsichtsCursor *> gehtWeg([&](const CSpielAnsichtsCursor *) {
    ++einmal;
    cursor.abmeldenVonAenderung(selbst);
  });
  selbst = &gehtWeg;
  cursor.anmeldenAnAenderung(&gehtWeg);
  // Subscribed after gehtWeg, so the count also shows that a removal during the firing does not
  // make this listener miss the event.
  cursor.anmeldenAnAenderung(&zaehler);

  const CBauFlaeche flaeche(&map, CKoordinate(2, 3), 2, 1);
  cursor.setzeBauFlaeche(flaeche);
  cursor.setzeBauFlaeche(flaeche);
  EXPECT_EQ(gefeuert, 2);
  EXPECT_EQ(einmal, 1);
  ASSERT_NE(cursor.getBauFlaeche(), nullptr);
  EXPECT_NE(cursor.getBauFlaeche(), &flaeche) << "a copy of its own";
  cursor.setzeAktiv(true);
  cursor.setzeAktiv(true);
  // Two area calls plus one real switch to active make 3; the repeated true adds nothing.
  EXPECT_EQ(gefeuert, 3);
  cursor.setzeAktiv(false);
  EXPECT_EQ(gefeuert, 4);
  // Locals are destroyed in reverse order, so zaehler goes before cursor; gehtWeg has already
  // removed itself.
  cursor.abmeldenVonAenderung(&zaehler);
}
