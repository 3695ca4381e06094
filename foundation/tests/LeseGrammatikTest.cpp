/*
 * Checks the readers for text data files: a quoted name, a single mark character, a mandatory
 * file, and the hint given for a name its defining file lacks. Most tests run a table of inputs,
 * and those that can log hold a CLogMitschnitt for the run, so that the wording of the message is
 * tested along with the result. Line numbers in the expected messages count from 1 and follow from
 * the line breaks in the input.
 */
#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/LeseRegel.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "foundation/tests/GrundlagenZustand.h"
#include "foundation/tests/TestDatenWurzel.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace
{
class LeseGrammatikTest : public AGrundlagenZustandTest
{
};

struct SNamensFall
{
  const char * text;
  bool gelesen;
  const char * name; // when read
  const char * grund; // part of the log line when refused
};
} // namespace

TEST_F(LeseGrammatikTest, NameInAnfuehrungszeichenNenntDatei_ZeileUndWasFehlt)
{
  const SNamensFall faelle[] = {
    {"\n  \"Luxus Hotel\" 4", true, "Luxus Hotel", ""},
    {"\nFeriantenInformation\"\n4", false, "", "Zeile 2: der Name: das oeffnende Anfuehrungszeichen fehlt"},
    {"\n\n\"Strandbar\n4 4\n\"Eisdiele\"", false, "", "Zeile 3: der Name \"Strandbar: das schliessende"},
    {"\"Strandbar", false, "", "das schliessende Anfuehrungszeichen fehlt"},
    {"   ", false, "", "der Name fehlt, die Datei ist zu Ende"},
  };
  for (const SNamensFall & fall : faelle)
  {
    CLogMitschnitt log;
    // The reader is never handed this object, yet its log line must name the file and block given
    // here, so it has to stay alive while the name is read.
    const CLeseQuelle quelle("gebaeude.dat", "Gebaeudetypen");
    std::istringstream ein(fall.text);
    std::string name = "vorher";
    EXPECT_EQ(leseNameInAnfuehrungszeichen(ein, name, "der Name"), fall.gelesen) << fall.text;
    // The stream fails exactly when the name is refused, so a caller can test either the return
    // value or the stream.
    EXPECT_EQ(static_cast<bool>(ein), fall.gelesen) << fall.text;
    if (fall.gelesen)
    {
      EXPECT_EQ(name, fall.name);
      EXPECT_EQ(log.anzahl(), 0u);
    }
    else
    {
      EXPECT_EQ(name, "vorher") << "a refused name leaves the value as it was";
      EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "Datei gebaeude.dat: Block Gebaeudetypen")) << fall.text;
      EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, fall.grund)) << fall.text;
    }
  }
}

TEST_F(LeseGrammatikTest, MarkeMussDastehenWoDieGrammatikSieSetzt)
{
  struct SFall
  {
    const char * text;
    bool gelesen;
    const char * grund;
  } const faelle[] = {
    {" { Mo 1 }", true, ""},
    {"\n Mo 1 Di 1 }", false, "Zeile 2: die Flugtage: \"{\" erwartet, \"M\" gefunden"},
    {"", false, "die Flugtage: \"{\" fehlt, die Datei ist zu Ende"},
  };
  for (const SFall & fall : faelle)
  {
    CLogMitschnitt log;
    std::istringstream ein(fall.text);
    EXPECT_EQ(leseMarke(ein, '{', "die Flugtage"), fall.gelesen) << fall.text;
    if (!fall.gelesen)
    {
      EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, fall.grund)) << fall.text << " / " << log.zeile(CLog::EStufe::Fehler, "");
    }
  }
}

TEST_F(LeseGrammatikTest, PflichtDateiDieFehltOderEinOrdnerIstWirdGemeldet)
{
  CTestDatenWurzel wurzel;
  // This mapping turns %Data%fehlt.dat into daten/fehlt.dat, the path expected in the message
  // below. It must be on disk before a name with %Data% is resolved, and it lies under the working
  // directory that wurzel has set.
  wurzel.schreibe("global/data/config/PfadeVerzeichnis.cfg", "{\n%Data% = daten/\n}\n");
  wurzel.schreibe("daten/da.dat", "{ }\n");
  // schreibe creates missing parent folders, so this call makes daten/ordner.dat a directory,
  // which can then stand in for a file that exists but cannot be read as one.
  wurzel.schreibe("daten/ordner.dat/drin", "x");
  zuruecksetzen();
  // The list of failures outlives a single test. Without clearing it here, entries from earlier
  // tests would upset the count of two, and the call at the end keeps these two from later tests.
  vergissPflichtDateiFehler();
  CLogMitschnitt log;
  {
    CDatei datei;
    EXPECT_TRUE(oeffnePflichtDatei(datei, CDateiName("%Data%da.dat")));
  }
  EXPECT_TRUE(getPflichtDateiFehler().empty());
  for (const char * name : {"%Data%fehlt.dat", "%Data%ordner.dat"})
  {
    CDatei datei;
    EXPECT_FALSE(oeffnePflichtDatei(datei, CDateiName(name))) << name;
  }
  ASSERT_EQ(getPflichtDateiFehler().size(), 2u);
  // Failures are kept in the order of the attempts: the missing file first, then the directory.
  EXPECT_NE(getPflichtDateiFehler()[0].find("daten/fehlt.dat wird gebraucht"), std::string::npos)
    << getPflichtDateiFehler()[0];
  EXPECT_NE(getPflichtDateiFehler()[1].find("Verzeichnis"), std::string::npos) << getPflichtDateiFehler()[1];
  EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 2u);
  vergissPflichtDateiFehler();
  EXPECT_TRUE(getPflichtDateiFehler().empty());
}

// A name one file refers to that its defining file lacks: the warning names the defining file, and the
// line of a defined name one edit away that nothing refers to, where a misspelling most likely stands.
TEST_F(LeseGrammatikTest, FehlenderNameNenntDieDefinitionsDateiUndDieZeileEinesAehnlichenNamens)
{
  CTestDatenWurzel wurzel;
  wurzel.schreibe("typen.dat", "{\nFamilie J 1\nRucksacktourisq J 2 Rucksacktourisq\n\"Strasse_RO_LU\" x\nSportler J 3\n}\n");
  const std::vector<std::string> definiert = {"Familie", "Rucksacktourisq", "Strasse_RO_LU", "Sportler"};
  // Returns true for every name but Sportler, which leaves Sportler as the one unreferenced name
  // and so the one that may be suggested.
  const auto nurSportler = [](const std::string & name) { return name != "Sportler"; };
  const struct
  {
    const char * gesucht;
    // Tells whether something refers to a defined name. The cases with {} pass an empty function,
    // and then no candidate is ruled out.
    std::function<bool(const std::string &)> verwiesen;
    const char * erwartet;
  } faelle[] = {
    // a letter replaced, dropped, added, two swapped
    {"Rucksacktourist", {}, "; typen.dat definiert ihn nicht (aehnlich dort Zeile 3: \"Rucksacktourisq\")"},
    {"Strase_RO_LU", {}, "; typen.dat definiert ihn nicht (aehnlich dort Zeile 4: \"Strasse_RO_LU\")"},
    {"Familiee", {}, "; typen.dat definiert ihn nicht (aehnlich dort Zeile 2: \"Familie\")"},
    {"Sportelr", nurSportler, "; typen.dat definiert ihn nicht (aehnlich dort Zeile 5: \"Sportler\")"},
    // a name something else refers to is that one's, not a misspelling of this one
    {"Familix", [](const std::string &) { return true; }, "; typen.dat definiert ihn nicht"},
    // two edits away, or a line lost: the file alone
    {"Feinschmecker", {}, "; typen.dat definiert ihn nicht"},
    {"Rucksacktouri", {}, "; typen.dat definiert ihn nicht"},
    {"Sportlerin", {}, "; typen.dat definiert ihn nicht"},
  };
  // The whole text is compared, so the cases without a similar name also prove that no suggestion
  // is appended.
  for (const auto & fall : faelle)
    EXPECT_EQ(fehltInDefinitionsDatei("typen.dat", fall.gesucht, definiert, fall.verwiesen), fall.erwartet) << fall.gesucht;
}
