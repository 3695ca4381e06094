/*
 * Checks that CLautstaerkeTabelle gives both engines the same stepped level from 10 percent up,
 * and below that the silence value passed in by the caller.
 */
#include "sound/CLautstaerkeTabelle.h"

#include <gtest/gtest.h>

TEST(CLautstaerkeTabelleTest, StufenUndStilleJeEngine)
{
  // Only exactly 100 yields 0: 105 lands in the same step as 95, at -100. Pairs such as 90 and 89
  // pin a step's edge.
  struct SFall
  {
    int prozent;
    std::int32_t pegel;
  } const faelle[] = {{100, 0},     {105, -100},   {95, -100},   {90, -100},   {89, -300},   {80, -300},
                      {75, -500},   {60, -750},    {55, -1100},  {40, -1500},  {35, -2000},  {20, -3000},
                      {19, -4000},  {10, -4000}};
  for (const SFall & fall : faelle)
  {
    EXPECT_EQ(CLautstaerkeTabelle::getPegel(fall.prozent, CLautstaerkeTabelle::mcStilleSound), fall.pegel) << fall.prozent;
    EXPECT_EQ(CLautstaerkeTabelle::getPegel(fall.prozent, CLautstaerkeTabelle::mcStilleMusik), fall.pegel) << fall.prozent;
  }
  for (int leise : {9, 0, -5})
  {
    EXPECT_EQ(CLautstaerkeTabelle::getPegel(leise, CLautstaerkeTabelle::mcStilleSound), -9600) << leise;
    EXPECT_EQ(CLautstaerkeTabelle::getPegel(leise, CLautstaerkeTabelle::mcStilleMusik), -10000) << leise;
  }
}
