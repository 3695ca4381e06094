/*
 * Pins the map geometry: fields on a staggered grid, the eight directions between them, and
 * positions paired with an angle. A field exists where column and row are both even or both odd,
 * and neighbour steps keep that rule. Directions are numbers from 0 to 7 that wrap around, one
 * step being 45 degrees; any other number means no direction. Simulation draws come from a named
 * stream that is reset and replayed, while other choices use rand(), so those tests accept either
 * outcome. The text tests cover complete and cut-off input.
 */
#include "foundation/CHimmelsRichtung.h"
#include "foundation/CKoordinate.h"
#include "foundation/CPositionUndRichtung.h"
#include "foundation/CRechteck.h"
#include "foundation/ZufallSimu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <vector>

TEST(CKoordinateTest, GueltigSindFelderGleicherParitaet)
{
  EXPECT_TRUE(CKoordinate(3, 5).istGueltig());
  EXPECT_TRUE(CKoordinate(-2, 4).istGueltig());
  // Negative odd numbers count as odd too: -3 and 1 make a field.
  EXPECT_TRUE(CKoordinate(-3, 1).istGueltig());
  EXPECT_TRUE(CKoordinate(0, 0).istGueltig());
  EXPECT_FALSE(CKoordinate(3, 4).istGueltig());
  EXPECT_FALSE(CKoordinate(-1, 0).istGueltig());
}

TEST(CKoordinateTest, NachbarnInAchtRichtungen)
{
  const CKoordinate k(10, 6);
  // Listed in the order of directions 0 to 7. Straight steps move two columns or two rows and
  // diagonal ones move one of each, which keeps the parity of column and row equal.
  const std::vector<CKoordinate> erwartet = {{8, 6}, {9, 7}, {10, 8}, {11, 7}, {12, 6}, {11, 5}, {10, 4}, {9, 5}};
  std::vector<CKoordinate> nachbarn;
  CHimmelsRichtung r;
  for (r.Anfang(); !r.istFertig(); r.Weiter())
    nachbarn.push_back(k.getBenachbarteKoordinate(r));
  EXPECT_EQ(nachbarn, erwartet);
  // 9 is no direction, so the field itself comes back.
  EXPECT_EQ(k.getBenachbarteKoordinate(CHimmelsRichtung(9)), k);
  for (const CKoordinate & n : nachbarn)
    EXPECT_TRUE(n.istGueltig()) << n.alsString();
}

TEST(CKoordinateTest, FlachePixelpositionHinUndZurueck)
{
  // For a field, a column is worth 75 pixels and a row 44: 3 * 75 = 225 and 5 * 44 = 220.
  EXPECT_EQ(CKoordinate(3, 5).getAlsAbsolutePixelKoordinateFlach(), CIntvector2D(225, 220));
  EXPECT_EQ(CKoordinate(-1, -1).getAlsAbsolutePixelKoordinateFlach(), CIntvector2D(-75, -44));
  EXPECT_EQ(CKoordinate(-4, 2).getAlsAbsolutePixelKoordinateFlach(), CIntvector2D(-300, 88));
  // Mixed parity is no field: the formula gives no multiple of the half field.
  EXPECT_EQ(CKoordinate(3, 4).getAlsAbsolutePixelKoordinateFlach(), CIntvector2D(150, 220));

  struct SFall
  {
    CIntvector2D pixel;
    CKoordinate feld;
  };
  // The expected fields fit a diamond around each centre, 75 pixels to the side and 44 up or down.
  // (50,30) is outside that of (0,0), as 50/75 + 30/44 is about 1.35, and belongs to (1,1).
  // (151,43) is just inside that of (2,0), as 1/75 + 43/44 is about 0.99.
  const SFall faelle[] = {
    {{225, 220}, {3, 5}}, {{0, 0}, {0, 0}},     {{30, 10}, {0, 0}},   {{50, 30}, {1, 1}},
    {{-75, -44}, {-1, -1}}, {{150, 0}, {2, 0}}, {{151, 43}, {2, 0}}, {{-300, 88}, {-4, 2}},
  };
  for (const SFall & fall : faelle)
  {
    // Starts far from every expected field, so a setter that wrote nothing would be noticed.
    CKoordinate k(99, 99);
    k.setAlsAbsolutePixelKoordinateFlach(fall.pixel);
    EXPECT_EQ(k, fall.feld) << fall.pixel.getX() << "," << fall.pixel.getY();
  }
  // Every field's centre leads back to the field.
  for (int zeile = -5; zeile <= 5; ++zeile)
    for (int spalte = -5; spalte <= 5; ++spalte)
    {
      const CKoordinate feld(spalte, zeile);
      // Pairs of mixed parity are no fields and have no centre to come back from.
      if (!feld.istGueltig())
        continue;
      CKoordinate zurueck;
      zurueck.setAlsAbsolutePixelKoordinateFlach(feld.getAlsAbsolutePixelKoordinateFlach());
      EXPECT_EQ(zurueck, feld) << feld.alsString();
    }
}

TEST(CKoordinateTest, GroessereZeilenZuerstInnerhalbKleinereSpalten)
{
  std::vector<CKoordinate> felder = {{0, 0}, {2, 0}, {1, 1}};
  std::sort(felder.begin(), felder.end());
  EXPECT_EQ(felder, (std::vector<CKoordinate>{{1, 1}, {0, 0}, {2, 0}}));
  // The set walks through the rows downwards, 4, 3, -2, and inside a row through the columns
  // upwards, so -3 comes before 5.
  std::set<CKoordinate> menge = {{5, 3}, {-3, 3}, {0, -2}, {4, 4}, {2, -2}};
  EXPECT_EQ(std::vector<CKoordinate>(menge.begin(), menge.end()),
            (std::vector<CKoordinate>{{4, 4}, {-3, 3}, {5, 3}, {0, -2}, {2, -2}}));
  // A larger row number lies above. The columns 0 and 9 are chosen to show that they play no part.
  EXPECT_TRUE(CKoordinate(0, 5).istOberhalbVon(CKoordinate(9, 4)));
  EXPECT_TRUE(CKoordinate(9, 4).istUnterhalbVon(CKoordinate(0, 5)));
  EXPECT_TRUE(CKoordinate(1, 9).istLinksVon(CKoordinate(2, 0)));
  EXPECT_TRUE(CKoordinate(3, 0).istRechtsVon(CKoordinate(2, 9)));
  // A field must not be less than itself; std::sort and std::set depend on that.
  EXPECT_FALSE(CKoordinate(2, 2) < CKoordinate(2, 2));
}

TEST(CKoordinateTest, RechnenUndRechteck)
{
  CKoordinate k(3, 5);
  EXPECT_EQ(k + CKoordinate(1, -1), CKoordinate(4, 4));
  EXPECT_EQ(k - CKoordinate(1, -1), CKoordinate(2, 6));
  EXPECT_EQ(k * 2, CKoordinate(6, 10));
  EXPECT_EQ(2 * k, CKoordinate(6, 10));
  // Division cuts towards zero, so -3.5 becomes -3.
  EXPECT_EQ(CKoordinate(-7, 7) / 2, CKoordinate(-3, 3));
  k += CKoordinate(1, 1);
  k -= CKoordinate(0, 2);
  EXPECT_EQ(k, CKoordinate(4, 4));
  EXPECT_EQ(CIntvector2D(k), CIntvector2D(4, 4));
  EXPECT_EQ(CKoordinate(CIntvector2D(-2, 8)), CKoordinate(-2, 8));

  // Origin (10,20) and size 5 by 5 cover columns 10 to 14 and rows 20 to 24; column 15 is already
  // outside.
  const CRechteck r(10, 20, 5, 5);
  EXPECT_TRUE(CKoordinate(10, 20).istInnerhalbVon(r));
  EXPECT_TRUE(CKoordinate(14, 24).istInnerhalbVon(r));
  EXPECT_FALSE(CKoordinate(15, 24).istInnerhalbVon(r));
  EXPECT_FALSE(CKoordinate(14, 19).istInnerhalbVon(r));
}

TEST(CKoordinateTest, Textform)
{
  EXPECT_EQ(CKoordinate(12, 7).alsString(), "(12,7)");
  EXPECT_EQ(CKoordinate(-3, -1).alsString(), "(-3,-1)");
  std::ostringstream aus;
  aus << CKoordinate(12, 7) << CKoordinate(-1, 3);
  EXPECT_EQ(aus.str(), "(12,7)(-1,3)");

  // Three complete coordinates with loose spacing, then one that breaks off. The fourth read must
  // fail and leave its target at (8,8).
  std::istringstream ein(aus.str() + " ( 4 , 6 ) (5,");
  std::vector<CKoordinate> gelesen(3);
  ein >> gelesen[0] >> gelesen[1] >> gelesen[2];
  EXPECT_EQ(gelesen, (std::vector<CKoordinate>{{12, 7}, {-1, 3}, {4, 6}}));
  CKoordinate unveraendert(8, 8);
  EXPECT_FALSE(ein >> unveraendert);
  EXPECT_EQ(unveraendert, CKoordinate(8, 8));
}

TEST(CHimmelsRichtungTest, WinkelBitsUndDrehen)
{
  // The shorter way round counts: from 1 to 7 it is two steps through 0, not six, hence 90
  // degrees. From 6 to 1 it is three steps, 135 degrees.
  EXPECT_EQ(CHimmelsRichtung(1).getDifferenzInGrad(CHimmelsRichtung(7)), 90);
  EXPECT_EQ(CHimmelsRichtung(0).getDifferenzInGrad(CHimmelsRichtung(4)), 180);
  EXPECT_EQ(CHimmelsRichtung(6).getDifferenzInGrad(CHimmelsRichtung(1)), 135);
  EXPECT_EQ(CHimmelsRichtung(3).getDifferenzInGrad(CHimmelsRichtung(3)), 0);

  // With four bits, neighbouring directions share one: 1 and 2 have bit 1, 3 and 4 bit 2, 5 and 6
  // bit 4, 7 and 0 bit 8.
  const unsigned char bit4[8] = {8, 1, 1, 2, 2, 4, 4, 8};
  // With eight bits, direction v has bit v - 1, and direction 0 wraps round to the highest, 128.
  const unsigned char bit8[8] = {128, 1, 2, 4, 8, 16, 32, 64};
  for (unsigned char v = 0; v < 8; ++v)
  {
    EXPECT_EQ(CHimmelsRichtung(v).getBitWert4(), bit4[v]) << int(v);
    EXPECT_EQ(CHimmelsRichtung(v).getBitWert8(), bit8[v]) << int(v);
  }
  // 8 is outside the range and sets no bit, so it adds nothing to a mask.
  EXPECT_EQ(CHimmelsRichtung(8).getBitWert4(), 0);
  EXPECT_EQ(CHimmelsRichtung(8).getBitWert8(), 0);

  CHimmelsRichtung r(2);
  r.setEntgegengesetzt();
  EXPECT_EQ(r(), 6);
  r.setRichtung(5);
  // Half a turn is four steps: 5 + 4 = 9, which wraps to 1.
  r.setEntgegengesetzt();
  EXPECT_EQ(r(), 1);
  r.setRichtung(0);
  // Turning this way lowers the number, so 0 wraps to 7.
  r.setDrehenMitUhrzeiger();
  EXPECT_EQ(r(), 7);
  r.setDrehenGegenUhrzeiger();
  EXPECT_EQ(r(), 0);

  struct SFall
  {
    unsigned char von, nach, ergebnis;
  };
  // One call turns by a single step along the shorter way: from 0 towards 5 it is three steps
  // through 7, so the result is 7. A direction already reached stays.
  const SFall faelle[] = {{1, 7, 0}, {3, 1, 2}, {7, 1, 0}, {2, 3, 3}, {6, 6, 6}, {0, 5, 7}};
  for (const SFall & fall : faelle)
  {
    CHimmelsRichtung d(fall.von);
    d.setDrehenInRichtung(CHimmelsRichtung(fall.nach));
    EXPECT_EQ(d(), fall.ergebnis) << int(fall.von) << " -> " << int(fall.nach);
  }
  // Opposite directions: either neighbour, picked by rand().
  CHimmelsRichtung gegen(0);
  gegen.setDrehenInRichtung(CHimmelsRichtung(4));
  EXPECT_TRUE(gegen() == 1 || gegen() == 7);
}

TEST(CHimmelsRichtungTest, SimulationsZufallZiehtAusEigenemStrom)
{
  setzeZufallSimuAufAnfang();
  std::vector<int> erwartet;
  // The expected direction is the drawn number modulo 8, taken from the stream name that the
  // method uses itself.
  for (int i = 0; i < 20; ++i)
    erwartet.push_back(getNaechsterZufallSimu("CHimmelsRichtung::setSimuZufaellig") % 8);
  // Without this second reset the method would go on after the twenty numbers just drawn.
  setzeZufallSimuAufAnfang();
  for (int i = 0; i < 20; ++i)
  {
    CHimmelsRichtung r;
    r.setSimuZufaellig();
    EXPECT_EQ(r(), erwartet[i]);
  }
  EXPECT_EQ(getAktuellerZufallSimu(), 1) << "the global stream is untouched";
  setzeZufallSimuAufAnfang();
}

TEST(CHimmelsRichtungTest, PrioritaetsIteratorGehtAbwechselndNachAussen)
{
  for (unsigned saat = 1; saat <= 8; ++saat)
  {
    std::srand(saat);
    // 90 degrees to either side are two steps, so starting at 2 the iterator covers 0 to 4.
    CHimmelsrichtungPrioritaetsIterator it(CHimmelsRichtung(2), 90);
    std::vector<int> besucht;
    for (it.Anfang(); !it.istFertig(); it.Weiter())
      besucht.push_back(it());
    ASSERT_EQ(besucht.size(), 5u);
    EXPECT_EQ(besucht[0], 2);
    // The set ignores the order; the checks below deal with that.
    EXPECT_EQ(std::set<int>(besucht.begin(), besucht.end()), (std::set<int>{0, 1, 2, 3, 4}));
    // Alternating sides, the distance growing.
    EXPECT_EQ(besucht[1] + besucht[2], 4);
    // Either side may come first, so only the sum is fixed: 0 and 4 lie at equal distance around
    // 2, just as 1 and 3 do.
    EXPECT_EQ(besucht[3] + besucht[4], 4);
    EXPECT_EQ(std::abs(besucht[3] - 2), 2);
  }
}

TEST(CHimmelsRichtungTest, PrioritaetsIteratorEndetAuchBeiGrossemWinkel)
{
  CHimmelsrichtungPrioritaetsIterator it(CHimmelsRichtung(5), 180);
  std::vector<int> besucht;
  // The bound of 20 turns an iterator that never finishes into a failed check instead of a hanging
  // test.
  for (it.Anfang(); !it.istFertig() && besucht.size() < 20; it.Weiter())
    besucht.push_back(it());
  // At 180 degrees both sides meet in the opposite direction, which must be visited once: 8
  // visits, not 9.
  EXPECT_EQ(besucht.size(), 8u);
  EXPECT_EQ(std::set<int>(besucht.begin(), besucht.end()).size(), 8u) << "every direction once";
  EXPECT_EQ(besucht.back(), 1) << "the opposite direction comes last";

  // A copy takes over the progress, so one made from a finished iterator is finished as well.
  CHimmelsrichtungPrioritaetsIterator kopie(it);
  EXPECT_TRUE(kopie.istFertig());
  CHimmelsrichtungPrioritaetsIterator nurStart(CHimmelsRichtung(5), 0);
  int n = 0;
  // With an angle of 0 the start direction is still visited.
  for (nurStart.Anfang(); !nurStart.istFertig(); nurStart.Weiter())
    ++n;
  EXPECT_EQ(n, 1);
}

TEST(CPositionUndRichtungTest, TextformEinzelnUndAlsListe)
{
  const CPositionUndRichtung p(1.5f, 2.0f, CGrad(90));
  EXPECT_EQ(p.getPosition(), CFloatVektor2D(1.5f, 2.0f));
  EXPECT_EQ(p.getRichtung(), CGrad(90));
  std::ostringstream aus;
  aus << p;
  EXPECT_EQ(aus.str(), "(1.5,2)@90\xB0");

  std::ostringstream liste;
  liste << std::vector<CPositionUndRichtung>{p, CPositionUndRichtung(CFloatVektor2D(-3, 0), CGrad(-90))};
  // The angle was normalised on construction, so -90 is written as 270.
  EXPECT_EQ(liste.str(), "{(1.5,2)@90\xB0(-3,0)@270\xB0}");

  // Reading appends after what the vector already holds.
  std::vector<CPositionUndRichtung> punkte = {CPositionUndRichtung()};
  // Two lists in one stream: a read takes one list up to its closing brace and leaves the next for
  // the following read. Spaces between the parts do not matter.
  std::istringstream ein(liste.str() + " { ( 7 , 8 ) @ 45\xB0 }");
  ein >> punkte;
  // The element that was there before, plus the two just read.
  ASSERT_EQ(punkte.size(), 3u);
  EXPECT_EQ(punkte[1].getPosition(), CFloatVektor2D(1.5f, 2.0f));
  EXPECT_EQ(punkte[2].getRichtung(), CGrad(270));
  ein >> punkte;
  ASSERT_EQ(punkte.size(), 4u);
  EXPECT_EQ(punkte[3].getPosition(), CFloatVektor2D(7, 8));
  EXPECT_EQ(punkte[3].getRichtung(), CGrad(45));
}

TEST(CPositionUndRichtungTest, AbgeschnitteneListeEndetAmEndeDerEingabe)
{
  struct SFall
  {
    const char * text;
    std::size_t anzahl;
  };
  // An element counts once it is complete: the one cut off after "(4," is not appended. The
  // missing closing brace fails the stream in every case, even where elements were read.
  const SFall faelle[] = {{"{(1,2)@3\xB0(4,5)@6\xB0", 2}, {"{(1,2)@3\xB0(4,", 1}, {"{(1,2)@3\xB0 x", 1}, {"{", 0}, {"", 0}};
  for (const SFall & fall : faelle)
  {
    std::vector<CPositionUndRichtung> punkte;
    std::istringstream ein(fall.text);
    ein >> punkte;
    EXPECT_EQ(punkte.size(), fall.anzahl) << fall.text;
    EXPECT_TRUE(ein.fail()) << fall.text;
  }
}
