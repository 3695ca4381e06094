/*
 * Pins down what a map field stores and how its parts affect each other: ground, building, street
 * and trees. Placing a building or a street clears the trees, so tests that need both set the
 * trees last. The text forms are compared literally, then read into a field with other contents,
 * so that a value which was not read shows up. Bad input is checked for two outcomes: a number out
 * of range refuses the field and leaves it as it was, while an unknown building number is replaced
 * by the null building.
 */
#include "simulation/map/CFeld.h"
#include "simulation/map/tests/MapTestHilfen.h"
#include "simulation/map/CFeldEcke.h"
#include "simulation/map/CRandFeld.h"

#include "foundation/tests/CLogMitschnitt.h"
#include "simulation/buildings/CGebaeude.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/buildings/CNullGebaeude.h"
#include "simulation/paths/tests/StrassenText.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace
{
std::string text(const CFeld & feld)
{
  std::ostringstream aus;
  aus << feld;
  return aus.str();
}

CFeld neuesFeld(int variation = 7) { return CFeld(CNullGebaeude::getExemplar(), variation); }
} // namespace

TEST(CFeldTest, BaumVariationLaeuftUm)
{
  // Kind and variation share one byte: the low two bits are the kind, the upper six the variation.
  // The next variation therefore adds 4 and wraps within the byte without touching the kind: 249 =
  // 62 * 4 + 1 becomes 253, and 253 becomes 257 - 256 = 1.
  const std::pair<int, int> faelle[] = {{249, 253}, {253, 1}, {248, 252}, {252, 0}, {1, 5}, {2, 6}};
  for (const auto & [vorher, nachher] : faelle)
  {
    CFeld feld = neuesFeld();
    // setBaumArt takes the whole byte, so a kind passed alone sets variation 0.
    feld.setBaumArt(static_cast<std::uint8_t>(vorher));
    feld.incBaumVariation();
    EXPECT_EQ(feld.getBaumByte(), nachher) << vorher;
  }
  CFeld feld = neuesFeld();
  feld.setBaumArt(249);
  EXPECT_EQ(feld.getBaumArt(), KTestArten::mcBA_Baum);
  EXPECT_EQ(feld.getBaumVariation(), 62);
}

TEST(CFeldTest, UntergrundVariationHat255Werte)
{
  CFeld feld = neuesFeld(253);
  feld.incUntergrundVariation();
  EXPECT_EQ(feld.getUntergrundVariation(), 254);
  feld.incUntergrundVariation();
  // 254 is the last variation, so the counter goes back to 0 one step before the byte would wrap;
  // the reader refuses 255 accordingly.
  EXPECT_EQ(feld.getUntergrundVariation(), 0);
  // The int of the constructor gives its low byte.
  EXPECT_EQ(neuesFeld(300).getUntergrundVariation(), 44);
}

TEST(CFeldTest, GebaeudeUndStrasseRaeumenBaeume)
{
  CGebaeudeTyp typ;
  CGebaeude haus(typ);
  CFeld feld = neuesFeld();
  feld.setBaumArt(KTestArten::mcBA_Palme);
  // The null building stands for no building: the part number 3 is dropped to 0 and the palm
  // stays.
  feld.setGebaeude(CNullGebaeude::getExemplar(), 3);
  EXPECT_EQ(feld.getBaumArt(), KTestArten::mcBA_Palme);
  EXPECT_EQ(feld.getGebaeudeteil(), 0);
  EXPECT_TRUE(feld.hatKeinGebaeude());
  feld.setGebaeude(haus, 3);
  // The whole tree byte becomes 0, variation included.
  EXPECT_EQ(feld.getBaumByte(), 0);
  EXPECT_EQ(feld.getGebaeudeteil(), 3);
  EXPECT_FALSE(feld.hatKeinGebaeude());
  EXPECT_EQ(&feld.getGebaeude(), &haus);

  CFeld mitPalme = neuesFeld();
  mitPalme.setBaumArt(KTestArten::mcBA_Palme);
  mitPalme.addStrasse(KStrassen::mcSA_Fussweg, KStrassen::mcSS_LURO);
  EXPECT_EQ(mitPalme.getBaumByte(), 0);
  mitPalme.abreissenStrasse();
  EXPECT_FALSE(mitPalme.hatStrasse());
  // Tearing the street down does not bring the palm back.
  EXPECT_EQ(mitPalme.getBaumByte(), 0);
}

TEST(CFeldTest, GleichheitVergleichtAllesAusserBaeumen)
{
  CGebaeudeTyp typ;
  // Both houses have the same type, so the comparison below can tell them apart by identity alone.
  CGebaeude haus(typ), anderesHaus(typ);
  const CFeld basis = neuesFeld();
  CFeld andereBaeume = basis;
  andereBaeume.setBaumArt(KTestArten::mcBA_Baum);
  EXPECT_TRUE(basis == andereBaeume);

  CFeld mitHaus = basis, mitHausAuch = basis, mitAnderemHaus = basis;
  mitHaus.setGebaeude(haus, 1);
  mitHausAuch.setGebaeude(haus, 1);
  mitAnderemHaus.setGebaeude(anderesHaus, 1);
  EXPECT_TRUE(mitHaus == mitHausAuch);
  EXPECT_FALSE(mitHaus == mitAnderemHaus);
  EXPECT_FALSE(mitHaus == basis);

  // Each copy differs from its counterpart in exactly one value, so a value left out of the
  // comparison makes one of the checks below fail.
  CFeld andererTeil = mitHaus, andererGrund = basis, andereVariation = basis, andereStrasse = basis;
  andererTeil.setGebaeude(haus, 2);
  andererGrund.setUntergrund(KTestArten::mcUA_Gras);
  andereVariation.incUntergrundVariation();
  andereStrasse.addStrasse(1, 3);
  EXPECT_FALSE(mitHaus == andererTeil);
  EXPECT_FALSE(basis == andererGrund);
  EXPECT_FALSE(basis == andereVariation);
  EXPECT_FALSE(basis == andereStrasse);
}

TEST(CFeldTest, RandfeldLehntAenderungenAb)
{
  CGebaeudeTyp typ;
  CGebaeude haus(typ);
  CRandFeld rand;
  EXPECT_TRUE(rand.istRandfeld());
  EXPECT_FALSE(neuesFeld().istRandfeld());
  EXPECT_EQ(rand.getUntergrund(), KTestArten::mcUA_Meer);
  // Ground, building and street of a border field ignore changes without reporting them; the
  // caller has to ask istRandfeld() if it matters.
  rand.setUntergrund(KTestArten::mcUA_Gras);
  rand.setGebaeude(haus, 1);
  rand.addStrasse(4, 15);
  EXPECT_EQ(rand.getUntergrund(), KTestArten::mcUA_Meer);
  EXPECT_TRUE(rand.hatKeinGebaeude());
  EXPECT_FALSE(rand.hatStrasse());
  EXPECT_FALSE(rand.loescheStrassenStueckSaemtlicherStrassenArten(15));
  // Trees are the exception: a border field does store them.
  rand.setBaumArt(KTestArten::mcBA_Baum);
  EXPECT_EQ(rand.getBaumArt(), KTestArten::mcBA_Baum);
}

TEST(CFeldTest, TextformMitRohenBytes)
{
  CGebaeudeTyp typ;
  CGebaeude haus(typ);
  CFeld feld = neuesFeld(7);
  feld.setUntergrund(KTestArten::mcUA_Gras);
  feld.setGebaeude(haus, 4);
  feld.addStrasse(KStrassen::mcSA_Fussweg, KStrassen::mcSS_LURO);
  feld.getStrasse().setWasserStand(3);
  // The tree byte comes last because setGebaeude and addStrasse above would set it back to 0.
  feld.setBaumArt(9);
  const std::string erwartet =
    "Feld( 2, 7, " + haus.getGebaeudeID().getText() + "  , 4 , " + strassenText(4, "1280", 3) + " , 9)";
  EXPECT_EQ(text(feld), erwartet);

  // Starts with another variation and without building or street, so that equality can come from
  // reading alone.
  CFeld gelesen = neuesFeld(0);
  std::istringstream ein(erwartet);
  ASSERT_TRUE(ein >> gelesen);
  EXPECT_TRUE(gelesen == feld);
  // The building is written as its number, and reading finds the same living object again, so haus
  // must still exist at this point.
  EXPECT_EQ(&gelesen.getGebaeude(), &haus);
  // Equality leaves the trees out, so they need a check of their own.
  EXPECT_EQ(gelesen.getBaumByte(), 9);
  EXPECT_EQ(gelesen.getStrasseConst().getWasserStand(), 3);

  // A field without a building refers to the null building, number 1.
  EXPECT_EQ(text(neuesFeld(0)), "Feld( 0, 0, #1  , 0 , " + strassenText(0, "0", 0) + " , 0)");
}

TEST(CFeldTest, SzenarioformOhneGebaeude)
{
  CGebaeudeTyp typ;
  CGebaeude haus(typ);
  CFeld feld = neuesFeld(5);
  feld.addStrasse(KStrassen::mcSA_KartenStrasse, 3);
  feld.setBaumArt(6);
  std::ostringstream aus;
  feld.speicherSzenarioMap(aus);
  // The scenario form carries neither building number nor part.
  EXPECT_EQ(aus.str(), "Feld( 0, 5, " + strassenText(2, "48", 0) + " , 6)");

  CFeld gelesen = neuesFeld(0);
  // Gives the target a building beforehand, to show that loading a scenario field leaves building
  // and part alone.
  gelesen.setGebaeude(haus, 2);
  std::istringstream ein(aus.str());
  gelesen.ladeSzenarioMap(ein);
  ASSERT_TRUE(ein);
  EXPECT_EQ(gelesen.getUntergrundVariation(), 5);
  EXPECT_EQ(gelesen.getStrasseConst(), feld.getStrasseConst());
  EXPECT_EQ(gelesen.getBaumByte(), 6);
  EXPECT_EQ(&gelesen.getGebaeude(), &haus);
  EXPECT_EQ(gelesen.getGebaeudeteil(), 2);
}

// Ground kinds index tables elsewhere: a number outside the kinds, or one that does not fit its
// byte, refuses the whole field instead of keeping the low 8 bits.
TEST(CFeldTest, WerteAusserhalbDesBereichsWerdenAbgelehnt)
{
  const std::string s = strassenText(0, "0", 0);
  // 6 fits into a byte but is not a ground kind. 300 and -1 do not fit; cut to their low byte they
  // would turn into 44 and 255.
  const char * const faelle[][2] = {
    {"6", "Untergrund 6"}, {"300", "Untergrund 300"}, {"-1", "Untergrund -1"},
  };
  for (const auto & fall : faelle)
  {
    CLogMitschnitt log;
    CFeld feld = neuesFeld(3);
    std::istringstream ein(std::string("Feld( ") + fall[0] + ", 1, #1  , 0 , " + s + " , 0)");
    EXPECT_FALSE(ein >> feld) << fall[1];
    EXPECT_EQ(feld.getUntergrund(), 0) << fall[1];
    // The text says variation 1, yet the old 3 remains, so a refused field is not partly
    // overwritten.
    EXPECT_EQ(feld.getUntergrundVariation(), 3) << fall[1];
    EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 1u) << fall[1];
  }
  // In order: variation 255 although 254 is the last one, part 256, tree byte 256, a negative tree
  // byte, a street the reader does not accept, and a text that ends before the trees.
  const std::string weitere[] = {
    "Feld( 1, 255, #1  , 0 , " + s + " , 0)",
    "Feld( 1, 1, #1  , 256 , " + s + " , 0)",
    "Feld( 1, 1, #1  , 0 , " + s + " , 256)",
    "Feld( 1, 1, #1  , 0 , " + s + " , -4)",
    "Feld( 1, 1, #1  , 0 , " + strassenText(9, "0", 0) + " , 0)",
    "Feld( 1, 1, #1  , 0 , " + s,
  };
  for (const std::string & eingabe : weitere)
  {
    CLogMitschnitt log;
    CFeld feld = neuesFeld(3);
    std::istringstream ein(eingabe);
    EXPECT_FALSE(ein >> feld) << eingabe;
    EXPECT_EQ(feld.getUntergrund(), 0) << eingabe;
  }
}

TEST(CFeldTest, UnbekanntesGebaeudeWirdZumNullGebaeude)
{
  CLogMitschnitt log;
  CFeld feld = neuesFeld();
  std::istringstream ein("Feld( 1, 1, #999999  , 5 , " + strassenText(0, "0", 0) + " , 0)");
  // Unlike a number out of range, an unknown building does not fail the stream, so the rest of a
  // map can still be loaded; it is logged as one error.
  ASSERT_TRUE(ein >> feld);
  EXPECT_TRUE(feld.hatKeinGebaeude());
  EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 1u);
  std::istringstream ohne("Feld( 1, 1, #0  , 0 , " + strassenText(0, "0", 0) + " , 0)");
  ASSERT_TRUE(ohne >> feld);
  EXPECT_TRUE(feld.hatKeinGebaeude());
}

TEST(CFeldTest, FeldEckeTextform)
{
  CFeldEcke ecke;
  ecke.mHoehe = 30;
  ecke.mWasserSpiegel = 4;
  std::ostringstream aus;
  aus << ecke;
  EXPECT_EQ(aus.str(), "FeldEcke( 30, 4)");
  CFeldEcke gelesen;
  std::istringstream ein(aus.str());
  ASSERT_TRUE(ein >> gelesen);
  EXPECT_EQ(gelesen.mHoehe, 30);
  EXPECT_EQ(gelesen.mWasserSpiegel, 4);

  // 30 is the greatest height and a water level has to fit into a byte, so 31, -1 and 256 are
  // refused.
  for (const char * falsch : {"FeldEcke( 31, 0)", "FeldEcke( -1, 0)", "FeldEcke( 1, 256)", "FeldEcke( 1,"})
  {
    CLogMitschnitt log;
    CFeldEcke unveraendert;
    std::istringstream e(falsch);
    EXPECT_FALSE(e >> unveraendert) << falsch;
    // For "FeldEcke( 1, 256)" the height alone would be valid, but it stays 0: nothing is stored
    // until both numbers have passed.
    EXPECT_EQ(unveraendert.mHoehe, 0) << falsch;
    EXPECT_EQ(unveraendert.mWasserSpiegel, 0) << falsch;
  }
}
