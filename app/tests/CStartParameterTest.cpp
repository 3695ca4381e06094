/*
 * Tests how the command line becomes a result, a set of absolute paths and an error text, and how
 * a folder is recognised as a data root. The parser gets its words and the calling folder as
 * arguments, so the table of calls needs no real files or process arguments. Only the data root
 * check at the end touches the disk, first with a bare test root and then with the shipped data.
 */
#include "app/CStartParameter.h"
#include "foundation/tests/TestDatenWurzel.h"

#include <gtest/gtest.h>

namespace
{
struct SAufrufFall
{
  // The words after the program's name, already split as a shell would pass them.
  std::vector<std::string> worte;
  CStartParameter::EErgebnis ergebnis;
  std::string datenWurzel; // expected, "" for none
  std::string pruefbild;
  // Part of the expected message; when empty, the parser must report no error at all.
  std::string fehlerEnthaelt;
};
} // namespace

// Paths are taken against the folder the user called from, whatever folder the program is in.
TEST(CStartParameterTest, AufrufeUndIhrErgebnis)
{
  using E = CStartParameter::EErgebnis;
  // Need not exist, since the paths are only compared as text. They must come out normalised:
  // "../feriant/data" from here is /home/spieler/feriant/data, and the "./" in "./aus/bild.png"
  // disappears.
  const std::filesystem::path von = "/home/spieler/spiele";
  // Help wins over an unknown option that follows it, yet a data root named before it is still
  // kept. An option whose value is missing or an empty word is an error.
  const std::vector<SAufrufFall> faelle = {
    {{}, E::Starten, "", "", ""},
    {{"--daten", "/opt/feriant/data"}, E::Starten, "/opt/feriant/data", "", ""},
    {{"--daten", "../feriant/data"}, E::Starten, "/home/spieler/feriant/data", "", ""},
    {{"--pruefbild", "bild.png"}, E::Starten, "", "/home/spieler/spiele/bild.png", ""},
    {{"--pruefbild", "./aus/bild.png", "--daten", "d"}, E::Starten, "/home/spieler/spiele/d",
     "/home/spieler/spiele/aus/bild.png", ""},
    {{"-h"}, E::Hilfe, "", "", ""},
    {{"--help"}, E::Hilfe, "", "", ""},
    {{"--daten", "d", "--help"}, E::Hilfe, "/home/spieler/spiele/d", "", ""},
    {{"--gibtsnicht"}, E::Fehler, "", "", "unbekannte Option \"--gibtsnicht\""},
    {{"bild.png"}, E::Fehler, "", "", "unerwartetes Wort \"bild.png\""},
    {{"--daten"}, E::Fehler, "", "", "--daten verlangt ein Verzeichnis"},
    {{"--pruefbild", ""}, E::Fehler, "", "", "--pruefbild verlangt einen Dateinamen"},
    {{"-h", "--gibtsnicht"}, E::Hilfe, "", "", ""},
    {{"--leseprotokoll"}, E::Fehler, "", "", "--leseprotokoll verlangt einen Dateinamen"},
  };
  for (const SAufrufFall & fall : faelle)
  {
    std::string zeile;
    for (const std::string & wort : fall.worte)
      zeile += wort + " ";
    const CStartParameter parameter(fall.worte, von);
    EXPECT_EQ(parameter.getErgebnis(), fall.ergebnis) << zeile;
    EXPECT_EQ(parameter.getDatenWurzel(), fall.datenWurzel) << zeile;
    EXPECT_EQ(parameter.getPruefbild(), fall.pruefbild) << zeile;
    // Empty in every row, as the only row that names this option gives it no value; the next test
    // covers a valid one.
    EXPECT_EQ(parameter.getLeseProtokoll(), "") << zeile;
    if (fall.fehlerEnthaelt.empty())
      EXPECT_EQ(parameter.getFehler(), "") << zeile;
    else
      EXPECT_NE(parameter.getFehler().find(fall.fehlerEnthaelt), std::string::npos) << parameter.getFehler();
  }
}

TEST(CStartParameterTest, LeseprotokollNimmtSeinenPfadVomAufrufOrdner)
{
  const CStartParameter parameter({"--leseprotokoll", "aus/gelesen.txt", "--daten", "d"}, "/home/spieler/spiele");
  EXPECT_EQ(parameter.getErgebnis(), CStartParameter::EErgebnis::Starten);
  EXPECT_EQ(parameter.getLeseProtokoll(), "/home/spieler/spiele/aus/gelesen.txt");
}

TEST(CStartParameterTest, AufrufErklaertJedeOptionInEinerZeile)
{
  const std::string aufruf = CStartParameter::getAufruf();
  // The line break and indent in front, with the two spaces behind, pin each option to the start
  // of its own line, so a mention within another option's text does not count.
  for (const char * option : {"--daten VERZEICHNIS  ", "--pruefbild DATEI  ", "--leseprotokoll DATEI  ", "-h, --help  "})
    EXPECT_NE(aufruf.find(std::string("\n  ") + option), std::string::npos) << option;
}

TEST(CStartParameterTest, DatenverzeichnisErkennt)
{
  CTestDatenWurzel wurzel;
  // The second argument changes the message: with false it must explain the --daten option, with
  // true it must name the folder that was tried.
  const std::string ohne = CStartParameter::pruefeDatenWurzel(wurzel.pfad(), false);
  EXPECT_NE(ohne.find("ist kein Datenverzeichnis"), std::string::npos);
  EXPECT_NE(ohne.find("--daten VERZEICHNIS"), std::string::npos) << "says how to name one";
  EXPECT_NE(CStartParameter::pruefeDatenWurzel(wurzel.pfad(), true).find(wurzel.pfad().string()), std::string::npos);

  // This file alone turns the bare folder into an accepted data root, even with an empty block
  // inside; an empty answer means accepted.
  wurzel.schreibe("global/data/config/PfadeVerzeichnis.cfg", "{\n}\n");
  EXPECT_EQ(CStartParameter::pruefeDatenWurzel(wurzel.pfad(), false), "");
  EXPECT_EQ(CStartParameter::pruefeDatenWurzel(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data", true), "")
    << "the shipped data root";
}
