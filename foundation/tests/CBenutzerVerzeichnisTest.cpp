#include "foundation/CBenutzerVerzeichnis.h"
#include "foundation/CHelfer.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/CUText.h"
#include "foundation/CUebersetzer.h"
#include "foundation/Textumwandlung.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "foundation/tests/GrundlagenZustand.h"
#include "foundation/tests/TestDatenWurzel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include <pwd.h>
#include <unistd.h>

namespace
{
// A temporary root holding a copy of the shipped configuration, so the start-up can write into it.
class CBenutzerVerzeichnisTest : public AGrundlagenZustandTest
{
protected:
  void SetUp() override
  {
    std::filesystem::create_directories(mWurzel.pfad() / "global/data");
    std::filesystem::copy(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data/global/data/config",
                          mWurzel.pfad() / "global/data/config", std::filesystem::copy_options::recursive);
    zuruecksetzen();
  }
  CTestDatenWurzel mWurzel;
};
} // namespace

TEST_F(CBenutzerVerzeichnisTest, MitgelieferteEinstellungenUndWoerterbuchKommenAn)
{
  EXPECT_GT(CBenutzerVerzeichnis::richteEin(), 0);
  CHelfer::ladeKonfiguration();
  EXPECT_EQ(CHelfer::getBildschirmAufloesungX(), 1024);
  EXPECT_TRUE(CHelfer::istGlobalesFlagGesetzt("FensterModus"));
  CUebersetzer lader(CHelfer::getTextDatei());
  EXPECT_EQ(Int2Geld(1234567), L"1.234.567 \u20AC");
  EXPECT_EQ(CBenutzerVerzeichnis::richteEin(), 0) << "nothing to do the second time";
}

TEST_F(CBenutzerVerzeichnisTest, ErzeugteListenWerdenErneuertEigeneEinstellungenNicht)
{
  CBenutzerVerzeichnis::richteEin();
  mWurzel.schreibe("benutzer/config/TexteDeutsch_code_auto.txt", "{ }");
  mWurzel.schreibe("benutzer/config/konfiguration.ini", "DETAILSTUFE 0\n");
  EXPECT_EQ(CBenutzerVerzeichnis::richteEin(), 1);
  EXPECT_EQ(mWurzel.lies("benutzer/config/konfiguration.ini"), "DETAILSTUFE 0\n");
  EXPECT_NE(mWurzel.lies("benutzer/config/TexteDeutsch_code_auto.txt"), "{ }");
}

// The generated lists must say what their source table says: someone who edits the table and forgets
// tools/woerterbuch.py would ship keys without texts.
TEST_F(CBenutzerVerzeichnisTest, WoerterbuchListenEntsprechenIhrerQuelltabelle)
{
  CBenutzerVerzeichnis::richteEin();
  CUebersetzer lader(CHelfer::getTextDatei());
  std::ifstream quelle(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) /
                       "data/global/data/config/vorgaben/TexteDeutsch.quelle.txt");
  ASSERT_TRUE(quelle);
  std::string zeile;
  int eintraege = 0;
  while (std::getline(quelle, zeile))
  {
    if (zeile.empty() || zeile[0] == '#')
      continue;
    const std::size_t tab = zeile.find('\t');
    ASSERT_NE(tab, std::string::npos) << zeile;
    const std::string schluessel = utf8NachCp1252(zeile.substr(0, tab));
    EXPECT_EQ(CUText(schluessel).getText(), cp1252NachWide(utf8NachCp1252(zeile.substr(tab + 1)))) << schluessel;
    ++eintraege;
  }
  EXPECT_EQ(CUebersetzer::getAnzahlEintraege(), eintraege);
}

// A data root whose user folder cannot be made (here a file stands in its way, as a read-only root
// would refuse it): the run works on copies in a temporary folder and never writes the shipped files.
TEST_F(CBenutzerVerzeichnisTest, OhneBenutzerverzeichnisGeltenKopienDerMitgeliefertenDateien)
{
  mWurzel.schreibe("benutzer", "kein Ordner");
  const std::string vorher = mWurzel.lies("global/data/config/vorgaben/konfiguration.ini");
  CLogMitschnitt log;
  EXPECT_GT(CBenutzerVerzeichnis::richteEin(), 0);
  const std::string ersatz = CBenutzerVerzeichnis::getErsatzVerzeichnis();
  ASSERT_FALSE(ersatz.empty());
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Warnung, "Kopien der mitgelieferten Dateien"));

  CHelfer::ladeKonfiguration();
  CUebersetzer lader(CHelfer::getTextDatei());
  EXPECT_GT(CUebersetzer::getAnzahlEintraege(), 0);
  EXPECT_NE(CUText("Spieltitel").getText(), L"Spieltitel");
  CHelfer::speicherKonfiguration();
  EXPECT_EQ(mWurzel.lies("global/data/config/vorgaben/konfiguration.ini"), vorher);
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(ersatz) / "konfiguration.ini"));
  std::filesystem::remove_all(ersatz);
}

// What the player reads is German as it is written: no dictionary text spells an umlaut or ß out
// ("fuehrt", "Fussweg", "Spass"), and every refusal the game view shows through the dictionary (the
// reasons the commands and building sites give, the building categories) has a text there, so that
// no bare key with spelled-out umlauts reaches the screen.
TEST_F(CBenutzerVerzeichnisTest, WoerterbuchSchreibtUmlauteUndKenntJedeMeldung)
{
  CBenutzerVerzeichnis::richteEin();
  CUebersetzer lader(CHelfer::getTextDatei());
  const std::filesystem::path wurzel(FERIANT_QUELLVERZEICHNIS);
  std::ifstream quelle(wurzel / "data/global/data/config/vorgaben/TexteDeutsch.quelle.txt");
  ASSERT_TRUE(quelle);
  // Stems of words with ä, ö, ü or ß, as they look spelled out; none is part of a correct German word.
  const std::regex umschrieben(
    "fuehr|fuer\\b|fuss|spass|strasse|gebaeude|ueber|groess|gross\\b|hoehe|menue|oeffn|schliess|aender|waehl|"
    "naechst|koenn|muess|moecht|buero|zurueck|laeuft|waere|haett|taeglich|zusaetz|ausser|heiss|weiss\\b|"
    "raeum|gefaell|gehoer|ae\\b",
    std::regex::icase);
  std::string zeile;
  while (std::getline(quelle, zeile))
  {
    if (zeile.empty() || zeile[0] == '#')
      continue;
    const std::string text = zeile.substr(zeile.find('\t') + 1);
    EXPECT_FALSE(std::regex_search(text, umschrieben)) << zeile;
  }

  // The reasons as the code hands them to the game view.
  const std::regex grund("(?:mFehlerMeldung =|ablehnen\\(|mcNichtErreichbar =|mcReisstAb =|string meldung =|"
                         "return CText\\()\\s*\"([^\"]+)\"\\s*[;)]");
  int gefunden = 0;
  for (const auto & eintrag : std::filesystem::recursive_directory_iterator(wurzel / "simulation"))
  {
    const std::filesystem::path & pfad = eintrag.path();
    if (!eintrag.is_regular_file() || pfad.string().find("/tests/") != std::string::npos ||
        (pfad.extension() != ".cpp" && pfad.extension() != ".h"))
      continue;
    std::ifstream ein(pfad, std::ios::binary);
    const std::string code((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
    const bool kategorien = pfad.filename() == "CGebaeudeTyp.cpp";
    for (std::sregex_iterator it(code.begin(), code.end(), grund), ende; it != ende; ++it)
    {
      const std::string schluessel = (*it)[1];
      if ((*it)[0].str().rfind("return CText(", 0) == 0 && !kategorien)
        continue;
      ++gefunden;
      EXPECT_TRUE(CUebersetzer::kennt(CText(schluessel))) << schluessel << " (" << pfad.filename().string() << ")";
    }
  }
  EXPECT_GT(gefunden, 20) << "the reasons are found where the code gives them";
}
