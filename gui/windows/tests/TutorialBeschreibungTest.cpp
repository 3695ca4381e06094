/*
 * Checks the reader of tutorial files, which turns text into a list of sections with text,
 * picture, victory conditions and speech. Strings go straight to lies, while files go through
 * ladeTutorialBeschreibung, which also resolves placeholders in the file name. Wrong marks are
 * reported in the log with file and line, so many cases compare both the sections and the log. The
 * last test damages the shipped tutorials and compares what is still read with the undamaged
 * reading.
 */
#include "foundation/CUebersetzer.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "foundation/tests/DatenDateiSchaeden.h"
#include "foundation/tests/GrundlagenZustand.h"
#include "foundation/tests/TestDatenWurzel.h"
#include "gui/windows/CTutorialAbschnitt.h"
#include "simulation/players/CSiegBedingungen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

namespace
{
std::vector<CTutorialAbschnitt> tutorialAus(const std::string & text)
{
  // The second argument of lies is the file name used in messages, hence "Datei test:" in the
  // expected texts.
  std::istringstream ein(text);
  return CTutorialAbschnitt::lies(ein, "test");
}
} // namespace

TEST(TutorialBeschreibungTest, AbschnitteInDateiReihenfolge)
{
  const auto abschnitte = tutorialAus(
    "{ \"TutText1\" \"global/data/ingame/tutorial/bild1.png\"\n"
    "  Siegbedingungen: { Spielzeit = 10 Bilanzsumme = 500 } \"tut_1\" }\n"
    "{ \"Zwei\nZeilen\" \"\" Siegbedingungen: { } \"\" }\n");
  // Stops the test on a wrong count, since the lines below index both sections.
  ASSERT_EQ(abschnitte.size(), 2u);
  EXPECT_EQ(abschnitte[0].mTextSchluessel.getText(), "TutText1");
  EXPECT_EQ(abschnitte[0].mBild.getName(), "global/data/ingame/tutorial/bild1.png");
  EXPECT_EQ(abschnitte[0].mpSiegBedingungen->getAnzahlSiegBedingungen(), 2u);
  EXPECT_EQ(abschnitte[0].mSprache.getText(), "tut_1");
  // Empty picture and speech, no condition, a text over two lines.
  EXPECT_EQ(abschnitte[1].mTextSchluessel.getText(), "Zwei\nZeilen");
  EXPECT_TRUE(abschnitte[1].mBild.getName().empty());
  // An empty block still gives a condition set with 0 entries, not a null pointer.
  ASSERT_NE(abschnitte[1].mpSiegBedingungen, nullptr);
  EXPECT_EQ(abschnitte[1].mpSiegBedingungen->getAnzahlSiegBedingungen(), 0u);
  EXPECT_TRUE(abschnitte[1].mSprache.getText().empty());
}

TEST(TutorialBeschreibungTest, MarkenWerdenGenommenWieSieStehen)
{
  EXPECT_TRUE(tutorialAus("").empty());
  // The quotes, the heading, the braces of the conditions and the section's end are taken whatever
  // they are: the usual form and another read the same sections, the other named with its line.
  // A section beginning otherwise than with "{" ends the tutorial; one the file ends in is left out.
  const std::string erster = "{ \"A\" \"\" Siegbedingungen: { } \"\" }\n";
  struct SFall
  {
    std::string text;
    std::size_t abschnitte;
    const char * grund; // nullptr: nothing named
    // Compared only in rows that expect two sections; those rows share the speech "s" and a single
    // condition.
    std::string zweiterText;
  } const faelle[] = {
    {erster + "{ \"B\" \"\" Siegbedingungen: { Spielzeit = 3 } \"s\" }", 2, nullptr, "B"},
    {erster + "{ \"B\" \"\" Siegbedingungen: { Spielzeit = 3 } \"s\" ]", 2, "Zeile 2: Abschnitt 2: das Ende: \"]\" statt \"}\"", "B"},
    {erster + "{ \"B\" \"\" Ziele: { Spielzeit = 3 } \"s\" }", 2, "Zeile 2: die Siegbedingungen: \"Siegbedingungen:\" erwartet, \"Ziele:\" gelesen", "B"},
    {erster + "{ \"B\" \"\" Siegbedingungen: [ Spielzeit = 3 } \"s\" }", 2, "Zeile 2: die Siegbedingungen: \"[\" statt \"{\"", "B"},
    {erster + "{ 'B\" \"\" Siegbedingungen: { Spielzeit = 3 } \"s\" }", 2, "Zeile 2: Abschnitt 2: der Text: \"'\" statt \"\"\"", "B"},
    {erster + "{ \"B\" '\" Siegbedingungen: { Spielzeit = 3 } 's\" }", 2, "Zeile 2: Abschnitt 2: die Sprache: \"'\" statt", "B"},
    {erster + "{ \"Zwei\nZeilen\" \"\" Siegbedingungen: { Spielzeit = 3 } \"s\" }", 2, nullptr, "Zwei\nZeilen"},
    {"  x " + erster, 0, "Zeile 1: Abschnitt 1 beginnt mit \"x\" statt mit \"{\"", ""},
    {erster + ";\n" + erster, 1, "Zeile 2: Abschnitt 2 beginnt mit \";\" statt mit \"{\"", ""},
    {erster + "{ \"B\" \"\" Siegbedingungen: { Spielzeit", 1, "Zeile 2: Abschnitt 2 bricht ab", ""},
    {erster + "{ \"B\" \"\" Siegbedingungen: { } \"offen", 1, "Zeile 2: Abschnitt 2: die Sprache: die Datei endet vor dem schliessenden", ""},
    {erster + "{ \"B\" \"\" Siegbedingungen: { } \"\"", 1, "Zeile 2: Abschnitt 2 bricht ab", ""},
  };
  for (const SFall & fall : faelle)
  {
    SCOPED_TRACE(fall.text);
    // A new capture for each row, so that a message from an earlier row cannot satisfy a later
    // one.
    CLogMitschnitt log;
    const auto abschnitte = tutorialAus(fall.text);
    ASSERT_EQ(abschnitte.size(), fall.abschnitte);
    if (fall.abschnitte == 2)
    {
      EXPECT_EQ(abschnitte[1].mTextSchluessel.getText(), fall.zweiterText);
      EXPECT_EQ(abschnitte[1].mSprache.getText(), "s");
      EXPECT_EQ(abschnitte[1].mpSiegBedingungen->getAnzahlSiegBedingungen(), 1u);
    }
    if (fall.grund == nullptr)
    {
      EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 0u) << log.zeile(CLog::EStufe::Fehler, "");
    }
    else
    {
      // The log is searched for a part of the message, so a row may give just its beginning.
      EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, std::string("Datei test: Block Tutorial, ") + fall.grund))
        << log.zeile(CLog::EStufe::Fehler, "");
    }
  }
}

class TutorialBeschreibungDateiTest : public AGrundlagenZustandTest
{
protected:
  void SetUp() override
  {
    // Defines %Ingamemenue% alone, which leaves %Unbekannt% in the picture cases without a
    // meaning.
    mWurzel.schreibe("global/data/config/PfadeVerzeichnis.cfg", "{\n%Ingamemenue% = global/data/ingame/\n}\n");
    zuruecksetzen();
  }
  CTestDatenWurzel mWurzel;
};

TEST_F(TutorialBeschreibungDateiTest, BilderNurImDatenBaum)
{
  // An empty name means no picture and is allowed. "%Ingamemenue%../../a.png" would become
  // global/data/ingame/../../a.png, which is global/a.png and outside global/data. A known
  // placeholder counts only at the start of the name.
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
  // A refused picture costs the section only its picture name; the section itself is kept.
  const auto abschnitte = tutorialAus("{ \"A\" \"../a.png\" Siegbedingungen: { } \"\" }");
  ASSERT_EQ(abschnitte.size(), 1u);
  EXPECT_TRUE(abschnitte[0].mBild.getName().empty());
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "Datei test: Block Tutorial, Zeile 1: Abschnitt 1: das Bild \"../a.png\" liegt nicht im Datenbaum"));

  mWurzel.schreibe("global/data/ingame/tutorial/t.tut", "{ \"A\" \"\" Siegbedingungen: { } \"\" }");
  EXPECT_EQ(CTutorialAbschnitt::ladeTutorialBeschreibung(CDateiName("%Ingamemenue%tutorial/t.tut")).size(), 1u);
  // A missing file gives an empty list, the same result as an empty text.
  EXPECT_TRUE(CTutorialAbschnitt::ladeTutorialBeschreibung(CDateiName("%Ingamemenue%fehlt.tut")).empty());
}

// The shipped tutorials damaged line by line as an edit does it, read in the shipped data root with
// its dictionary: every damage reads the same sections or is named with file and line, and the
// sections above it stay. The speech of a section is the name of a sound, which the sound engine
// names when it is played; it is left out of what is compared.
TEST_F(TutorialBeschreibungDateiTest, SchaedenDerMitgeliefertenTutorialsWerdenMitZeileGenannt)
{
  const std::filesystem::path daten = std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data";
  CTestDatenWurzel wurzel;
  // A second root is needed because the fixture's root already has a real folder named global.
  // Through this link, writing below global would change the shipped data, so the test writes only
  // to benutzer/config and the root itself.
  std::filesystem::create_directory_symlink(daten / "global", wurzel.pfad() / "global");
  for (const char * datei : {"TexteDeutsch_code_auto.txt", "TexteDeutsch_uni_auto.txt"})
    wurzel.schreibe(std::string("benutzer/config/") + datei, mitgelieferteDatei(std::string("global/data/config/vorgaben/") + datei));
  zuruecksetzen();
  CUebersetzer::reset();
  // The number of entries is asked of the class and not of this object, so the words are shared
  // state; the reset at the end clears them for later tests.
  CUebersetzer woerterbuch("TexteDeutsch");
  ASSERT_GT(CUebersetzer::getAnzahlEintraege(), 0);
  for (const char * name : {"tutorial_01.tut", "tutorial_02.tut", "tutorial_03.tut"})
  {
    const std::string ausgeliefert = mitgelieferteDatei(std::string("global/data/szenarien/") + name);
    // The line on which each section ends.
    std::vector<int> enden;
    const std::vector<std::string> zeilen = teileInZeilen(ausgeliefert);
    // rfind with position 0 tests the start of the line, so an indented brace does not count as a
    // section's end. Line numbers start at 1: a brace in zeilen[7] is noted as 8.
    for (std::size_t i = 0; i < zeilen.size(); ++i)
      if (zeilen[i].rfind("}", 0) == 0)
        enden.push_back(static_cast<int>(i) + 1);
    // Writes the text to a file, reads it back through the loader and prints one line per section.
    // Line breaks in the printed conditions become blanks, so that line i of the result belongs to
    // section i.
    const auto lies = [&](const std::string & text) {
      wurzel.schreibe("schaden.tut", text);
      std::ostringstream aus;
      for (const CTutorialAbschnitt & abschnitt : CTutorialAbschnitt::ladeTutorialBeschreibung(CDateiName(std::string("schaden.tut"))))
      {
        std::ostringstream bedingungen;
        bedingungen << *abschnitt.mpSiegBedingungen;
        std::string zeile = bedingungen.str();
        std::replace(zeile.begin(), zeile.end(), '\n', ' ');
        aus << abschnitt.mTextSchluessel.getText() << ' ' << abschnitt.mBild.getName() << ' ' << zeile << '\n';
      }
      return aus.str();
    };
    const std::vector<std::string> ganz = teileInZeilen(lies(ausgeliefert));
    // Equal counts make ganz[i] and enden[i] speak of the same section, which the check below
    // relies on.
    ASSERT_EQ(ganz.size(), enden.size()) << name;
    // Accepts a reading when the sections that end before line "vorher" are unchanged. With ends
    // at 8 and 15 and vorher 12, the first section is compared and the second is not. The ends
    // rise, so the loop may stop at the first one that is too late.
    pruefeDatenDateiSchaeden(ausgeliefert, "schaden.tut", lies, [&](const std::string & gelesen, int vorher) {
      const std::vector<std::string> abschnitte = teileInZeilen(gelesen);
      for (std::size_t i = 0; i < enden.size() && enden[i] < vorher; ++i)
        if (i >= abschnitte.size() || abschnitte[i] != ganz[i])
          return false;
      return true;
    });
  }
  CUebersetzer::reset();
}
