/*
 * Tests the iterator over the corner points of fields, where height and water level are stored.
 * Corners are the positions whose column and row add up to an odd number, so a corner has fields
 * directly to its left, right, top and bottom, and the next corner in a straight direction is two
 * positions away. Changes made through the iterator are read back from the map and the other way
 * round. The remaining tests cover random movement, which reports an error and stays put when it
 * has no choice, and the nested text form.
 */
#include "simulation/map/CMapHoehenIterator.h"

#include "foundation/CHelfer.h"
#include "foundation/ZufallSimu.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CMap.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

TEST(CMapHoehenIteratorTest, LaufUeberDieInnerenEcken)
{
  CMap map(CIntvector2D(70, 70));
  CMapHoehenIterator it(&map);
  it.Anfang();
  // (1,1) is a field, so the first inner corner of row 1 is in column 2.
  EXPECT_EQ(it.getPosition(), CKoordinate(2, 1));
  std::map<int, int> proZeile;
  int anzahl = 0;
  for (; !it.istFertig(); it.Weiter())
  {
    ++anzahl;
    ++proZeile[it.getPosition().getZeile()];
    // Every point visited is a corner whose four fields lie on the map.
    EXPECT_FALSE(it.getPosition().istGueltig());
    EXPECT_FALSE(it.getFeldLinks()->istRandfeld());
    EXPECT_FALSE(it.getFeldRechts()->istRandfeld());
    EXPECT_FALSE(it.getFeldOben()->istRandfeld());
    EXPECT_FALSE(it.getFeldUnten()->istRandfeld());
  }
  // 68 inner rows of 34 corners each: odd rows use columns 2 to 68, even rows 1 to 67.
  EXPECT_EQ(anzahl, 2312);
  ASSERT_EQ(proZeile.size(), 68u);
  EXPECT_EQ(proZeile.begin()->first, 1);
  EXPECT_EQ(proZeile.rbegin()->first, 68);
  for (const auto & [zeile, n] : proZeile)
    EXPECT_EQ(n, 34) << zeile;

  // The last corner of row 1; the next row begins one column further left than row 1 did.
  it.setPosition({68, 1});
  it.Weiter();
  EXPECT_EQ(it.getPosition(), CKoordinate(1, 2));

  // The start (2,1) needs the fields (3,1) and (2,2). A width of 3 lacks the first and a height of
  // 2 the second, so the walk is over at once.
  for (const CIntvector2D & klein : {CIntvector2D(3, 2), CIntvector2D(3, 70), CIntvector2D(70, 2)})
  {
    CMap kleineMap(klein);
    CMapHoehenIterator k(&kleineMap);
    k.Anfang();
    EXPECT_TRUE(k.istFertig()) << klein.getX() << "x" << klein.getY();
  }
}

TEST(CMapHoehenIteratorTest, HebenUndSenkenInGrenzen)
{
  CMap map(CIntvector2D(9, 9));
  CMapHoehenIterator it(&map);
  it.setPosition({3, 4});
  struct SFall
  {
    int hoehe;
    bool hebbar, senkbar, hebbarEdit, senkbarEdit;
  };
  // Raising ends at 29 in both modes. Editing opens the step between 0 and 1, which is otherwise
  // closed in both directions.
  const SFall faelle[] = {{0, false, false, true, false},  {1, true, false, true, true},
                          {28, true, true, true, true},    {29, false, true, false, true},
                          {30, false, true, false, true}};
  for (const SFall & f : faelle)
  {
    map.setHoehe(it.getPosition(), static_cast<std::uint8_t>(f.hoehe));
    EXPECT_EQ(it.istHebbar(), f.hebbar) << f.hoehe;
    EXPECT_EQ(it.istSenkbar(), f.senkbar) << f.hoehe;
    CHelfer::schalteGlobalesFlagEin("Editieren");
    EXPECT_EQ(it.istHebbar(), f.hebbarEdit) << f.hoehe;
    EXPECT_EQ(it.istSenkbar(), f.senkbarEdit) << f.hoehe;
    // The flag is global: left on, it would falsify the next case and other tests.
    CHelfer::schalteGlobalesFlagAus("Editieren");
  }
  map.setHoehe(it.getPosition(), 5);
  // These calls skip istHebbar and istSenkbar, so the caller has to keep the height in range.
  it.hebeOhneUmgebungOhneTest();
  EXPECT_EQ(it.getHoehe(), 6);
  it.senkOhneUmgebungOhneTest();
  it.senkOhneUmgebungOhneTest();
  EXPECT_EQ(map.getHoehe({3, 4}), 4);
  it.setWasserSpiegel(2);
  EXPECT_EQ(map.getWasserSpiegel({3, 4}), 2);
}

TEST(CMapHoehenIteratorTest, NachbarnUndFelder)
{
  CMap map(CIntvector2D(9, 9));
  CMapHoehenIterator it(&map);
  it.setPosition({3, 4});
  map.setHoehe({1, 4}, 3);
  map.setWasserSpiegel({3, 6}, 2);
  EXPECT_EQ(it.getBenachbartePosition(CHimmelsRichtung(0)), CKoordinate(1, 4));
  EXPECT_EQ(it.getBenachbarteHoehe(CHimmelsRichtung(0)), 3);
  EXPECT_EQ(it.getBenachbartenWasserSpiegel(CHimmelsRichtung(2)), 2);
  // The field between two corners lies one position away, half the way to the neighbouring corner.
  EXPECT_EQ(it.getMapIterator(CHimmelsRichtung(0)).getAbsolutePosition(), CKoordinate(2, 4));
  EXPECT_EQ(it.getMapIterator(CHimmelsRichtung(2)).getAbsolutePosition(), CKoordinate(3, 5));
  EXPECT_EQ(it.getMapIterator(CHimmelsRichtung(4)).getAbsolutePosition(), CKoordinate(4, 4));
  EXPECT_EQ(it.getMapIterator(CHimmelsRichtung(6)).getAbsolutePosition(), CKoordinate(3, 3));
  // In an odd direction, a diagonal one, no field lies between the corners; the result is an
  // iterator at (0,0) that still knows its map.
  EXPECT_EQ(it.getMapIterator(CHimmelsRichtung(1)).getAbsolutePosition(), CKoordinate(0, 0));
  EXPECT_EQ(it.getMapIterator(CHimmelsRichtung(1)).getMap(), &map);
  EXPECT_EQ(it.getFeldOben(), map.getFeld({3, 3}));
  // The field east of the point, (4,4), with one raised corner: its centre stays low.
  map.setHoehe({3, 4}, 1);
  // An average of the four corners would give 0.25 here.
  EXPECT_FLOAT_EQ(it.getBenachbarteHoeheFeldMitte(CHimmelsRichtung(4)), 0.0f);
  map.setHoehe({4, 3}, 1);
  map.setHoehe({5, 4}, 1);
  map.setHoehe({4, 5}, 1);
  EXPECT_FLOAT_EQ(it.getBenachbarteHoeheFeldMitte(CHimmelsRichtung(4)), 1.0f);
  // From (3,4) by way of (4,3), (3,4) and (5,4) to (5,2): diagonal steps change both values by 1,
  // straight ones change one value by 2.
  it.PositionWeiter(CHimmelsRichtung(5));
  it.UntenLinks();
  it.Rechts();
  it.Oben();
  EXPECT_EQ(it.getPosition(), CKoordinate(5, 2));
  EXPECT_EQ(it.getFehlerPosition(), CKoordinate(0, 0));
}

TEST(CMapHoehenIteratorTest, ZufaelligePositionenUndWeiten)
{
  CMap map(CIntvector2D(9, 7));
  CMapHoehenIterator it(&map);
  setzeZurueckZufallSimu(42);
  for (int i = 0; i < 50; ++i)
  {
    it.ZufaelligePosition();
    const CKoordinate p = it.getPosition();
    EXPECT_FALSE(p.istGueltig());
    // The border is allowed here, unlike in the walk, which keeps to inner corners.
    EXPECT_TRUE(p.getSpalte() >= 0 && p.getSpalte() < 9 && p.getZeile() >= 0 && p.getZeile() < 7) << p.alsString();
  }
  for (int i = 0; i < 50; ++i)
  {
    it.setPosition({0, 1});
    it.ZufaelligeRichtungWeiter(CHimmelsRichtung(4), 5);
    // One step east is two columns. A reach of 5 allows 2, 3 or 4 steps; a reach of 2 would leave
    // no choice at all.
    const int schritte = it.getPosition().getSpalte() / 2;
    EXPECT_TRUE(schritte >= 2 && schritte <= 4) << schritte;
  }

  // Without a corner inside the map, or with too short a reach, the position stays: the search
  // would never end and the reach would divide by zero.
  CMap einFeld(CIntvector2D(1, 1));
  CMapHoehenIterator klein(&einFeld);
  klein.setPosition({1, 2});
  for (const int n : {2, 0, -3})
  {
    CLogMitschnitt log;
    klein.ZufaelligeRichtungWeiter(CHimmelsRichtung(4), n);
    EXPECT_EQ(klein.getPosition(), CKoordinate(1, 2));
    EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 1u);
  }
  for (const CIntvector2D & groesse : {CIntvector2D(1, 1), CIntvector2D(0, 5), CIntvector2D(5, 0)})
  {
    CLogMitschnitt log;
    CMap m(groesse);
    CMapHoehenIterator h(&m);
    h.setPosition({1, 2});
    h.ZufaelligePosition();
    EXPECT_EQ(h.getPosition(), CKoordinate(1, 2));
    EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 1u);
  }
  // Of the fields (0,0) and (1,0) only the second position has an odd sum, so the result is
  // certain without setting a seed.
  CMap zweiFelder(CIntvector2D(2, 1));
  CMapHoehenIterator zwei(&zweiFelder);
  zwei.ZufaelligePosition();
  EXPECT_EQ(zwei.getPosition(), CKoordinate(1, 0));
}

TEST(CMapHoehenIteratorTest, TextformMitListe)
{
  // An entry is position, error position and a braced list of entries of the same form, nested to
  // any depth. Extra blanks are accepted on reading, but the output has a fixed spacing.
  std::istringstream ein("(3,4) (1,2) { (5,6) (0,0) {  }  (7,8) (0,0) { (1,1) (0,0) {  }   }   }  ");
  CMapHoehenIterator it;
  ASSERT_TRUE(ein >> it);
  EXPECT_EQ(it.getPosition(), CKoordinate(3, 4));
  EXPECT_EQ(it.getFehlerPosition(), CKoordinate(1, 2));
  std::ostringstream aus;
  aus << it;
  EXPECT_EQ(aus.str(), "(3,4) (1,2) { (5,6) (0,0) {  }  (7,8) (0,0) { (1,1) (0,0) {  }   }   } ");
  // The copy has to take the nested entries along, not just the two positions.
  CMapHoehenIterator kopie(it);
  std::ostringstream ausKopie;
  ausKopie << kopie;
  EXPECT_EQ(ausKopie.str(), aus.str());

  // A list without its closing brace ends with the input.
  std::istringstream abgebrochen("(3,4) (1,2) { (5,6) (0,0) { ");
  CMapHoehenIterator rest;
  EXPECT_FALSE(abgebrochen >> rest);
  // The stream fails, yet the position read before the break has already been stored, so callers
  // must check the stream.
  EXPECT_EQ(rest.getPosition(), CKoordinate(3, 4));
}
