/*
 * These tests walk a CMapIterator over maps of many sizes and check the positions, heights, water
 * levels and ground changes it reports. The iterator holds a position and looks through it at the
 * map, so changes made by one are visible through the other. Positions with an even sum of x and y
 * are fields, and those with an odd sum are the corners between them. A CFeldErweitert made from
 * an iterator keeps the state of that moment, which is why it must be taken before the change it
 * is compared with.
 */
#include "simulation/map/CMapIterator.h"
#include "simulation/map/tests/MapTestHilfen.h"

#include "foundation/CHelfer.h"
#include "simulation/buildings/CGebaeude.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CFeldErweitert.h"
#include "simulation/map/CMap.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace
{
// Sets the four corners of a field: Links, Unten, Rechts, Oben.
void setzeEcken(CMapIterator & it, int l, int u, int r, int o)
{
  // Corners belong to the map and are shared: the bottom corner of field (2,2) is (2,3), so
  // setting it also changes the other fields that touch it.
  it.setHoeheLinks(l);
  it.setHoeheUnten(u);
  it.setHoeheRechts(r);
  it.setHoeheOben(o);
}

} // namespace

TEST(CMapIteratorTest, LaufUeberDieGanzeMap)
{
  CMap map(CIntvector2D(5, 3));
  CMapIterator it(&map);
  EXPECT_EQ(lauf(it), (std::vector<CKoordinate>{{0, 0}, {2, 0}, {4, 0}, {1, 1}, {3, 1}, {0, 2}, {2, 2}, {4, 2}}));
  it.Anfang();
  // Rows 0, 1 and 2 hold 3 + 2 + 3 = 8 fields, so eight steps from the start go one past the last
  // field. The iterator then stands on (1,3), not (0,3), because an odd row begins at column 1.
  for (int i = 0; i < 8; ++i)
    it.Weiter();
  EXPECT_EQ(it.getAbsolutePosition(), CKoordinate(1, 3));
  EXPECT_TRUE(it.istFertig());

  // A larger map: every field once, in the order of the table.
  CMap gross(CIntvector2D(21, 41));
  const std::vector<CKoordinate> alle = lauf(CMapIterator(&gross));
  // With 21 columns the table has no unreachable entries, so here its size equals the number of
  // fields walked: 21 even rows of 11 and 20 odd rows of 10 give 431.
  ASSERT_EQ(alle.size(), gross.getAnzahlFelder());
  for (std::size_t i = 0; i < alle.size(); ++i)
    EXPECT_EQ(gross.getFeldNummer(alle[i]), static_cast<int>(i));

  CMap ohneZeilen(CIntvector2D(5, 0));
  CMapIterator leer(&ohneZeilen);
  // Without rows there is no first field, so the iterator must be finished before any step;
  // otherwise a loop would visit a field that does not exist.
  leer.Anfang();
  EXPECT_TRUE(leer.istFertig());
}

// Every size the map accepts, from the smallest to the largest, is walked field by field in table
// order; a map one column wide has fields only in its even rows.
TEST(CMapIteratorTest, LaufUeberJedeZulaessigeGroesse)
{
  CMap schmal(CIntvector2D(1, 5));
  EXPECT_EQ(lauf(CMapIterator(&schmal)), (std::vector<CKoordinate>{{0, 0}, {0, 2}, {0, 4}}));

  constexpr int m = CMap::mcMaximaleMapGroesse;
  for (const CIntvector2D groesse : {CIntvector2D(0, 0), CIntvector2D(1, 0), CIntvector2D(0, 1), CIntvector2D(1, 1),
                                     CIntvector2D(1, 2), CIntvector2D(2, 1), CIntvector2D(2, 5), CIntvector2D(1, m),
                                     CIntvector2D(m, 1), CIntvector2D(m, 2), CIntvector2D(m, m)})
  {
    CMap map(groesse);
    const std::vector<CKoordinate> alle = lauf(CMapIterator(&map));
    // Even rows hold the even columns, odd rows the odd ones. (An even width leaves table entries
    // that no position reaches, so the table size is no count of fields.)
    const int c = groesse.getX(), r = groesse.getY();
    // Even rows times even columns plus odd rows times odd columns. For 2x5 this is 3 * 1 + 2 * 1
    // = 5, for 1x5 it is 3 * 1 + 2 * 0 = 3.
    const auto erreichbar = static_cast<std::size_t>((r + 1) / 2 * ((c + 1) / 2) + r / 2 * (c / 2));
    ASSERT_EQ(alle.size(), erreichbar) << groesse.getX() << "x" << groesse.getY();
    // Starting at -1 lets field number 0 pass the strict comparison. Strictly rising numbers rule
    // out repeats, and together with the count above they prove that no field is left out.
    int vorher = -1;
    for (const CKoordinate & feld : alle)
    {
      ASSERT_TRUE(map.istFeldKoordinateTeilDerMap(feld));
      ASSERT_GT(map.getFeldNummer(feld), vorher);
      vorher = map.getFeldNummer(feld);
    }
  }
}

TEST(CMapIteratorTest, EndeUndNachbarn)
{
  CMap map(CIntvector2D(5, 4));
  CMapIterator it(&map);
  // The end is the last column of the last row, whatever its parity. In a 5x4 map that is (4,3),
  // whose sum is odd, so it is no field of the map.
  it.Ende();
  EXPECT_EQ(it.getAbsolutePosition(), CKoordinate(4, 3));
  EXPECT_FALSE(it.istTeilDerMap());

  it.setAbsolutePosition({4, 2});
  EXPECT_TRUE(it.getElement(CHimmelsRichtung(4))->istRandfeld());
  EXPECT_FALSE(it.getElement(CHimmelsRichtung(0))->istRandfeld());
  EXPECT_EQ(it.getElement(CHimmelsRichtung(7)), map.getFeld({3, 1}));
  // Direction 7 led to (3,1) and direction 1 leads to (3,3): a diagonal step changes both
  // coordinates by one. Unlike getElement, which only looks, this call moves the iterator.
  it.Bewegung(CHimmelsRichtung(1));
  EXPECT_EQ(it.getAbsolutePosition(), CKoordinate(3, 3));
  // The path is (2,2), (0,2), (0,4), (1,5): straight steps move by two to keep the parity,
  // diagonal ones by one. It leaves the four rows of the map without being stopped or clamped.
  it.ObenLinks();
  it.Links();
  it.Unten();
  it.UntenRechts();
  EXPECT_EQ(it.getAbsolutePosition(), CKoordinate(1, 5));
  EXPECT_TRUE(it.istAbsoluterZeilenAnfang());
  // One column is 75 pixels and one row 44, so (1,5) gives 1 * 75 and 5 * 44.
  EXPECT_EQ(it.getAbsolutePixelPosition(), CFloatVektor2D(75.0f, 220.0f));
}

TEST(CMapIteratorTest, GleichheitUndTextformNurUeberDiePosition)
{
  CMap a(CIntvector2D(5, 5)), b(CIntvector2D(7, 7));
  // The iterators belong to different maps, yet they are equal because the map plays no part in
  // the comparison.
  EXPECT_TRUE(CMapIterator(&a, {2, 2}) == CMapIterator(&b, {2, 2}));
  EXPECT_TRUE(CMapIterator(&a, {2, 2}) < CMapIterator(&a, {0, 4}) ||
              CMapIterator(&a, {0, 4}) < CMapIterator(&a, {2, 2}));
  std::ostringstream aus;
  aus << CMapIterator(&a, {3, -5});
  EXPECT_EQ(aus.str(), "(3,-5) ");
  std::istringstream ein(aus.str());
  // The text carries no map, so an iterator read this way has only its position. Positions off the
  // map, such as row -5, survive the round trip too.
  CMapIterator gelesen(ein);
  EXPECT_EQ(gelesen.getAbsolutePosition(), CKoordinate(3, -5));
}

TEST(CMapIteratorTest, RampenUndHoehenImFeld)
{
  CMap map(CIntvector2D(9, 9));
  CMapIterator it(&map, {4, 4});
  struct SFall
  {
    int l, u, r, o;
    // The compass letters name the direction of the rise: swno is true when the left and bottom
    // corners are low and the right and top ones high, as in 0, 0, 1, 1. One raised corner alone
    // is neither flat nor a ramp.
    bool eben, swno, sonw, nosw, nwso;
  };
  const SFall faelle[] = {
    {2, 2, 2, 2, true, false, false, false, false}, {0, 0, 1, 1, false, true, false, false, false},
    {1, 0, 0, 1, false, false, true, false, false}, {1, 1, 0, 0, false, false, false, true, false},
    {0, 1, 1, 0, false, false, false, false, true}, {1, 0, 0, 0, false, false, false, false, false},
  };
  for (const SFall & f : faelle)
  {
    setzeEcken(it, f.l, f.u, f.r, f.o);
    EXPECT_EQ(it.istEben(), f.eben) << f.l << f.u << f.r << f.o;
    EXPECT_EQ(it.istRampeSWNO(), f.swno) << f.l << f.u << f.r << f.o;
    EXPECT_EQ(it.istRampeSONW(), f.sonw) << f.l << f.u << f.r << f.o;
    EXPECT_EQ(it.istRampeNOSW(), f.nosw) << f.l << f.u << f.r << f.o;
    EXPECT_EQ(it.istRampeNWSO(), f.nwso) << f.l << f.u << f.r << f.o;
  }

  setzeEcken(it, 0, 0, 1, 1);
  EXPECT_FLOAT_EQ(it.getHoeheFeldMitte(), 0.5f);
  EXPECT_FLOAT_EQ(it.getHoehe(), 0.5f);
  // Positions are in pixels from the left corner of a field 148 wide and 88 high, with y growing
  // downwards. So (74,0) is the centre, (74,-44) the top corner and (74,44) the bottom one.
  EXPECT_FLOAT_EQ(it.getHoeheFeldPosition({74.0f, 0.0f}), 0.5f);
  EXPECT_FLOAT_EQ(it.getHoeheFeldPosition({0.0f, 0.0f}), 0.0f);
  EXPECT_FLOAT_EQ(it.getHoeheFeldPosition({148.0f, 0.0f}), 1.0f);
  EXPECT_FLOAT_EQ(it.getHoeheFeldPosition({74.0f, -44.0f}), 1.0f);
  EXPECT_FLOAT_EQ(it.getHoeheFeldPosition({74.0f, 44.0f}), 0.0f);
  // A position far outside the field yields 0 instead of a height extrapolated from the slope.
  EXPECT_FLOAT_EQ(it.getHoeheFeldPosition({1001.0f, 0.0f}), 0.0f);

  setzeEcken(it, 1, 0, 0, 0);
  // The centre is not the mean of the corners, which would be 0.25 here.
  EXPECT_FLOAT_EQ(it.getHoeheFeldMitte(), 0.0f);
  setzeEcken(it, 3, 3, 3, 3);
  EXPECT_FLOAT_EQ(it.getHoeheFeldMitte(), 3.0f);
  EXPECT_FLOAT_EQ(it.getHoeheFeldPosition({20.0f, 10.0f}), 3.0f);
  setzeEcken(it, 2, 3, 4, 3);
  EXPECT_FLOAT_EQ(it.getHoeheFeldMitte(), 3.0f);
  EXPECT_EQ(it.getMinHoehe(), 2);
  EXPECT_EQ(it.getMaxHoehe(), 4);

  // A damaged map may break the neighbour rule; the centre table must still hold.
  setzeEcken(it, 0, 0, 0, 9);
  // The mean would be 2.25, but the expected centre is 1.
  EXPECT_FLOAT_EQ(it.getHoeheFeldMitte(), 1.0f);

  CMapIterator aussen(&map, {-2, 0});
  EXPECT_FLOAT_EQ(aussen.getHoeheFeldMitte(), 0.0f);
}

TEST(CMapIteratorTest, WasserUndEckenAbbild)
{
  CMap map(CIntvector2D(7, 7));
  CMapIterator it(&map, {2, 2});
  setzeEcken(it, 1, 1, 1, 1);
  EXPECT_FALSE(it.hatWasser());
  // Corner (2,3) is the bottom corner of field (2,2). Its water level now equals its ground height
  // of 1, and that one corner is enough for the field to count as having water.
  map.setWasserSpiegel({2, 3}, 1);
  EXPECT_TRUE(it.hatWasser());
  EXPECT_EQ(it.getWasserSpiegelUnten(), 1);
  EXPECT_EQ(it.getMaxWasserSpiegel(), 1);
  EXPECT_EQ(it.getMinWasserSpiegel(), 0);
  EXPECT_EQ(&it.getFeldEckeUnten(), &map.getFeldEckeConst({2, 3}));

  it.setHoeheOben(2);
  // The copy is taken while the top corner is 2; the later changes to height and ground must not
  // reach it.
  const CFeldErweitert vorher(it);
  it.setHoeheOben(1);
  it.setUntergrund(2);
  EXPECT_EQ(vorher.getHoeheOben(), 2);
  EXPECT_EQ(vorher.getMaxHoehe(), 2);
  EXPECT_EQ(vorher.getMinHoehe(), 1);
  EXPECT_EQ(vorher.getWasserSpiegelUnten(), 1);
  EXPECT_EQ(vorher.getUntergrund(), 0);
  EXPECT_EQ(vorher.getKoordinate(), CKoordinate(2, 2));
  EXPECT_EQ(&vorher.getFeld(), static_cast<const CFeld *>(&vorher));
}

TEST(CMapIteratorTest, MeerUndLandNachHoehenaenderung)
{
  CMap map(CIntvector2D(7, 7));
  CMapIterator it(&map, {2, 2});
  it.setUntergrund(KTestArten::mcUA_Meer);
  // Sea cannot stay on a slope: with two corners raised the field turns to earth. The second call
  // returns false because the field is no longer sea, so the result tells whether this call
  // changed anything.
  setzeEcken(it, 0, 1, 1, 0);
  EXPECT_FALSE(it.ueberpruefeAufUntergrundWirdZuMeer());
  EXPECT_TRUE(it.ueberpruefeAufMeerWirdZuAnderemUntergrund());
  EXPECT_EQ(it.getUntergrund(), KTestArten::mcUA_Erde);
  EXPECT_FALSE(it.ueberpruefeAufMeerWirdZuAnderemUntergrund());
  // With all corners back at 0 the earth becomes sea again.
  setzeEcken(it, 0, 0, 0, 0);
  EXPECT_TRUE(it.ueberpruefeAufUntergrundWirdZuMeer());
  EXPECT_EQ(it.getUntergrund(), KTestArten::mcUA_Meer);
  EXPECT_FALSE(it.ueberpruefeAufUntergrundWirdZuAnderemUntergrund());

  CMapIterator rand(&map, {-2, 2});
  EXPECT_FALSE(rand.ueberpruefeAufMeerWirdZuAnderemUntergrund());
}

TEST(CMapIteratorTest, HebbarNurOhneGebaeudeStrasseUndFelsAusserBeimEditieren)
{
  CGebaeudeTyp typ;
  // The building is declared before the map, so it is destroyed after the map whose field refers
  // to it.
  CGebaeude haus(typ);
  CMap map(CIntvector2D(7, 7));
  CMapIterator fels(&map, {2, 2}), bebaut(&map, {4, 2}), strasse(&map, {6, 2}), frei(&map, {3, 3});
  fels.setUntergrund(KTestArten::mcUA_Fels);
  bebaut.getFeldNichtConst().setGebaeude(haus, 0);
  strasse.getFeldNichtConst().addStrasse(KStrassen::mcSA_Fussweg, 1);
  for (const bool editieren : {false, true})
  {
    // The mode object lives for one pass of the loop. Only the rock follows the mode; building and
    // road refuse in both passes, and free ground can be raised in both.
    CEditierModus modus(editieren);
    EXPECT_EQ(fels.istHebbar(), editieren);
    EXPECT_EQ(fels.istSenkbar(), editieren);
    EXPECT_FALSE(bebaut.istHebbar());
    EXPECT_FALSE(strasse.istSenkbar());
    EXPECT_TRUE(frei.istHebbar());
  }
}
