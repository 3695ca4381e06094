/*
 * Checks the rectangle types in integer pixels and in floats, their conversions and text forms,
 * and the CRechteckDisjunktor, which keeps a list of rectangles without overlap. A rectangle is a
 * position and a size; the integer type's right and bottom are its last pixels, while the float
 * type and RECT put them at position plus size. Methods that fit or cut change the object in
 * place, so the table tests copy the start rectangle for each case. The disjunctor is checked
 * first by its exact list after each step, then pixel by pixel on many overlapping rectangles.
 */
#include "foundation/CFloatRechteck.h"
#include "foundation/CRechteck.h"
#include "foundation/CRechteckDisjunktor.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "foundation/tests/GleichGelesen.h"

#include <gtest/gtest.h>

#include <list>
#include <sstream>
#include <vector>

namespace
{
std::string alsText(const CRechteck & r)
{
  std::ostringstream aus;
  aus << r;
  return aus.str();
}

std::vector<CRechteck> alsVektor(const std::list<CRechteck> & liste) { return {liste.begin(), liste.end()}; }
} // namespace

TEST(CRechteckTest, EckenUndPunkteSindInklusive)
{
  // Five pixels from 10 are 10 to 14, so 15 is already outside; getRechts() is x + width - 1.
  const CRechteck r(10, 20, 5, 5);
  EXPECT_TRUE(r.istIntvector2DInRechteck(CIntvector2D(14, 24)));
  EXPECT_FALSE(r.istIntvector2DInRechteck(CIntvector2D(15, 20)));
  EXPECT_FALSE(r.istIntvector2DInRechteck(CIntvector2D(10, 25)));
  EXPECT_EQ(r.getRechts(), 14);
  EXPECT_EQ(r.getUnten(), 24);
  EXPECT_EQ(r.getUntenRechts(), CIntvector2D(14, 24));
  EXPECT_EQ(r.getObenRechts(), CIntvector2D(14, 20));
  EXPECT_EQ(r.getUntenLinks(), CIntvector2D(10, 24));
  EXPECT_EQ(r.getGroesse(), CIntvector2D(5, 5));
  EXPECT_TRUE(CRechteck(0, 5).degeneriert());
  EXPECT_TRUE(CRechteck(5, -1).degeneriert());
  EXPECT_EQ(CRechteck(CIntvector2D(1, 2), CIntvector2D(3, 4)), CRechteck(1, 2, 3, 4));
}

TEST(CRechteckTest, SchneidetNurMitEinerEckeInnen)
{
  // A corner of the argument has to lie in the rectangle asked: (-5,-5,6,6) ends at pixel (0,0),
  // which just counts.
  EXPECT_TRUE(CRechteck(0, 0, 10, 10).schneidetRechteck(CRechteck(5, 5, 10, 10)));
  EXPECT_TRUE(CRechteck(0, 0, 10, 10).schneidetRechteck(CRechteck(-5, -5, 6, 6)));
  // Enclosing or crossing without a corner inside does not count.
  EXPECT_FALSE(CRechteck(0, 0, 10, 10).schneidetRechteck(CRechteck(-5, -5, 30, 30)));
  EXPECT_FALSE(CRechteck(0, 0, 10, 10).schneidetRechteck(CRechteck(-5, 3, 30, 2)));
  EXPECT_FALSE(CRechteck(0, 0, 10, 10).schneidetRechteck(CRechteck(10, 0, 5, 5)));
}

TEST(CRechteckTest, EinpassenUndSchnitt)
{
  struct SFall
  {
    CRechteck rechteck, rahmen, erwartet;
  };
  // The position becomes the larger of the two left and the two upper edges, and the size shrinks
  // to the common part. Third case: the frame's y from -5 to 4 meets 0 to 9 in 0 to 4, giving
  // height 5. Without overlap a rectangle of size 0 remains, at (20,20) in the second case and
  // (30,30) in the fourth.
  const SFall faelle[] = {
    {{0, 0, 100, 100}, {50, 50, 10, 10}, {50, 50, 10, 10}},
    {{0, 0, 10, 10}, {20, 20, 5, 5}, {20, 20, 0, 0}},
    {{0, 0, 10, 10}, {5, -5, 20, 10}, {5, 0, 5, 5}},
    {{30, 30, 10, 10}, {0, 0, 20, 20}, {30, 30, 0, 0}},
    {{2, 3, 4, 5}, {0, 0, 100, 100}, {2, 3, 4, 5}},
  };
  for (const SFall & fall : faelle)
  {
    CRechteck r(fall.rechteck);
    r.PasseInRechteckEin(fall.rahmen);
    EXPECT_EQ(r, fall.erwartet) << fall.rechteck.getAlsString() << " in " << fall.rahmen.getAlsString();
    EXPECT_EQ(fall.rechteck.getSchnittRechteck(fall.rahmen), fall.erwartet);
  }
}

TEST(CRechteckTest, KleinstesUmschliessendesUebergehtEntartete)
{
  // The right edge is the larger of 0 + 10 and 20 + 5. Below, a width of 0 or -1 makes one
  // argument empty, and the result is the other one.
  EXPECT_EQ(KleinstesUmschliessendesRechteck(CRechteck(0, 0, 10, 10), CRechteck(20, 5, 5, 5)), CRechteck(0, 0, 25, 10));
  EXPECT_EQ(KleinstesUmschliessendesRechteck(CRechteck(0, 0, 10, 10), CRechteck(0, 0, 0, 5)), CRechteck(0, 0, 10, 10));
  EXPECT_EQ(KleinstesUmschliessendesRechteck(CRechteck(50, 50, -1, 5), CRechteck(1, 2, 3, 4)), CRechteck(1, 2, 3, 4));
}

TEST(CRechteckTest, RandstreifenAbschneiden)
{
  struct SFall
  {
    CRechteck teil;
    bool geht;
    CRechteck danach;
  };
  const CRechteck s(0, 0, 10, 10);
  // A part comes off only if it runs the full length of one edge, because only then is the
  // remainder still one rectangle. Otherwise the call returns false and the rectangle stays as it
  // was.
  const SFall faelle[] = {
    {{0, 0, 3, 10}, true, {3, 0, 7, 10}},  // left strip
    {{7, 0, 3, 10}, true, {0, 0, 7, 10}},  // right strip
    {{3, 0, 3, 10}, false, {0, 0, 10, 10}}, // full height, inside
    {{0, 0, 10, 4}, true, {0, 4, 10, 6}},  // top strip
    {{0, 6, 10, 4}, true, {0, 0, 10, 6}},  // bottom strip
    {{0, 3, 10, 4}, false, {0, 0, 10, 10}}, // full width, inside
    {{0, 0, 4, 4}, false, {0, 0, 10, 10}},  // a corner is no strip
  };
  for (const SFall & fall : faelle)
  {
    CRechteck r(s);
    EXPECT_EQ(r.schneideTeilRechteckAbWennMoeglich(fall.teil), fall.geht) << fall.teil.getAlsString();
    EXPECT_EQ(r, fall.danach) << fall.teil.getAlsString();
  }
}

TEST(CRechteckTest, TeilHerausnehmenDecktDasAlteOhneUeberlappung)
{
  struct SFall
  {
    CRechteck teil, bleibt, zusaetzlich;
  };
  const CRechteck s(0, 0, 10, 10);
  // The rectangle keeps one piece and returns the other. At a corner it keeps the full-width
  // piece: taking 4 x 3 = 12 pixels leaves 10 x 7 = 70 and returns 6 x 3 = 18, together 100. For a
  // band it keeps the upper or left piece. A part touching no edge would leave more than two
  // pieces, so nothing is cut and the returned rectangle is empty.
  const SFall faelle[] = {
    {{0, 0, 4, 3}, {0, 3, 10, 7}, {4, 0, 6, 3}}, // top-left corner
    {{6, 0, 4, 3}, {0, 3, 10, 7}, {0, 0, 6, 3}}, // top-right corner
    {{0, 7, 4, 3}, {0, 0, 10, 7}, {4, 7, 6, 3}}, // bottom-left corner
    {{6, 7, 4, 3}, {0, 0, 10, 7}, {0, 7, 6, 3}}, // bottom-right corner
    {{0, 3, 10, 4}, {0, 0, 10, 3}, {0, 7, 10, 3}}, // full-width band
    {{3, 0, 4, 10}, {0, 0, 3, 10}, {7, 0, 3, 10}}, // full-height band
    {{3, 3, 4, 4}, {0, 0, 10, 10}, {0, 0, 0, 0}},  // inside, touching nothing
  };
  for (const SFall & fall : faelle)
  {
    CRechteck r(s);
    EXPECT_EQ(r.schneideTeilRechteckHerausUndErhalteZusaetzlichesRechteck(fall.teil), fall.zusaetzlich)
      << fall.teil.getAlsString();
    EXPECT_EQ(r, fall.bleibt) << fall.teil.getAlsString();
  }
}

TEST(CRechteckTest, TextformenUndUmwandlungen)
{
  EXPECT_EQ(alsText(CRechteck(10, 20, 300, 200)), "(10,20,300,200)");
  EXPECT_EQ(CRechteck(-1, 2, 3, -4).getAlsString(), "(-1,2,3,-4)");
  CRechteck r;
  std::istringstream ein(" ( 4 , -5 ,6,7) (1,2");
  ein >> r;
  EXPECT_EQ(r, CRechteck(4, -5, 6, 7));
  EXPECT_FALSE(ein >> r) << "a cut-off rectangle fails";
  EXPECT_EQ(r, CRechteck(4, -5, 6, 7)) << "and leaves the value as it was";

  EXPECT_EQ(CRechteck(RECT{10, 20, 40, 25}), CRechteck(10, 20, 30, 5));
  // The position is rounded, 1.5 to 2 and 2.4 to 2, but the width 10.9 does not round up and
  // becomes 10.
  EXPECT_EQ(CRechteck(CFloatRechteck(1.5f, 2.4f, 10.9f, 3.2f)), CRechteck(2, 2, 10, 3));
  EXPECT_EQ(CFloatRechteck(CRechteck(10, 20, 5, 5)), CFloatRechteck(10.0f, 20.0f, 5.0f, 5.0f));
  // x and width are percent of 800, y and height percent of 600, so 10 gives 80 and 60.
  EXPECT_EQ(ProzentToPixel(CFloatRechteck(10, 10, 20, 20), 800, 600), CRechteck(80, 60, 160, 120));
  EXPECT_EQ(PixelToProzent(CRechteck(80, 60, 160, 120), 800, 600), CFloatRechteck(10, 10, 20, 20));
}

// Each separator is stepped over as it stands: another one reads to the same rectangle and is named
// with its line; a rectangle written by the game reads back the same.
TEST(CRechteckTest, TrennerWerdenUebergangenUndGenannt)
{
  const auto lies = [](const std::string & text) {
    std::istringstream ein(text);
    // The nines show in the result if a read leaves its target alone. Reads and outputs share one
    // expression below and depend on << being evaluated from left to right, as C++17 guarantees.
    CRechteck r(9, 9, 9, 9);
    CFloatRechteck f(9, 9, 9, 9);
    std::ostringstream aus;
    aus << (ein >> r ? "" : "Fehler ") << r << ' ' << (ein >> f ? "" : "Fehler ") << f;
    return aus.str();
  };
  const std::string ueblich = "(4,-5,6,7)\n(1.5,2,3,4.25)";
  // The number closing each case is the line of the changed character; the float rectangle stands
  // after the line break, hence 2.
  pruefeGleichGelesen({{"die oeffnende Klammer", ueblich, "<4,-5,6,7)\n(1.5,2,3,4.25)", 1},
                       {"ein Trenner", ueblich, "(4,-5;6,7)\n(1.5,2,3,4.25)", 1},
                       {"die schliessende Klammer", ueblich, "(4,-5,6,7]\n(1.5,2,3,4.25)", 1},
                       {"ein Trenner der Kommazahlen", ueblich, "(4,-5,6,7)\n(1.5;2,3,4.25)", 2},
                       {"die Klammer der Kommazahlen", ueblich, "(4,-5,6,7)\n(1.5,2,3,4.25}", 2}},
                      lies);
  // Two equal results could both be wrong, so the usual text is also checked against fixed output.
  EXPECT_EQ(lies(ueblich), "(4,-5,6,7) (1.5,2,3,4.25)");
  for (const CRechteck & r : {CRechteck(0, 0, 0, 0), CRechteck(-2147483647, 5, 2147483647, -1)})
  {
    CLogMitschnitt log;
    std::istringstream ein(alsText(r));
    CRechteck gelesen;
    EXPECT_TRUE(ein >> gelesen);
    EXPECT_EQ(gelesen, r);
    EXPECT_EQ(log.anzahl(), 0u);
  }
}

TEST(CFloatRechteckTest, RECTGerundetUndUmschliessend)
{
  const CFloatRechteck r(10, 20, 30.4f, 5);
  const RECT gerundet = r.getGerundetesRECT();
  const RECT umschliessend = r.getUmschliessendesRECT();
  // The right edge is 10 + 30.4 = 40.4: rounding gives 40, enclosing has to go up to 41.
  EXPECT_EQ((std::vector<int>{gerundet.left, gerundet.top, gerundet.right, gerundet.bottom}),
            (std::vector<int>{10, 20, 40, 25}));
  EXPECT_EQ((std::vector<int>{umschliessend.left, umschliessend.top, umschliessend.right, umschliessend.bottom}),
            (std::vector<int>{10, 20, 41, 25}));
  EXPECT_EQ(CFloatRechteck(RECT{1, 2, 3, 4}), CFloatRechteck(1, 2, 2, 2));
}

TEST(CFloatRechteckTest, EinpassenUndTextformen)
{
  CFloatRechteck r(0, 0, 50, 50);
  r.PasseInRahmenEin(CFloatRechteck(10, 20, 100, 10));
  EXPECT_EQ(r, CFloatRechteck(10, 20, 40, 10));
  CFloatRechteck aussen(0, 0, 5, 5);
  aussen.PasseInRahmenEin(CFloatRechteck(10, 10, 5, 5));
  EXPECT_EQ(aussen.getGroesse(), CFloatVektor2D(0.0f, 0.0f));
  EXPECT_EQ(aussen.getPosition(), CFloatVektor2D(10.0f, 10.0f));

  std::ostringstream aus;
  // The stream form writes up to six significant digits, getAlsString() two fixed decimals, so the
  // latter loses more of the value.
  aus << CFloatRechteck(0, 0, 25, 100.0f / 3.0f);
  EXPECT_EQ(aus.str(), "(0,0,25,33.3333)");
  EXPECT_EQ(CFloatRechteck(1.5f, 0, 25, 100.0f / 3.0f).getAlsString(), "(1.50,0.00,25.00,33.33)");

  CFloatRechteck gelesen;
  std::istringstream ein("(30, 10 ,40,60) (1,2,3");
  ein >> gelesen;
  EXPECT_EQ(gelesen, CFloatRechteck(30, 10, 40, 60));
  EXPECT_FLOAT_EQ(gelesen.getRechts(), 70.0f);
  EXPECT_FALSE(ein >> gelesen);
  EXPECT_EQ(gelesen, CFloatRechteck(30, 10, 40, 60));
}

TEST(CRechteckDisjunktorTest, NeuesVerliertDieUeberlappungZuerst)
{
  CRechteckDisjunktor d;
  d.RechteckEinfuegen(CRechteck(0, 0, 10, 10));
  // The new rectangle covers x 5 to 14; 5 to 9 is taken already, so it enters as 10 to 14.
  d.RechteckEinfuegen(CRechteck(5, 0, 10, 10));
  EXPECT_EQ(alsVektor(d.getRechteckListe()), (std::vector<CRechteck>{{0, 0, 10, 10}, {10, 0, 5, 10}}));
  d.RechteckEinfuegen(CRechteck(2, 2, 3, 3));
  EXPECT_EQ(alsVektor(d.getRechteckListe()), (std::vector<CRechteck>{{10, 0, 5, 10}, {0, 0, 10, 10}}));
  // An old rectangle lying inside the new one is dropped; one reaching into it from the side is shortened
  // when the new one cannot lose the overlap as an edge strip.
  d.RechteckEinfuegen(CRechteck(-1, -1, 12, 12));
  EXPECT_EQ(alsVektor(d.getRechteckListe()), (std::vector<CRechteck>{{11, 0, 4, 10}, {-1, -1, 12, 12}}));
}

TEST(CRechteckDisjunktorTest, BleibtDisjunktUndDecktDieVereinigung)
{
  // A pseudo-random sequence of overlapping rectangles: afterwards no two listed rectangles share a
  // pixel and every pixel of every inserted rectangle is covered.
  CRechteckDisjunktor d;
  std::vector<CRechteck> eingefuegt;
  unsigned zustand = 12345;
  // Unsigned arithmetic wraps without undefined behaviour, and the fixed start repeats the
  // sequence. The upper bits are used because the low bits of such a generator repeat quickly.
  auto naechste = [&zustand](int n) {
    zustand = zustand * 1103515245u + 12345u;
    return static_cast<int>((zustand >> 16) % static_cast<unsigned>(n));
  };
  for (int i = 0; i < 40; ++i)
  {
    // Positions reach 29 and sizes 12, so the last possible pixel is 40 and the 45 x 45 grid below
    // covers everything with a margin. C++ leaves the evaluation order of the four arguments open,
    // so compilers may produce different rectangles; the checks do not depend on particular ones.
    const CRechteck r(naechste(30), naechste(30), 1 + naechste(12), 1 + naechste(12));
    eingefuegt.push_back(r);
    d.RechteckEinfuegen(r);
  }
  const CRechteckDisjunktor kopie(d);
  EXPECT_EQ(alsVektor(kopie.getRechteckListe()), alsVektor(d.getRechteckListe()));
  for (int y = 0; y < 45; ++y)
    for (int x = 0; x < 45; ++x)
    {
      const CIntvector2D p(x, y);
      // Two hits mean an overlap, none on an inserted pixel a gap, and one elsewhere a rectangle
      // grown too far.
      int gezaehlt = 0;
      for (const CRechteck & r : d.getRechteckListe())
        gezaehlt += r.istIntvector2DInRechteck(p) ? 1 : 0;
      bool gehoert = false;
      for (const CRechteck & r : eingefuegt)
        gehoert = gehoert || r.istIntvector2DInRechteck(p);
      ASSERT_EQ(gezaehlt, gehoert ? 1 : 0) << "pixel (" << x << "," << y << ")";
    }
}
