/*
 * Pins integer vectors: conversion from floats, arithmetic, length, ordering and the text form of
 * single vectors and lists. Results too large for an int settle at its limits. Reading is strict:
 * a wrong bracket or separator fails the stream and leaves the vector as it was, and a damaged
 * list keeps the elements completed before the damage.
 */
#include "foundation/CFloatVektor2D.h"
#include "foundation/CIntvector2D.h"

#include <gtest/gtest.h>

#include <climits>
#include <list>
#include <sstream>

TEST(CIntvector2DTest, UmwandlungUndRechnenSchneidenZurNullHinAb)
{
  // The conversion behaves like adding 0.5 and cutting towards zero: 2.5 gives 3, -2.5 gives -2,
  // and -1.7 becomes -1.2 and then -1.
  EXPECT_EQ(CIntvector2D(CFloatVektor2D(2.5f, -2.5f)), CIntvector2D(3, -2));
  EXPECT_EQ(CIntvector2D(CFloatVektor2D(-1.7f, 0.49f)), CIntvector2D(-1, 0));
  // Division and scaling cut without adding 0.5 first, so 3.5 gives 3 and -3.5 gives -3.
  EXPECT_EQ(CIntvector2D(7, -7) / 2, CIntvector2D(3, -3));
  EXPECT_EQ(CIntvector2D(7, -7) * 0.5f, CIntvector2D(3, -3));
  EXPECT_EQ(CIntvector2D(7, -7) / 2.0f, CIntvector2D(3, -3));
  EXPECT_EQ(CIntvector2D(7, -7) * 3, CIntvector2D(21, -21));
  // The length is cut to a whole number, 1.41 to 1. For (60000,80000) the squares add up to
  // 10000000000, far beyond a 32-bit int.
  EXPECT_EQ(CIntvector2D(3, 4).getLaenge(), 5);
  EXPECT_EQ(CIntvector2D(1, 1).getLaenge(), 1);
  // Large offsets must not overflow on the way.
  EXPECT_EQ(CIntvector2D(60000, 80000).getLaenge(), 100000);
}

TEST(CIntvector2DTest, UeberlaufendeFliesskommawerteSaettigen)
{
  // A float vector divided by zero is 1e15 per component; converting it must stay defined.
  EXPECT_EQ(CIntvector2D(CFloatVektor2D(3.0f, -4.0f) / 0.0f), CIntvector2D(INT_MAX, INT_MAX));
  // Here the sign survives: -5 goes to INT_MIN. The float vector above loses it, because its
  // division by zero gives 1e15 for both components.
  EXPECT_EQ(CIntvector2D(5, -5) / 0.0f, CIntvector2D(INT_MAX, INT_MIN));
}

TEST(CIntvector2DTest, OrdnetNachZeileVorSpalte)
{
  EXPECT_TRUE(CIntvector2D(5, 1) < CIntvector2D(0, 2));
  EXPECT_FALSE(CIntvector2D(0, 2) < CIntvector2D(5, 1));
  EXPECT_TRUE(CIntvector2D(1, 2) < CIntvector2D(2, 2));
  EXPECT_FALSE(CIntvector2D(2, 2) < CIntvector2D(2, 2));
}

TEST(CIntvector2DTest, TextformHinUndZurueck)
{
  std::ostringstream aus;
  aus << CIntvector2D(12, -3);
  EXPECT_EQ(aus.str(), "(12,-3)");

  std::istringstream ein("(  4 , 5 )");
  CIntvector2D a(ein);
  EXPECT_EQ(a, CIntvector2D(4, 5));
}

// A damaged separator would otherwise shift the digits into another vector without a word.
TEST(CIntvector2DTest, FalscheTrennzeichenWerdenAbgelehnt)
{
  // In "(4,5(" both numbers are readable and only the last character is wrong, so the vector may
  // be set only once the closing bracket has been seen.
  for (const char * text : {"42,32)", "(42,32", "(42 32)", "[7;8]", "(7;8)", "(4,5("})
  {
    std::istringstream ein(text);
    CIntvector2D v(9, 9);
    ein >> v;
    EXPECT_TRUE(ein.fail()) << text;
    EXPECT_EQ(v, CIntvector2D(9, 9)) << text;
  }
}

TEST(CIntvector2DTest, ListeHinUndZurueck)
{
  std::list<CIntvector2D> liste{{1, 2}, {3, 4}}, leer;
  std::ostringstream aus;
  aus << liste << ' ' << leer;
  EXPECT_EQ(aus.str(), "{ (1,2)(3,4) } {  }");

  std::istringstream ein(aus.str());
  // Filled beforehand to show that reading replaces the old contents, even when the list read is
  // empty.
  std::list<CIntvector2D> gelesen{{9, 9}}, gelesenLeer{{9, 9}};
  ein >> gelesen >> gelesenLeer;
  EXPECT_EQ(gelesen, liste);
  EXPECT_TRUE(gelesenLeer.empty());

  std::istringstream kurz("{ }");
  kurz >> gelesen;
  EXPECT_TRUE(gelesen.empty());
}

TEST(CIntvector2DTest, AbgeschnitteneListeEndetOhneZuHaengen)
{
  // The complete first element stays in the list. A cut element, the end of the input or a stray
  // character ends the loop and fails the stream.
  for (const char * text : {"{ (1,2)(3", "{ (1,2)", "{ (1,2) x"})
  {
    std::istringstream ein(text);
    std::list<CIntvector2D> liste;
    ein >> liste;
    EXPECT_EQ(liste, (std::list<CIntvector2D>{{1, 2}})) << text;
    EXPECT_TRUE(ein.fail()) << text;
  }
}
