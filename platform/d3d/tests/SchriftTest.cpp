/*
 * Checks the way from a Windows face name to glyph pixels: CSchriftSuche::finde picks a font file,
 * CSchriftSatz::oeffne opens it at a height, and the result is asked for measures and bitmaps. The
 * tests use the fonts installed on the machine, so the Liberation families must be present. Lookup
 * and opening are asserted, since the later checks read their results.
 */
#include "platform/d3d/CSchriftSatz.h"
#include "platform/d3d/CSchriftSuche.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(SchriftTest, WindowsSchriftenFindenMassgleicheFreieSchriften)
{
  const std::pair<const char *, const char *> faelle[] = {
    {"Arial", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
  };
  for (auto [gesicht, familie] : faelle)
  {
    SSchriftDatei datei;
    ASSERT_TRUE(CSchriftSuche::finde(gesicht, false, false, datei)) << gesicht;
    EXPECT_EQ(datei.familie, familie) << gesicht;
    EXPECT_FALSE(datei.pfad.empty());
  }
  SSchriftDatei fett;
  ASSERT_TRUE(CSchriftSuche::finde("Arial", true, false, fett));
  SSchriftDatei normal;
  ASSERT_TRUE(CSchriftSuche::finde("Arial", false, false, normal));
  // The bold face must come from a file of its own, not from the normal one.
  EXPECT_NE(fett.pfad, normal.pfad);
  // An unknown face still gets a font, as on Windows.
  SSchriftDatei ersatz;
  EXPECT_TRUE(CSchriftSuche::finde("Gibt Es Nicht 7", false, false, ersatz));
  EXPECT_TRUE(CSchriftSuche::finde("", false, false, ersatz));
}

TEST(SchriftTest, HoeheDerBeschreibungIstDieZellhoehe)
{
  SSchriftDatei datei;
  ASSERT_TRUE(CSchriftSuche::finde("Arial", false, false, datei));
  std::string fehler;
  for (int hoehe : {8, 12, 15, 16, 20, 33})
  {
    auto satz = CSchriftSatz::oeffne(datei, hoehe, fehler);
    ASSERT_TRUE(satz) << fehler;
    EXPECT_EQ(satz->zeilenHoehe(), hoehe);
    EXPECT_GT(satz->oberlaenge(), satz->zeilenHoehe() / 2);
  }
  // A negative height is the em size: the cell is larger.
  auto em = CSchriftSatz::oeffne(datei, -16, fehler);
  ASSERT_TRUE(em);
  EXPECT_GT(em->zeilenHoehe(), 16);
  // Height 0 asks for the default, a cell of 16 pixels.
  auto standard = CSchriftSatz::oeffne(datei, 0, fehler);
  ASSERT_TRUE(standard);
  EXPECT_EQ(standard->zeilenHoehe(), 16);
}

TEST(SchriftTest, VorschuebeUndGlyphen)
{
  SSchriftDatei datei;
  ASSERT_TRUE(CSchriftSuche::finde("Arial", false, false, datei));
  std::string fehler;
  auto satz = CSchriftSatz::oeffne(datei, 20, fehler);
  ASSERT_TRUE(satz);
  EXPECT_GT(satz->vorschub(U'W'), satz->vorschub(U'i'));
  EXPECT_GT(satz->vorschub(U'\u00E4'), 0); // ä
  // A line break has no width, so it adds nothing to a line's measured length.
  EXPECT_EQ(satz->vorschub(U'\n'), 0);
  EXPECT_GT(satz->durchschnittsBreite(), 0);

  SGlyphenBild a;
  ASSERT_TRUE(satz->rastere(U'A', a));
  EXPECT_GT(a.breite, 0);
  EXPECT_GT(a.hoehe, 0);
  EXPECT_LE(a.oben, satz->oberlaenge());
  // One coverage byte per pixel with no padding between rows: a 13 x 14 glyph has 182 entries.
  EXPECT_EQ(a.deckung.size(), static_cast<std::size_t>(a.breite * a.hoehe));
  EXPECT_EQ(*std::max_element(a.deckung.begin(), a.deckung.end()), 255);
  SGlyphenBild leer;
  // A space succeeds with an empty picture, while a tab is refused: callers must tell "nothing to
  // draw" from "no glyph".
  EXPECT_TRUE(satz->rastere(U' ', leer));
  EXPECT_EQ(leer.breite, 0);
  EXPECT_FALSE(satz->rastere(U'\t', leer));
}

TEST(SchriftTest, FehlendeSchriftdateiIstEinFehlerErgebnis)
{
  SSchriftDatei datei;
  datei.pfad = "/gibt/es/nicht.ttf";
  std::string fehler;
  EXPECT_FALSE(CSchriftSatz::oeffne(datei, 12, fehler));
  EXPECT_NE(fehler.find("nicht.ttf"), std::string::npos);
}
