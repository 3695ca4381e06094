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

// The first start names the player after his login: only the characters the name field takes, cut
// to a network name. A name file already there, even an empty one, is the player's and stays.
TEST_F(CBenutzerVerzeichnisTest, SpielerNameAusDemAnmeldeNamen)
{
  const std::pair<const char *, const char *> faelle[] = {
    {"greta", "greta"},          {"max.mustermann", "max.mustermann"}, {"j\xC3\xB6rg-k_1", "jrgk1"},
    {"Anna Berg", "AnnaBerg"},   {"---", ""},                          {"", ""},
    {"abcdefghijklmnopqrstuvwxyz0123456789", "abcdefghijklmnopqrstuvwxyz012345"},
  };
  for (const auto & [anmeldung, name] : faelle)
    EXPECT_EQ(CBenutzerVerzeichnis::alsSpielerName(anmeldung), name) << anmeldung;

  CBenutzerVerzeichnis::richteEin();
  const passwd * konto = ::getpwuid(::geteuid());
  const std::string erwartet = CBenutzerVerzeichnis::alsSpielerName(konto != nullptr ? konto->pw_name : "");
  EXPECT_EQ(CBenutzerVerzeichnis::legeSpielerNamenAn(), !erwartet.empty());
  if (erwartet.empty())
    EXPECT_FALSE(std::filesystem::exists(mWurzel.pfad() / "benutzer/config/SpielerName.Dat"));
  else
    EXPECT_EQ(CHelfer::ladeNamen(), erwartet);
  for (const char * eigener : {"Hanna", ""})
  {
    mWurzel.schreibe("benutzer/config/SpielerName.Dat", eigener);
    EXPECT_FALSE(CBenutzerVerzeichnis::legeSpielerNamenAn());
    EXPECT_EQ(mWurzel.lies("benutzer/config/SpielerName.Dat"), eigener);
  }
}
