/*
 * Pins how two-component float vectors calculate, compare, cap their length, draw random points
 * and travel through text, with a short check that the three-component vector works component by
 * component. The text tests write and read through string streams and look at both the stream
 * state and the vector left behind. The random tests put the generator into a known state, run the
 * method, and then compare the next number drawn with a replay, which shows how many numbers were
 * used. That generator state is global, so a replay needs a fresh seed or reset first.
 */
#include "foundation/CFloatVektor2D.h"
#include "foundation/CFloatVektor3D.h"
#include "foundation/CIntvector2D.h"
#include "foundation/CVolleGenauigkeit.h"
#include "foundation/ZufallSimu.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "foundation/tests/GleichGelesen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <vector>

TEST(CFloatVektor2DTest, RechnenUndAbstaende)
{
  // Dividing by zero gives 1e15 in both components instead of infinity, whatever the dividend was:
  // 3 and 4 end up equal.
  EXPECT_EQ(CFloatVektor2D(3.0f, 4.0f) / 0.0f, CFloatVektor2D(1e15f, 1e15f));
  EXPECT_EQ(CFloatVektor2D(3.0f, 4.0f) / 2.0f, CFloatVektor2D(1.5f, 2.0f));
  // The component distances are 3 and 2. The maximum norm keeps the larger, 3, while AbstandQAD
  // adds the squares without a root: 9 + 4 = 13.
  EXPECT_FLOAT_EQ(CFloatVektor2D(1, 5).AbstandMaxNorm(CFloatVektor2D(4, 3)), 3.0f);
  EXPECT_FLOAT_EQ(CFloatVektor2D(1, 5).AbstandQAD(CFloatVektor2D(4, 3)), 13.0f);
  EXPECT_FLOAT_EQ(CFloatVektor2D(3, 4).BetragQAD(), 25.0f);
  EXPECT_EQ(CFloatVektor2D(2, 3).ElementweiseMultiplizieren(CFloatVektor2D(4, 5)), CFloatVektor2D(8, 15));
  EXPECT_EQ(CFloatVektor2D(8, 15).ElementweiseDividieren(CFloatVektor2D(4, 5)), CFloatVektor2D(2, 3));
  EXPECT_EQ(CFloatVektor2D(CIntvector2D(-2, 7)), CFloatVektor2D(-2.0f, 7.0f));
}

TEST(CFloatVektor2DTest, OrdnetNachSpalteVorZeile)
{
  // The x value decides and y only breaks ties, so (0,2) sorts before (5,1). CIntvector2D orders
  // the other way round, y first; code that sorts both types cannot expect the same sequence.
  EXPECT_FALSE(CFloatVektor2D(5, 1) < CFloatVektor2D(0, 2));
  EXPECT_TRUE(CFloatVektor2D(0, 2) < CFloatVektor2D(5, 1));
  EXPECT_TRUE(CFloatVektor2D(1, 1) < CFloatVektor2D(1, 2));
}

TEST(CFloatVektor2DTest, BegrenzeKuerztNurZuLange)
{
  CFloatVektor2D v(6, 8);
  v.begrenze(20.0f);
  EXPECT_EQ(v, CFloatVektor2D(6, 8));
  // The vector has length 10, so a cap of 20 left it alone and a cap of 5 must shorten it. The
  // result lands slightly below the cap, at about 4.999995.
  v.begrenze(5.0f);
  EXPECT_NEAR(std::sqrt(v.BetragQAD()), 4.999995f, 1e-5f);
  // The tolerance above would also accept exactly 5.0, so this check is the one that demands a
  // length strictly under the cap.
  EXPECT_LT(std::sqrt(v.BetragQAD()), 5.0f);
  EXPECT_FLOAT_EQ(v.getX() / v.getY(), 0.75f); // same direction
}

TEST(CFloatVektor2DTest, ZufallspunktLiegtInDerScheibeUndZiehtZweimal)
{
  for (unsigned saat = 1; saat < 200; ++saat)
  {
    std::srand(saat);
    CFloatVektor2D v;
    v.setZufaelligRand(10.0f);
    EXPECT_LT(v.BetragQAD(), 100.0f);
    // This is the number following those the method used. Replaying the same seed and skipping two
    // must lead to the same number; one draw more or less would shift the sequence.
    const int naechste = std::rand();
    std::srand(saat);
    std::rand();
    std::rand();
    EXPECT_EQ(std::rand(), naechste) << "exactly two draws";
  }
}

TEST(CFloatVektor2DTest, TextformHinUndZurueck)
{
  std::ostringstream aus;
  // A stream prints six significant digits by default, so 1/3 comes out shortened here.
  aus << CFloatVektor2D(1.5f, 1.0f / 3.0f);
  EXPECT_EQ(aus.str(), "(1.5,0.333333)");
  std::istringstream ein(" ( -2.25 , 4 )");
  CFloatVektor2D v;
  ein >> v;
  EXPECT_EQ(v, CFloatVektor2D(-2.25f, 4.0f));
  // A separator where a number stands cannot be stepped over: the vector fails and keeps its value.
  for (const char * text : {"(2.25 4)", "(2.25,", "(,4)"})
  {
    std::istringstream falsch(text);
    // The start value (9,9) occurs in none of the texts. In "(2.25 4)" the first number is
    // readable before the error shows, and it must still not end up in x.
    CFloatVektor2D w(9.0f, 9.0f);
    falsch >> w;
    EXPECT_TRUE(falsch.fail()) << text;
    EXPECT_EQ(w, CFloatVektor2D(9.0f, 9.0f)) << text;
  }
}

// The three characters are stepped over as they stand: another one reads to the same vector and is
// named with its line. What the game writes with full precision reads back to the same floats.
TEST(CFloatVektor2DTest, TrennerWerdenUebergangenUndGenannt)
{
  const auto lies = [](const std::string & text) {
    std::istringstream ein(text);
    CFloatVektor2D v(9.0f, 9.0f);
    std::ostringstream aus;
    // Puts failure and value into one string, so a single comparison covers both. It relies on the
    // left operand of << being evaluated first: the read is finished before getX() and getY() are
    // called.
    aus << (ein >> v ? "" : "Fehler ") << v.getX() << ' ' << v.getY();
    return aus.str();
  };
  pruefeGleichGelesen({{"die oeffnende Klammer", "(2.25,-4)", "[2.25,-4)", 1},
                       {"der Trenner", "\n(2.25,-4)", "\n(2.25;-4)", 2},
                       {"der Trenner auf eigener Zeile", "(2.25\n,\n-4)", "(2.25\n;\n-4)", 2},
                       {"die schliessende Klammer", "\n\n(2.25,-4)", "\n\n(2.25,-4]", 3}},
                      lies);
  EXPECT_EQ(lies("(2.25,-4)"), "2.25 -4");

  std::ostringstream aus;
  // Values that six digits would not carry through, such as 123456.789, next to a very small one
  // and one close to the largest float.
  const std::vector<CFloatVektor2D> werte = {{1.0f / 3.0f, -7.1f}, {1e-7f, 3.4e38f}, {0.0f, -0.0f}, {123456.789f, 0.1f}};
  {
    CVolleGenauigkeit genau(aus);
    for (const CFloatVektor2D & wert : werte)
      aus << wert << ' ';
  }
  std::istringstream ein(aus.str());
  // Set up before reading so that it catches whatever the reads log; intact separators must
  // produce no line at all.
  CLogMitschnitt log;
  for (const CFloatVektor2D & wert : werte)
  {
    CFloatVektor2D gelesen;
    ASSERT_TRUE(ein >> gelesen) << aus.str();
    EXPECT_EQ(gelesen, wert) << aus.str();
  }
  EXPECT_EQ(log.anzahl(), 0u);
}

TEST(CFloatVektor3DTest, Komponentenweise)
{
  CFloatVektor3D a(1.0f, 2.0f, 3.0f);
  EXPECT_EQ(CFloatVektor3D(CFloatVektor2D(1, 2)), CFloatVektor3D(1.0f, 2.0f, 0.0f));
  EXPECT_EQ(CFloatVektor3D(1.0f, 2.0f), CFloatVektor3D(1.0f, 2.0f, 0.0f));
  EXPECT_EQ(a + a - CFloatVektor3D(1.0f, 1.0f, 1.0f), CFloatVektor3D(1.0f, 3.0f, 5.0f));
  EXPECT_EQ(a * 2.0f, CFloatVektor3D(2.0f, 4.0f, 6.0f));
  EXPECT_EQ(a.ElementweiseMultiplizieren(a), CFloatVektor3D(1.0f, 4.0f, 9.0f));
  EXPECT_EQ(CFloatVektor3D(1.0f, 4.0f, 9.0f).ElementweiseDividieren(a), a);
  // Doubling gives (2,4,6), and taking 1 from z leaves (2,4,5).
  a += a;
  a -= CFloatVektor3D(0.0f, 0.0f, 1.0f);
  EXPECT_EQ(a, CFloatVektor3D(2.0f, 4.0f, 5.0f));
}

TEST(CFloatVektor2DTest, SimulationsZufallspunktZiehtZweimalAusEigenemStrom)
{
  // Must match the stream name the method draws under, otherwise the recorded sequence says
  // nothing about its draws.
  const char * strom = "CFloatVektor2D::setZufaelligSimu";
  setzeZufallSimuAufAnfang();
  std::vector<int> folge;
  for (int i = 0; i < 7; ++i)
    folge.push_back(getNaechsterZufallSimu(strom));
  setzeZufallSimuAufAnfang();
  std::vector<CFloatVektor2D> punkte;
  for (int i = 0; i < 3; ++i)
  {
    CFloatVektor2D v;
    v.setZufaelligSimu(10.0f);
    EXPECT_LT(v.BetragQAD(), 100.0f);
    punkte.push_back(v);
  }
  // Three points at two draws use folge[0] to folge[5], so the next number must be folge[6].
  EXPECT_EQ(getNaechsterZufallSimu(strom), folge[6]) << "three points took exactly six numbers";
  EXPECT_EQ(getAktuellerZufallSimu(), 1) << "the global stream is untouched";

  // The same draws give the same point on every peer; a different radius scales the same direction.
  setzeZufallSimuAufAnfang();
  CFloatVektor2D wieder, halb;
  wieder.setZufaelligSimu(10.0f);
  EXPECT_EQ(wieder, punkte[0]);
  setzeZufallSimuAufAnfang();
  halb.setZufaelligSimu(5.0f);
  EXPECT_FLOAT_EQ(halb.getX() * 2.0f, punkte[0].getX());
  EXPECT_FLOAT_EQ(halb.getY() * 2.0f, punkte[0].getY());
  // The streams outlive the test, so they are put back to the start for whatever runs next.
  setzeZufallSimuAufAnfang();
}
