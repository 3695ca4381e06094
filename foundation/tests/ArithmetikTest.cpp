/*
 * Checks the rounding, sign, division and distance helpers against small tables of worked cases,
 * above all where negative numbers or a zero divisor make a result easy to get wrong. The division
 * test also counts the errors that reach the log.
 */
#include "foundation/Arithmetik.h"
#include "foundation/tests/CLogMitschnitt.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace
{
TEST(ArithmetikTest, RundenUndVorzeichen)
{
  struct SFall
  {
    float x;
    int auf;
    int ab;
  };
  // roundup moves on even from a whole number, so 2.0 gives 3 and -2.0 gives -3, while rounddown
  // cuts towards zero.
  for (const SFall & f : {SFall{2.0f, 3, 2}, SFall{2.3f, 3, 2}, SFall{-2.3f, -3, -2}, SFall{-2.0f, -3, -2},
                          SFall{0.0f, 1, 0}, SFall{0.5f, 1, 0}, SFall{-0.5f, -1, 0}, SFall{-2.7f, -3, -2}})
  {
    EXPECT_EQ(roundup(f.x), f.auf) << f.x;
    EXPECT_EQ(rounddown(f.x), f.ab) << f.x;
  }
  EXPECT_EQ(signum(5), 1);
  EXPECT_EQ(signum(0), -1);
  EXPECT_EQ(signum(-3), -1);
  EXPECT_EQ(sqr(-4), 16);
}

TEST(ArithmetikTest, DivisionUndRestFuerNegativeKoordinaten)
{
  struct SFall
  {
    std::int32_t a, b, quotient, rest;
  };
  const std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  // The quotient rounds down, which keeps the rest from going negative: 7 * -306783379 + 5 is
  // exactly kMin.
  for (const SFall & f : {SFall{-1, 5, -1, 4}, SFall{-5, 5, -1, 0}, SFall{-6, 5, -2, 4}, SFall{-10, 5, -2, 0},
                          SFall{0, 5, 0, 0}, SFall{7, 5, 1, 2}, SFall{kMin, 7, -306783379, 5}})
  {
    EXPECT_EQ(SafeDiv(f.a, f.b), f.quotient) << f.a << " / " << f.b;
    EXPECT_EQ(SafeMod(f.a, f.b), f.rest) << f.a << " % " << f.b;
  }
  CLogMitschnitt log;
  EXPECT_EQ(SafeDiv(3, 0), 0);
  EXPECT_EQ(SafeMod(-3, 0), 0);
  EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 2u);
}

TEST(ArithmetikTest, AbstandUndNaechsterPunkt)
{
  EXPECT_FLOAT_EQ(dist(0.0f, 0.0f, 3, 4), 5.0f);
  EXPECT_FLOAT_EQ(dist(1.5f, 0.0f, 0, 2), 2.5f);

  int x = 3, y = 0;
  shorter(&x, &y, 0, 3, 0.0f, 0.0f); // exactly as far: the old candidate stays
  EXPECT_EQ(x, 3);
  EXPECT_EQ(y, 0);
  // The root of 8, about 2.83, beats 3.
  shorter(&x, &y, -2, 2, 0.0f, 0.0f);
  EXPECT_EQ(x, -2);
  EXPECT_EQ(y, 2);
  shorter(&x, &y, 5, 5, 0.0f, 0.0f);
  EXPECT_EQ(x, -2);
}
} // namespace
