/*
 * Checks the two percentage types, CProzentWert holding a fraction and CIntProzentWert holding
 * whole percents, in their chance draws, arithmetic and text forms. The draw tests take numbers
 * from a named simulation stream through folge(), which rewinds it, and then compare SimuZufall()
 * with the number it must have used. The streams and the C runtime's generator are process-wide
 * state, so predicted numbers hold only if the reset or std::srand comes right before the draws.
 * The arithmetic and text tests compare against fixed values.
 */
#include "foundation/CIntProzentWert.h"
#include "foundation/CProzentWert.h"
#include "foundation/ZufallSimu.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// The simulation streams start fresh for every test, so a draw can be predicted from the sequence.
class CProzentWertZufallTest : public ::testing::Test
{
protected:
  void SetUp() override { setzeZufallSimuAufAnfang(); }
  void TearDown() override { setzeZufallSimuAufAnfang(); }

  // The first n numbers of a fresh stream; the streams are fresh again afterwards.
  static std::vector<int> folge(const char * strom, int n)
  {
    // Both resets matter: the first makes the numbers start at the beginning of the stream, the
    // second rewinds it so that the code under test draws the same numbers again.
    setzeZufallSimuAufAnfang();
    std::vector<int> werte;
    for (int i = 0; i < n; ++i)
      werte.push_back(getNaechsterZufallSimu(strom));
    setzeZufallSimuAufAnfang();
    return werte;
  }
};
} // namespace

TEST_F(CProzentWertZufallTest, SichereUndUnmoeglicheChancenZiehenNichts)
{
  const std::vector<int> frisch = folge("CProzentWert::SimuZufall", 1);
  // The expected result is wert >= 1.0, which is also false for NaN, so NaN counts as an
  // impossible chance.
  const double werte[] = {1.0, 1.5, 0.0, -0.3, std::numeric_limits<double>::quiet_NaN()};
  for (double wert : werte)
    EXPECT_EQ(CProzentWert(wert).SimuZufall(), wert >= 1.0) << wert;
  EXPECT_EQ(getNaechsterZufallSimu("CProzentWert::SimuZufall"), frisch[0]) << "the stream did not move";

  // The same holds for the C runtime's generator.
  std::srand(7);
  const int naechste = std::rand();
  std::srand(7);
  for (double wert : werte)
    EXPECT_EQ(CProzentWert(wert).RandZufall(), wert >= 1.0) << wert;
  EXPECT_EQ(std::rand(), naechste);
}

TEST_F(CProzentWertZufallTest, SimuZufallVergleichtDenRestModulo101)
{
  const int n = 300;
  const std::vector<int> zahlen = folge("CProzentWert::SimuZufall", n);
  for (double wert : {0.5, 0.999, 0.01, 0.289999})
  {
    setzeZufallSimuAufAnfang();
    // The cast cuts off the fraction: 0.289999 gives 28, not 29. With 101 possible remainders 0.5
    // wins for 0 to 49, slightly under one half.
    const int grenze = static_cast<int>(wert * 100.0);
    for (int i = 0; i < n; ++i)
      ASSERT_EQ(CProzentWert(wert).SimuZufall(), zahlen[i] % 101 < grenze) << wert << " draw " << i;
  }
  // 0.999 loses only for the remainders 99 and 100; the sequence holds both.
  int verloren = 0;
  setzeZufallSimuAufAnfang();
  for (int i = 0; i < n; ++i)
    verloren += CProzentWert(0.999).SimuZufall() ? 0 : 1;
  int erwartet = 0;
  for (int z : zahlen)
    erwartet += z % 101 >= 99 ? 1 : 0;
  EXPECT_EQ(verloren, erwartet);
  EXPECT_GT(erwartet, 0);
}

TEST_F(CProzentWertZufallTest, GanzzahligeChancenZiehenImmer)
{
  // Five values with 40 draws each use 200 numbers; the last one shows afterwards that the stream
  // moved once per draw, even for values whose result is certain.
  const std::vector<int> zahlen = folge("CIntProzentWert::SimuZufall", 201);
  int i = 0;
  for (int wert : {100, 0, 150, -5, 30})
    for (int k = 0; k < 40; ++k, ++i)
      ASSERT_EQ(CIntProzentWert(wert).SimuZufall(), zahlen[i] % 100 < wert) << wert;
  EXPECT_EQ(getNaechsterZufallSimu("CIntProzentWert::SimuZufall"), zahlen[200]) << "one number per test";

  std::srand(3);
  std::vector<int> rand3;
  for (int k = 0; k < 4; ++k)
    rand3.push_back(std::rand());
  // The draws for 100 and 0 use up rand3[0] and rand3[1], so the chance of 50 meets rand3[2].
  std::srand(3);
  EXPECT_TRUE(CIntProzentWert(100).RandZufall());
  EXPECT_FALSE(CIntProzentWert(0).RandZufall());
  EXPECT_EQ(CIntProzentWert(50).RandZufall(), rand3[2] % 100 < 50);
  EXPECT_EQ(std::rand(), rand3[3]) << "one draw per test";
}

TEST(CProzentWertTest, RandZufallTrifftUngefaehrDieWahrscheinlichkeit)
{
  std::srand(11);
  int treffer = 0;
  for (int i = 0; i < 10000; ++i)
    treffer += CProzentWert(0.25).RandZufall() ? 1 : 0;
  // The standard deviation of 10000 draws at 0.25 is about 43, so 300 leaves wide room for
  // different rand() sequences.
  EXPECT_NEAR(treffer, 2500, 300);
}

TEST(CProzentWertTest, WerteRechnenUndBegrenzen)
{
  EXPECT_EQ(CProzentWert(0.289999).getWertAlsInt(), 28);
  EXPECT_TRUE(CProzentWert(0.289999) == 28);
  EXPECT_EQ(CProzentWert(-0.289999).getWertAlsInt(), -28);
  EXPECT_EQ(CProzentWert(0.75).getWertAlsString(), "75");
  // An integer argument is taken as percent, a double as a fraction. Sums and differences may
  // leave the range 0 to 1; check() below brings a value back into it.
  EXPECT_EQ(CProzentWert(25).getWert(), 0.25);
  EXPECT_EQ(CProzentWert(0.5) * CProzentWert(0.5), CProzentWert(0.25));
  EXPECT_EQ((CProzentWert(0.5) + CProzentWert(0.75)).getWert(), 1.25);
  EXPECT_EQ((CProzentWert(0.5) - CProzentWert(0.75)).getWert(), -0.25);
  EXPECT_EQ((CProzentWert(0.5) * 3.0).getWert(), 1.5);
  EXPECT_TRUE(CProzentWert(0.2) < CProzentWert(0.3));
  EXPECT_TRUE(CProzentWert(0.4) > CProzentWert(0.3));

  struct SFall
  {
    double vorher, nachher;
  };
  for (const SFall & fall : {SFall{-0.2, 0.0}, SFall{1.7, 1.0}, SFall{0.3, 0.3}, SFall{std::nan(""), 0.0}})
  {
    CProzentWert p(fall.vorher);
    p.check();
    EXPECT_EQ(p.getWert(), fall.nachher) << fall.vorher;
  }

  struct SRechnung
  {
    CIntProzentWert ergebnis;
    int erwartet;
  };
  // The limits differ by operator: subtraction stops at 0 but keeps 130, addition stops at 100 but
  // keeps -15, and multiplication stops at both ends. The plain numbers are multiplied, 2 * 30 =
  // 60, and 100000 * 100000 exceeds a 32-bit int yet still has to end at 100.
  const SRechnung rechnungen[] = {
    {CIntProzentWert(30) - CIntProzentWert(50), 0}, {CIntProzentWert(80) + CIntProzentWert(50), 100},
    {CIntProzentWert(-20) + CIntProzentWert(5), -15}, {CIntProzentWert(5) * CIntProzentWert(30), 100},
    {CIntProzentWert(2) * CIntProzentWert(30), 60}, {CIntProzentWert(-2) * CIntProzentWert(30), 0},
    {CIntProzentWert(150) - CIntProzentWert(20), 130}, {CIntProzentWert(100000) * CIntProzentWert(100000), 100},
  };
  for (const SRechnung & r : rechnungen)
    EXPECT_EQ(r.ergebnis.getWert(), r.erwartet);
  EXPECT_TRUE(CIntProzentWert(7) == 7);
  EXPECT_TRUE(CIntProzentWert(7) == CIntProzentWert(7));
}

TEST(CProzentWertTest, Textformen)
{
  std::ostringstream aus;
  aus << CProzentWert(0.5) << ' ' << CProzentWert(1.0 / 3.0) << ' ' << CProzentWert(0.0) << ' ' << CProzentWert(0.25)
      << ' ' << CIntProzentWert(75);
  EXPECT_EQ(aus.str(), "50% 33.3333% 0% 25% 75%");

  std::istringstream ein("50% 50 % 12.5% 25%");
  std::vector<double> gelesen;
  // p keeps 0.25 from the last successful read, which the broken text at the end must not change.
  CProzentWert p;
  while (ein >> p)
    gelesen.push_back(p.getWert());
  EXPECT_EQ(gelesen, (std::vector<double>{0.5, 0.5, 0.125, 0.25}));

  CIntProzentWert i;
  std::istringstream ganz("7 % 9");
  ganz >> i;
  EXPECT_EQ(i.getWert(), 7);
  // A cut-off or broken text fails and leaves the value as it was.
  EXPECT_FALSE(ganz >> i);
  EXPECT_EQ(i.getWert(), 7);
  std::istringstream kaputt("abc%");
  EXPECT_FALSE(kaputt >> p);
  EXPECT_EQ(p.getWert(), 0.25);
}
