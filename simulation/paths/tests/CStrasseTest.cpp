/*
 * Pins down how a road record packs its data and how it survives its text form. Road kinds are the
 * bits 1, 2 and 4, and each kind keeps its piece in a nibble of one word, lowest bit in the lowest
 * nibble; a water level stands beside them. Each test builds its own records through the setters
 * or by reading a text, then checks them through the getters or the written text, so the tests
 * share no state and need no order.
 */
#include "simulation/paths/CStrasse.h"

#include "foundation/tests/CLogMitschnitt.h"
#include "simulation/paths/tests/StrassenText.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace
{
std::string text(const CStrasse & strasse)
{
  std::ostringstream aus;
  aus << strasse;
  return aus.str();
}

bool lies(const std::string & eingabe, CStrasse & strasse)
{
  std::istringstream ein(eingabe);
  return static_cast<bool>(ein >> strasse);
}
} // namespace

TEST(CStrasseTest, NeuerDatensatzIstLeer)
{
  CStrasse strasse;
  EXPECT_FALSE(strasse.hatStrasse());
  EXPECT_EQ(strasse.getStrassenStueckAllerArten(), 0u);
  const std::string t = text(strasse);
  EXPECT_EQ(t, strassenText(0, "0", 0));
  // The kind is written as a raw byte, not as a digit, so an empty record holds a NUL at index 1
  // and the text must be handled as a std::string with its length.
  EXPECT_EQ(t.size(), 7u);
  EXPECT_EQ(t[1], '\0');
}

TEST(CStrasseTest, ArtenUndStueckeLiegenInIhrenNibbles)
{
  CStrasse strasse;
  strasse.addStrasse(KStrassen::mcSA_Fussweg, 5);
  EXPECT_EQ(strasse.getStrassenArt(), 4);
  // Kind 4 owns the third nibble: 5 * 256 = 1280.
  EXPECT_EQ(strasse.getStrassenStueckWort(), 1280u);
  EXPECT_EQ(strasse.getStrassenStueck(4), 5u);
  EXPECT_EQ(strasse.getStrassenStueck(1), 0u);
  EXPECT_EQ(text(strasse), strassenText(4, "1280", 0));

  strasse.addStrasse(KStrassen::mcSA_SpielerStrasse, KStrassen::mcSS_LORU);
  strasse.addStrasse(KStrassen::mcSA_SpielerStrasse, KStrassen::mcSS_LU);
  EXPECT_EQ(strasse.getStrassenStueck(1), 11u);
  // The pieces of all kinds are ORed: 11 | 5 = 15.
  EXPECT_EQ(strasse.getStrassenStueckAllerArten(), 15u);
  EXPECT_EQ(strasse.getAlleStueckeVonAnderenArten(KStrassen::mcSA_Fussweg), 11u);
  EXPECT_TRUE(strasse.istVonStrassenArt(5));
  EXPECT_FALSE(strasse.istVonStrassenArt(2));
  // Asks for a kind outside the given mask: beside 1 there is still 4, while the mask 5 covers
  // both.
  EXPECT_TRUE(strasse.istVonAndererStrassenArt(1));
  EXPECT_FALSE(strasse.istVonAndererStrassenArt(5));
}

TEST(CStrasseTest, NibbleOhneArtbitZaehltNicht)
{
  CStrasse strasse;
  // 0x35 holds piece 5 for kind 1 and piece 3 for kind 2, but only the bit of kind 1 is set; the 3
  // must not leak into the union, which would then be 7.
  ASSERT_TRUE(lies(strassenText(1, std::to_string(0x35), 0), strasse));
  EXPECT_EQ(strasse.getStrassenStueck(1), 5u);
  EXPECT_EQ(strasse.getStrassenStueck(2), 0u);
  EXPECT_EQ(strasse.getStrassenStueckAllerArten(), 5u);
}

TEST(CStrasseTest, AbreissenUndLoeschen)
{
  CStrasse strasse;
  strasse.addStrasse(1, 3);
  strasse.addStrasse(2, 12);
  strasse.setWasserStand(2);
  strasse.abreissenErhalteArt(2);
  EXPECT_EQ(strasse.getStrassenArt(), 2);
  // The word was 0xC3; only the nibble of kind 2 stays.
  EXPECT_EQ(strasse.getStrassenStueckWort(), 0xC0u);
  EXPECT_EQ(strasse.getWasserStand(), 2);
  strasse.abreissenErhalteArt(0);
  EXPECT_FALSE(strasse.hatStrasse());
  EXPECT_EQ(strasse.getStrassenStueckWort(), 0u);
  EXPECT_EQ(strasse.getWasserStand(), 2);
  strasse.abreissen();
  EXPECT_EQ(strasse.getWasserStand(), 0);

  ASSERT_TRUE(lies(strassenText(7, std::to_string(0x888), 0), strasse));
  // Piece 8 lies in all three nibbles. The result tells whether anything was removed, so the same
  // call repeated returns false.
  EXPECT_TRUE(strasse.loescheStrassenStueckSaemtlicherStrassenArtenErhalteArt(8, 2));
  EXPECT_EQ(strasse.getStrassenStueckWort(), 0x080u);
  EXPECT_FALSE(strasse.loescheStrassenStueckSaemtlicherStrassenArtenErhalteArt(8, 2));
  EXPECT_TRUE(strasse.loescheStrassenStueckSaemtlicherStrassenArten(8));
  EXPECT_EQ(strasse.getStrassenStueckWort(), 0u);
  // Removing pieces leaves the kind bits standing, even with no piece left.
  EXPECT_EQ(strasse.getStrassenArt(), 7);
}

TEST(CStrasseTest, GleichheitOhneWasserstand)
{
  CStrasse a, b;
  a.addStrasse(4, 9);
  b.addStrasse(4, 9);
  b.setWasserStand(3);
  EXPECT_TRUE(a == b);
  b.addStrasse(4, 2);
  EXPECT_TRUE(a != b);
}

TEST(CStrasseTest, TextformHinUndZurueck)
{
  CStrasse strasse;
  strasse.addStrasse(KStrassen::mcSA_KartenStrasse, 6);
  strasse.addStrasse(KStrassen::mcSA_Fussweg, 9);
  strasse.setWasserStand(5);
  const std::string t = text(strasse);
  // Kinds 2 and 4 give 6; the word is 96 + 2304 = 2400.
  EXPECT_EQ(t, strassenText(6, std::to_string(6 * 16 + 9 * 256), 5));
  // Two records in a row, as inside a field's text: each reader stops at its own ">".
  CStrasse a, b;
  std::istringstream ein(t + " " + t);
  ASSERT_TRUE(ein >> a >> b);
  EXPECT_EQ(a, strasse);
  EXPECT_EQ(b.getWasserStand(), 5);
}

TEST(CStrasseTest, AlteFormOhneWasserstand)
{
  CStrasse strasse;
  // Set beforehand to show that a text without a water level resets it to 0 instead of keeping the
  // old value.
  strasse.setWasserStand(4);
  ASSERT_TRUE(lies(strassenText(1, "10"), strasse));
  EXPECT_EQ(strasse.getStrassenArt(), 1);
  EXPECT_EQ(strasse.getStrassenStueckWort(), 10u);
  EXPECT_EQ(strasse.getWasserStand(), 0);
}

TEST(CStrasseTest, UngueltigeOderAbgebrocheneTexteWerdenAbgelehnt)
{
  struct SFall
  {
    std::string text;
    const char * warum;
  };
  // Most values sit just past a limit: 8 after the kind mask 7, 6 after water level 5, 65536 after
  // 16 bits. 0xE4 would pass as kind 4 if the reader merely masked the low bits.
  const SFall faelle[] = {
    {strassenText(8, "1", 0), "Strassenart 8"},
    {strassenText(0xE4, "1", 0), "Strassenart 228"},
    {strassenText(1, "1", 6), "Wasserstand 6"},
    {strassenText(1, "-7", 0), "Stuecke -7"},
    {strassenText(1, "65536", 0), "Stuecke 65536"},
    {strassenText(1, "1", 0).substr(0, 5), "abgebrochen"},
    {"", "leer"},
  };
  for (const SFall & fall : faelle)
  {
    CLogMitschnitt log;
    CStrasse strasse;
    // A failed read must leave the target as it was, so it starts with contents that can be
    // recognised: piece 3 of kind 2 is 0x30.
    strasse.addStrasse(2, 3);
    EXPECT_FALSE(lies(fall.text, strasse)) << fall.warum;
    EXPECT_EQ(strasse.getStrassenArt(), 2) << fall.warum;
    EXPECT_EQ(strasse.getStrassenStueckWort(), 0x30u) << fall.warum;
  }
}

// The setter takes only what the text form can carry, so what is set is always what reads back.
TEST(CStrasseTest, WasserstandSetzerNimmtNurWasDerLeserNimmt)
{
  CLogMitschnitt log;
  CStrasse strasse;
  strasse.setWasserStand(5);
  strasse.setWasserStand(10);
  EXPECT_EQ(strasse.getWasserStand(), 5);
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "Wasserstand 10 abgelehnt"));
  // This local hides the helper text() for the rest of the test.
  std::stringstream text;
  text << strasse;
  CStrasse zurueck;
  EXPECT_TRUE(text >> zurueck);
  EXPECT_EQ(zurueck.getWasserStand(), 5);
}
