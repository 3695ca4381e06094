#include "foundation/tests/CLogMitschnitt.h"
#include "foundation/tests/GrundlagenZustand.h"
#include "foundation/tests/TestDatenWurzel.h"
#include "gui/windows/CTutorialAbschnitt.h"
#include "simulation/players/CSiegBedingungen.h"

#include <gtest/gtest.h>

#include <sstream>

namespace
{
std::vector<CTutorialAbschnitt> tutorialAus(const std::string & text)
{
  std::istringstream ein(text);
  return CTutorialAbschnitt::lies(ein, "test");
}
} // namespace

TEST(TutorialBeschreibungTest, AbschnitteInDateiReihenfolge)
{
  const auto abschnitte = tutorialAus(
    "{ \"TutText1\" \"global/data/ingame/tutorial/bild1.png\"\n"
    "  Siegbedingungen: { Spielzeit = 10 Bilanzsumme = 500 } \"tut_1\" }\n"
    "{ \"Zwei\nZeilen\" \"\" Siegbedingungen: { } \"\" ]\n");
  ASSERT_EQ(abschnitte.size(), 2u);
  EXPECT_EQ(abschnitte[0].mTextSchluessel.getText(), "TutText1");
  EXPECT_EQ(abschnitte[0].mBild.getName(), "global/data/ingame/tutorial/bild1.png");
  EXPECT_EQ(abschnitte[0].mpSiegBedingungen->getAnzahlSiegBedingungen(), 2u);
  EXPECT_EQ(abschnitte[0].mSprache.getText(), "tut_1");
  // Empty picture and speech, no condition, a text over two lines, a block end that is no brace.
  EXPECT_EQ(abschnitte[1].mTextSchluessel.getText(), "Zwei\nZeilen");
  EXPECT_TRUE(abschnitte[1].mBild.getName().empty());
  ASSERT_NE(abschnitte[1].mpSiegBedingungen, nullptr);
  EXPECT_EQ(abschnitte[1].mpSiegBedingungen->getAnzahlSiegBedingungen(), 0u);
  EXPECT_TRUE(abschnitte[1].mSprache.getText().empty());
}

TEST(TutorialBeschreibungTest, FalscherAnfangUndAbgebrocheneBloecke)
{
  EXPECT_TRUE(tutorialAus("").empty());
  EXPECT_TRUE(tutorialAus("  x { \"A\" \"\" S: { } \"\" }").empty());
  // Whatever follows the first block start that is not a brace is ignored.
  EXPECT_EQ(tutorialAus("{ \"A\" \"\" S: { } \"\" } ; { \"B\" \"\" S: { } \"\" }").size(), 1u);

  CLogMitschnitt log;
  for (const char * kurz : {"{ \"A\" \"\" S: { } \"\" } { \"B\" \"\" S: { Spielzeit",
                            "{ \"A\" \"\" S: { } \"\" } { \"B\" \"\" S: { } \"offen",
                            "{ \"A\" \"\" S: { } \"\" } { \"B\" \"\" S: { } \"\""})
    EXPECT_EQ(tutorialAus(kurz).size(), 1u) << kurz;
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "bricht ab"));
}

class TutorialBeschreibungDateiTest : public AGrundlagenZustandTest
{
protected:
  void SetUp() override
  {
    mWurzel.schreibe("global/data/config/PfadeVerzeichnis.cfg", "{\n%Ingamemenue% = global/data/ingame/\n}\n");
    zuruecksetzen();
  }
  CTestDatenWurzel mWurzel;
};

TEST_F(TutorialBeschreibungDateiTest, BilderNurImDatenBaum)
{
  struct SBildFall
  {
    const char * name;
    bool erlaubt;
  } const faelle[] = {
    {"", true},
    {"%Ingamemenue%tutorial/a.png", true},
    {"global/data/a.png", true},
    {"/etc/passwd", false},
    {"%Ingamemenue%../../a.png", false},
    {"tutorial/../a.png", false},
    {"%Unbekannt%a.png", false},
    {"C:\\a.png", false},
    {"x%Ingamemenue%a.png", false},
  };
  for (const SBildFall & fall : faelle)
    EXPECT_EQ(CTutorialAbschnitt::istBildImDatenBaum(fall.name), fall.erlaubt) << fall.name;

  CLogMitschnitt log;
  const auto abschnitte = tutorialAus("{ \"A\" \"../a.png\" S: { } \"\" }");
  ASSERT_EQ(abschnitte.size(), 1u);
  EXPECT_TRUE(abschnitte[0].mBild.getName().empty());
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "Datenbaum"));

  mWurzel.schreibe("global/data/ingame/tutorial/t.tut", "{ \"A\" \"\" S: { } \"\" }");
  EXPECT_EQ(CTutorialAbschnitt::ladeTutorialBeschreibung(CDateiName("%Ingamemenue%tutorial/t.tut")).size(), 1u);
  EXPECT_TRUE(CTutorialAbschnitt::ladeTutorialBeschreibung(CDateiName("%Ingamemenue%fehlt.tut")).empty());
}
