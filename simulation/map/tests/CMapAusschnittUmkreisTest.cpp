/*
 * Tests the walks over part of a map: row by row through a rectangle, and ring by ring around a
 * centre. Field positions are those whose column and row add up to an even number, so a row holds
 * every second column. The rectangle walk covers the whole map until setAusschnitt narrows it. The
 * ring walk shuffles positions with the global simulation random numbers, so its order depends on
 * the seed and on how many numbers were drawn before.
 */
#include "simulation/map/CMapAusschnitt.h"
#include "simulation/map/tests/MapTestHilfen.h"
#include "simulation/map/CMapAusschnittIterator.h"
#include "simulation/map/CMapPosition.h"
#include "simulation/map/CMapUmkreisIterator.h"

#include "foundation/ZufallSimu.h"
#include "simulation/map/CMap.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <vector>

namespace
{
// Steps to one of the eight neighbouring fields between two field positions.
int nachbarSchritte(const CKoordinate & a, const CKoordinate & b)
{
  // A diagonal neighbour is (1,1) away and a straight one (2,0) or (0,2), so every step is worth
  // 2. From (5,5) to (8,6) that is (3 + 1) / 2 = 2 steps.
  const int dx = std::abs(a.getSpalte() - b.getSpalte()), dy = std::abs(a.getZeile() - b.getZeile());
  return (dx + dy) / 2;
}
} // namespace

TEST(CMapAusschnittIteratorTest, GanzeMapWieDerMapIterator)
{
  CMap map(CIntvector2D(9, 7));
  CMapAusschnittIterator ausschnitt(&map);
  CMapIterator ganz(&map);
  EXPECT_EQ(lauf(ausschnitt), lauf(ganz));
}

TEST(CMapAusschnittIteratorTest, AusschnittWirdZeilenweiseDurchlaufen)
{
  CMap map(CIntvector2D(9, 7));
  CMapAusschnittIterator it(&map);
  // Column, row, width and height: columns 2 to 5 and rows 2 to 4.
  it.setAusschnitt(CRechteck(2, 2, 4, 3));
  EXPECT_EQ(lauf(it), (std::vector<CKoordinate>{{2, 2}, {4, 2}, {3, 3}, {5, 3}, {2, 4}, {4, 4}}));
  it.Anfang();
  it.Weiter();
  it.Weiter();
  // Two steps lead to (3,3); relative to the corner (2,2) that is (1,1).
  EXPECT_EQ(it.getRelativePosition(), CKoordinate(1, 1));
  EXPECT_EQ(it.getRelativeSpalte(), 1);
  EXPECT_EQ(it.getRelativeZeile(), 1);
  it.setRelativePosition({2, 2});
  EXPECT_EQ(it.getAbsolutePosition(), CKoordinate(4, 4));

  // One column wide: the next row would start at relative column 1, outside.
  it.setAusschnitt(CRechteck(2, 2, 1, 3));
  EXPECT_EQ(lauf(it), std::vector<CKoordinate>{CKoordinate(2, 2)});

  // Not clipped to the map.
  it.setAusschnitt(CRechteck(-2, -2, 3, 1));
  EXPECT_EQ(lauf(it), (std::vector<CKoordinate>{{-2, -2}, {0, -2}}));

  CMapAusschnittIterator kopie(it);
  kopie.setAusschnitt(CRechteck(0, 0, 1, 1));
  EXPECT_EQ(it.getAusschnitt().getPositionX(), -2);
}

TEST(CMapAusschnittIteratorTest, MapAusschnittUndMapPosition)
{
  CMap map(CIntvector2D(9, 7));
  CMapAusschnitt ganz(&map);
  EXPECT_EQ(ganz.getIterator().getAusschnitt().getBreite(), 9);
  CMapAusschnitt teil(&map, CRechteck(2, 3, 4, 2));
  // Columns 2 to 5 and rows 3 to 4 are inside. The test asks for the rectangle alone, so (2,3)
  // counts although it is no field position.
  EXPECT_TRUE(teil.istPositionInAusschnitt({2, 3}));
  EXPECT_TRUE(teil.istPositionInAusschnitt({5, 4}));
  EXPECT_FALSE(teil.istPositionInAusschnitt({6, 3}));
  EXPECT_FALSE(teil.istPositionInAusschnitt({2, 5}));
  CMapAusschnitt kopie(ganz);
  kopie = teil;
  EXPECT_TRUE(kopie.istPositionInAusschnitt({2, 3}));
  EXPECT_FALSE(kopie.istPositionInAusschnitt({0, 0}));

  CMapPosition position;
  EXPECT_EQ(position.getAusmasse(), CIntvector2D(1, 1));
  position.setKoordinate({10, 10});
  EXPECT_EQ(position.getKoordinateRechts(), CKoordinate(10, 10));
  position.setAusmasse({3, 2});
  // Two steps (+1,-1) and one step (+1,+1) from (10,10) lead to (13,9).
  EXPECT_EQ(position.getKoordinateRechts(), CKoordinate(13, 9));
  CMapPosition andere;
  andere = position;
  position.setAusmasse({1, 1});
  EXPECT_EQ(andere.getAusmasse(), CIntvector2D(3, 2));
}

TEST(CMapUmkreisIteratorTest, RingeNachAussenInZufaelligerOrdnung)
{
  CMap map(CIntvector2D(11, 11));
  const CKoordinate zentrum(5, 5);
  for (int maxRing = 0; maxRing <= 4; ++maxRing)
  {
    CMapUmkreisIterator it(&map, zentrum, maxRing);
    EXPECT_TRUE(it.istFertig());
    const std::vector<CKoordinate> besucht = lauf(it);
    // Ring r has 8r positions, together 4 * R * (R + 1) plus the centre, 81 for R = 4. Nothing is
    // clipped: ring 4 reaches column 13 on a map 11 wide.
    ASSERT_EQ(besucht.size(), static_cast<std::size_t>(1 + 4 * maxRing * (maxRing + 1))) << maxRing;
    EXPECT_EQ(besucht.front(), zentrum);
    EXPECT_EQ(std::set<CKoordinate>(besucht.begin(), besucht.end()).size(), besucht.size());
    // Ring after ring, each ring's edge positions before its four axis positions.
    std::size_t i = 1;
    for (int r = 1; r <= maxRing; ++r)
      for (int j = 0; j < 8 * r; ++j, ++i)
      {
        EXPECT_TRUE(besucht[i].istGueltig());
        EXPECT_EQ(nachbarSchritte(besucht[i], zentrum), r) << besucht[i].alsString();
        const bool achse = besucht[i].getSpalte() == zentrum.getSpalte() || besucht[i].getZeile() == zentrum.getZeile();
        EXPECT_EQ(achse, j >= 8 * r - 4) << besucht[i].alsString();
      }
  }
}

TEST(CMapUmkreisIteratorTest, GleicherZufallGleicheReihenfolge)
{
  CMap map(CIntvector2D(11, 11));
  CMapUmkreisIterator it(&map, {1, 1}, 3);
  setzeZurueckZufallSimu(42);
  const std::vector<CKoordinate> erster = lauf(it);
  setzeZurueckZufallSimu(42);
  const std::vector<CKoordinate> zweiter = lauf(it);
  // Goes on in the random stream without a reset, hence the other order.
  const std::vector<CKoordinate> dritter = lauf(it);
  EXPECT_EQ(erster, zweiter);
  EXPECT_NE(erster, dritter);
  // The ring walk draws 3 + (8r - 5) numbers per ring r from the global stream.
  setzeZurueckZufallSimu(42);
  lauf(it);
  const int nachher = getAktuellerZufallSimu();
  setzeZurueckZufallSimu(42);
  for (int r = 1; r <= 3; ++r)
    for (int n = 0; n < 3 + 8 * r - 5; ++n)
      getNaechsterZufallSimu();
  EXPECT_EQ(getAktuellerZufallSimu(), nachher);
}
