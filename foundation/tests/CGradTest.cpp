/*
 * Pins an angle type that holds whole degrees and wraps results into 0 to 359, whether they come
 * from a number, arithmetic, two points or a stream. Directions between points count from negative
 * y through positive x, so (0,-1) is 0 and (1,0) is 90. The text form is the number followed by a
 * degree sign as the single byte B0.
 */
#include "foundation/CFloatVektor2D.h"
#include "foundation/CGrad.h"
#include "foundation/CIntvector2D.h"

#include <gtest/gtest.h>

#include <sstream>

TEST(CGradTest, WinkelWerdenAuf0Bis359Gebracht)
{
  EXPECT_EQ(CGrad(-30).getWinkel(), 330);
  EXPECT_EQ(CGrad(725).getWinkel(), 5);
  EXPECT_EQ(CGrad(-720).getWinkel(), 0);
  EXPECT_EQ((CGrad(350) + CGrad(20)).getWinkel(), 10);
  EXPECT_EQ((CGrad(10) - CGrad(30)).getWinkel(), 340);
  EXPECT_EQ((CGrad(100) * 4).getWinkel(), 40);
  EXPECT_EQ((CGrad(359) * -1).getWinkel(), 1);
  EXPECT_TRUE(CGrad(10) == 370);
  EXPECT_TRUE(CGrad(10) < CGrad(20));
  EXPECT_TRUE(CGrad(20) > CGrad(10));
  CGrad g;
  g.setWinkel(-1);
  EXPECT_EQ(g.getWinkel(), 359);
}

TEST(CGradTest, WinkelDifferenzIstDerKleinereWinkel)
{
  // The plain difference is 340, more than half a turn, so the result is 360 - 340 = 20 in either
  // order.
  EXPECT_EQ(WinkelDifferenz(CGrad(350), CGrad(10)).getWinkel(), 20);
  EXPECT_EQ(WinkelDifferenz(CGrad(10), CGrad(350)).getWinkel(), 20);
  EXPECT_EQ(WinkelDifferenz(CGrad(0), CGrad(180)).getWinkel(), 180);
  EXPECT_EQ(WinkelDifferenz(CGrad(90), CGrad(90)).getWinkel(), 0);
}

TEST(CGradTest, RichtungZwischenZweiPunkten)
{
  struct SFall
  {
    CFloatVektor2D ziel;
    int winkel;
  };
  const CFloatVektor2D ursprung(0, 0);
  // The slanted cases show rounding to the nearest degree: (3,-4) lies at about 36.87 and gives
  // 37, (-4,3) at about 233.13 and gives 233.
  for (const SFall & fall : {SFall{{1, 0}, 90}, SFall{{0, -1}, 0}, SFall{{0, 1}, 180}, SFall{{-1, 0}, 270},
                             SFall{{3, -4}, 37}, SFall{{-4, 3}, 233}})
    EXPECT_EQ(CGrad(fall.ziel, ursprung).getWinkel(), fall.winkel) << fall.ziel;
  EXPECT_EQ(CGrad(CIntvector2D(5, 5), CIntvector2D(4, 5)).getWinkel(), 90);
}

TEST(CGradTest, RichtungOhneAbstandUndKnappLinksVonObenBleibenImBereich)
{
  EXPECT_EQ(CGrad(CFloatVektor2D(2, 2), CFloatVektor2D(2, 2)).getWinkel(), 0);
  // The unit vector rounds to (-tiny, -1): computed as 360, stored as 0.
  EXPECT_EQ(CGrad(CFloatVektor2D(-1e-5f, -1.0f), CFloatVektor2D(0, 0)).getWinkel(), 0);
}

TEST(CGradTest, TextformMitGradzeichen)
{
  std::ostringstream aus;
  aus << CGrad(90) << CGrad(-1);
  // The literal is split because a hex escape takes in the digits that follow; "\xB0359" would be
  // one escape.
  EXPECT_EQ(aus.str(), "90\xB0" "359\xB0");
  std::istringstream ein(aus.str() + " 725\xB0");
  CGrad a(ein), b, c;
  ein >> b >> c;
  EXPECT_EQ(a.getWinkel(), 90);
  EXPECT_EQ(b.getWinkel(), 359);
  EXPECT_EQ(c.getWinkel(), 5);
}
