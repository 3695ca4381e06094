/*
 * Checks how a building area is walked: from its west corner along rows running north-east, with
 * the following row starting one step further south-east. On the map a north-east step is (+1,-1)
 * and a south-east step is (+1,+1). The row-wise variant is built from such an iterator and visits
 * the same fields ordered by map row. The helper lauf rewinds an iterator and collects what it
 * visits, which leaves the iterator at its end. Reading the text form takes the map from the
 * running simulation, so the tests that read set mpMap first.
 */
#include "simulation/map/CBauFlaechenIterator.h"
#include "simulation/map/CBauFlaechenIteratorZeilenweise.h"

#include "foundation/tests/CLogMitschnitt.h"
#include "simulation/core/tests/CTestSimulation.h"
#include "simulation/map/tests/BauFlaechenTestHilfen.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace
{
using TFelder = std::vector<CKoordinate>;

class CBauFlaechenIteratorTest : public ABauFlaechenTest
{
protected:
  CMap mMap{CIntvector2D(20, 20)};
};
} // namespace

TEST_F(CBauFlaechenIteratorTest, LaufReihenweiseUndZeilenweise)
{
  CBauFlaechenIterator it(&mMap, CKoordinate(4, 6), 3, 2);
  EXPECT_EQ(it.getAnzahlFelder(), 6);
  EXPECT_EQ(lauf(it), (TFelder{{4, 6}, {5, 5}, {6, 4}, {5, 7}, {6, 6}, {7, 5}}));
  // At the end the iterator stands where a third row would start: (4,6) plus two steps of (+1,+1)
  // is (6,8).
  EXPECT_EQ(it.getKoordinate(), CKoordinate(6, 8));
  EXPECT_EQ(it.getZaehler(), 6);

  CBauFlaechenIteratorZeilenweise zeilen(it);
  EXPECT_TRUE(zeilen.istFertig()) << "vor Anfang";
  EXPECT_EQ(lauf(zeilen), (TFelder{{6, 4}, {5, 5}, {7, 5}, {4, 6}, {6, 6}, {5, 7}}));

  // A tall area: every field once, rows from top to bottom, each row west to east.
  CBauFlaechenIteratorZeilenweise hoch(CBauFlaechenIterator(&mMap, CKoordinate(4, 6), 2, 4));
  EXPECT_EQ(lauf(hoch), (TFelder{{5, 5}, {4, 6}, {6, 6}, {5, 7}, {7, 7}, {6, 8}, {8, 8}, {7, 9}}));
}

TEST_F(CBauFlaechenIteratorTest, EckenUndKanten)
{
  CBauFlaechenIterator eins(&mMap, CKoordinate(10, 10), 1, 1);
  EXPECT_EQ(lauf(eins), (TFelder{{10, 10}}));
  // lauf left the iterator behind its field, so it must be rewound before the corners are asked.
  eins.Anfang();
  EXPECT_TRUE(eins.istAufEckeW() && eins.istAufEckeN() && eins.istAufEckeS() && eins.istAufEckeO());
  CBauFlaechenIteratorZeilenweise einsZeilen(eins);
  EXPECT_EQ(lauf(einsZeilen), (TFelder{{10, 10}}));

  CBauFlaechenIterator it(&mMap, CKoordinate(4, 6), 3, 2);
  // A corner lies extent minus one steps from the start: two steps north-east give (6,4), one step
  // south-east gives (5,7), both together give (7,5).
  EXPECT_EQ(it.getKoordinateEckeN(), CKoordinate(6, 4));
  EXPECT_EQ(it.getKoordinateEckeS(), CKoordinate(5, 7));
  EXPECT_EQ(it.getKoordinateEckeO(), CKoordinate(7, 5));
  it.setAufEckeOben();
  EXPECT_TRUE(it.istAufEckeN() && it.istAufKanteNW() && it.istAufKanteNO() && !it.istAufKanteSO());
  EXPECT_EQ(it.getZaehler(), 2);

  // From the south corner along the last row to the east corner, then the end.
  it.setAufEckeUnten();
  // The counter runs on through the rows of three, so the south corner is number 3 and the east
  // corner is 3 * 2 - 1 = 5.
  EXPECT_EQ(it.getZaehler(), 3);
  it.Weiter();
  it.Weiter();
  EXPECT_TRUE(it.istAufEckeO());
  it.Weiter();
  EXPECT_TRUE(it.istFertig());
  it.Weiter();
  EXPECT_EQ(it.getKoordinate(), CKoordinate(6, 8)) << "nach dem Ende bleibt der Lauf stehen";
  it.setAufEckeRechts();
  EXPECT_EQ(it.getZaehler(), 5);
  EXPECT_TRUE(it.istAufKanteSO() && it.istAufKanteNO() && it.istAufIrgendeinerKante());
}

// An area without fields is never walked: the north-east extent 0 would divide by zero.
TEST_F(CBauFlaechenIteratorTest, FlaecheOhneFelderWirdNichtBegangen)
{
  for (auto [no, so] : {std::pair{3, 0}, {0, 3}, {0, 0}})
  {
    CBauFlaechenIterator it(&mMap, CKoordinate(4, 6), no, so);
    EXPECT_TRUE(lauf(it).empty()) << no << " x " << so;
    CBauFlaechenIteratorZeilenweise zeilen(it);
    EXPECT_TRUE(lauf(zeilen).empty()) << no << " x " << so;
  }
}

TEST_F(CBauFlaechenIteratorTest, TextformLiestZurueck)
{
  CTestSimulation simulation;
  simulation.mpMap = &mMap;
  CBauFlaechenIterator it(&mMap, CKoordinate(4, 6), 3, 2);
  it.Anfang();
  it.Weiter();
  std::ostringstream aus;
  aus << it;
  // The values are current field, counter, start, north-east extent, south-east extent and end
  // position; the map is not among them.
  EXPECT_EQ(aus.str(), "(5,5) 1 (4,6) 3 2 (6,8) ");

  std::istringstream ein(aus.str());
  CBauFlaechenIterator gelesen(ein);
  ASSERT_TRUE(ein);
  EXPECT_EQ(gelesen.getMap(), &mMap);
  EXPECT_EQ(gelesen.getAnfangsKoordinate(), CKoordinate(4, 6));
  EXPECT_EQ(gelesen.getAusdehnungNO(), 3);
  EXPECT_EQ(gelesen.getAusdehnungSO(), 2);
  EXPECT_EQ(gelesen.getKoordinate(), CKoordinate(5, 5));
  gelesen.Weiter();
  EXPECT_EQ(gelesen.getKoordinate(), CKoordinate(6, 4));
}

// A command text from a peer must not make an area larger than the map, negative, or unending.
TEST_F(CBauFlaechenIteratorTest, UnsinnigeTextformWirdAbgelehnt)
{
  CTestSimulation simulation;
  simulation.mpMap = &mMap;
  EXPECT_EQ(CBauFlaechenIterator::getGroessteAusdehnung(&mMap), 40);
  // In order: a negative extent in either direction, 41 as one more than allowed, extents whose
  // product overflows an int, a start far off the map, counter 7 in an area of 6 fields, and a
  // text that breaks off.
  for (const char * text : {"(4,6) 0 (4,6) -1 2 (6,8) ", "(4,6) 0 (4,6) 3 -2 (6,8) ", "(4,6) 0 (4,6) 41 2 (6,8) ",
                            "(4,6) 0 (4,6) 2000000000 2000000000 (6,8) ", "(4,6) 0 (-2000000000,6) 3 2 (6,8) ",
                            "(4,6) 7 (4,6) 3 2 (6,8) ", "(4,6) 0 (4,6) 3"})
  {
    CLogMitschnitt log;
    std::istringstream ein(text);
    CBauFlaechenIterator gelesen(ein);
    EXPECT_FALSE(ein) << text;
    // A refused text must leave an area of zero fields, so that code which ignores the stream
    // state still walks nothing.
    EXPECT_EQ(gelesen.getAnzahlFelder(), 0) << text;
    EXPECT_TRUE(lauf(gelesen).empty()) << text;
  }

  // The largest extent the map allows is still read; a wrong end does not keep a walk going.
  std::istringstream ein("(4,6) 0 (4,6) 40 1 (99,99) ");
  CBauFlaechenIterator gelesen(ein);
  ASSERT_TRUE(ein);
  // 40 * 1 fields are visited, so the length of the walk follows from the extents and not from the
  // end (99,99).
  EXPECT_EQ(lauf(gelesen).size(), 40u);
}
