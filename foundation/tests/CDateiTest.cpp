#include "foundation/CDatei.h"
#include "foundation/GanzeDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/CVerzeichnisAusleser.h"
#include "foundation/Textumwandlung.h"
#include "foundation/tests/TestDatenWurzel.h"
#include "foundation/tests/CLogMitschnitt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include <sys/stat.h>

namespace
{
class CDateiTest : public ::testing::Test
{
protected:
  CDateiTest()
  {
    CPfadeVerzeichnis::zuruecksetzen();
    mWurzel.schreibe(CPfadeVerzeichnis::getDateiName(), "{ %Spielstaende% = benutzer/spielstaende/ }");
  }
  ~CDateiTest() override { CPfadeVerzeichnis::zuruecksetzen(); }

  CTestDatenWurzel mWurzel;
};
} // namespace

TEST_F(CDateiTest, FehlendeDateiBleibtZuOhneFehlerzustand)
{
  CDatei datei(CDateiName("%Spielstaende%fehlt.sav"));
  EXPECT_FALSE(datei.is_open());
  EXPECT_TRUE(datei.good());
  int zahl = 0;
  EXPECT_FALSE(datei >> zahl);
}

TEST_F(CDateiTest, SchreibenLegtOrdnerAnUndLesenGehtAuchBeiSchreibgeschuetzterDatei)
{
  const CDateiName name("%Spielstaende%Neu.sav");
  {
    CDatei datei;
    datei.openForWrite(name);
    ASSERT_TRUE(datei.is_open());
    datei << 45.5 << ' ' << "Ende";
  }
  EXPECT_EQ(mWurzel.lies("benutzer/spielstaende/Neu.sav"), "45.5 Ende");
  {
    CDatei datei;
    datei.openForWrite(name); // empties it
  }
  EXPECT_EQ(mWurzel.lies("benutzer/spielstaende/Neu.sav"), "");

  mWurzel.schreibe("benutzer/spielstaende/Alt.sav", "7 J");
  std::filesystem::permissions(mWurzel.pfad() / "benutzer/spielstaende/Alt.sav", std::filesystem::perms::owner_read,
                               std::filesystem::perm_options::replace);
  CDatei datei(CDateiName("%Spielstaende%Alt.sav"));
  int zahl = 0;
  std::string wahr;
  EXPECT_TRUE(datei >> zahl >> wahr);
  EXPECT_EQ(zahl, 7);
  EXPECT_EQ(wahr, "J");
}

TEST_F(CDateiTest, SchreibenAufEinenOrdnerSetztDenFehlerzustand)
{
  std::filesystem::create_directories(mWurzel.pfad() / "benutzer/spielstaende/ordner.sav");
  CLogMitschnitt log;
  CDatei datei;
  datei.openForWrite(CDateiName("%Spielstaende%ordner.sav"));
  EXPECT_TRUE(datei.fail());
  EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 1u);
}

TEST_F(CDateiTest, SchreibweiseAufDerPlatte)
{
  mWurzel.schreibe("Daten/Welt/Wert.cfg", "");
  mWurzel.schreibe("daten/nurklein.cfg", ""); // one folder in two spellings
  mWurzel.schreibe("zwei/A.txt", "");
  mWurzel.schreibe("zwei/a.txt", "");
  struct SFall
  {
    const char * name, *aufDerPlatte;
  };
  for (const SFall & fall : {
         SFall{"daten/welt/wert.cfg", "Daten/Welt/Wert.cfg"},
         SFall{"DATEN/NurKlein.cfg", "daten/nurklein.cfg"},
         SFall{"daten/WELT/neu.cfg", "Daten/Welt/neu.cfg"}, // existing folders matched, the rest kept
         SFall{"DATEN/fehlt/x/y.cfg", "Daten/fehlt/x/y.cfg"},
         SFall{"zwei/A.txt", "zwei/A.txt"}, // the exact spelling comes first
         SFall{"zwei/a.TXT", "zwei/A.txt"}, // else the first in byte order
         SFall{"./daten//welt/wert.cfg", "./Daten//Welt/Wert.cfg"},
         SFall{"", ""},
       })
    EXPECT_EQ(CDatei::findeSchreibweise(fall.name), fall.aufDerPlatte) << fall.name;

  const std::string absolut = (mWurzel.pfad() / "daten/welt/WERT.cfg").string();
  EXPECT_EQ(CDatei::findeSchreibweise(absolut), (mWurzel.pfad() / "Daten/Welt/Wert.cfg").string());
  EXPECT_TRUE(existiertDatei("daten/welt/wert.CFG"));
  EXPECT_FALSE(existiertDatei("daten/welt"));
}

// A whole file is read only when it is a regular file within the size given; everything else is
// refused at once (no waiting on a pipe, no endless device read) with a sentence naming it.
TEST_F(CDateiTest, GanzeDateiNurAusEinerGewoehnlichenDateiInDerGrenze)
{
  mWurzel.schreibe("benutzer/klein.txt", "0123456789");
  std::filesystem::create_directories("benutzer/ordner");
  ASSERT_EQ(::mkfifo("benutzer/rohr", 0600), 0);
  std::string text;
  std::string fehler;
  ASSERT_TRUE(leseGanzeDatei("benutzer/klein.txt", 10, text, &fehler)) << fehler;
  EXPECT_EQ(text, "0123456789");
  struct SFall
  {
    const char * mPfad;
    std::size_t mGrenze;
    const char * mGrund;
  };
  for (const SFall & fall : {SFall{"benutzer/klein.txt", 9, "groesser als 9 Bytes"}, SFall{"benutzer/fehlt.txt", 10, "fehlt"},
                             SFall{"benutzer/ordner", 10, "Verzeichnis"}, SFall{"/dev/zero", 1 << 20, "keine gewoehnliche Datei"},
                             SFall{"benutzer/rohr", 10, "keine gewoehnliche Datei"}})
  {
    text = "alt";
    fehler.clear();
    EXPECT_FALSE(leseGanzeDatei(fall.mPfad, fall.mGrenze, text, &fehler)) << fall.mPfad;
    EXPECT_TRUE(text.empty()) << fall.mPfad;
    EXPECT_NE(fehler.find(fall.mGrund), std::string::npos) << fehler;
    EXPECT_NE(fehler.find(std::filesystem::path(fall.mPfad).filename().string()), std::string::npos) << fehler;
  }
}

// A game's name with umlauts is written, found, read and listed under its UTF-8 name; a file that an
// older version wrote under the raw code page bytes is still read, replaced and listed as the same
// game name; an ASCII name is untouched. A name the system gives that is not the code page in UTF-8
// stays byte for byte, so that it names the same file again.
TEST_F(CDateiTest, DateiNamenVerlassenDasSpielAlsUtf8)
{
  namespace fs = std::filesystem;
  const fs::path ordner = mWurzel.pfad() / "benutzer/spielstaende";
  fs::create_directories(ordner);
  // A raw cp1252 byte in the file name, as older versions wrote it.
  mWurzel.schreibe("benutzer/spielstaende/Alt_\xDC" "bung.sav", "alt");
  // The folder in UTF-8 and the file in it written raw: each part is found as it is on disk.
  mWurzel.schreibe("benutzer/spielstaende/M\xC3\xA4rz/Fr\xFCh.sav", "tief");
  struct SFall
  {
    std::string spielName, aufDerPlatte;
  };
  for (const SFall & fall : {
         SFall{"Neu_G\xE4ste_\xF6\xFC\xDF.sav", "Neu_G\xC3\xA4ste_\xC3\xB6\xC3\xBC\xC3\x9F.sav"},
         SFall{"Alt_\xDC" "bung.sav", "Alt_\xDC" "bung.sav"},
         SFall{"M\xE4rz/Fr\xFCh.sav", "M\xC3\xA4rz/Fr\xFCh.sav"},
         SFall{"Einfach-1.sav", "Einfach-1.sav"},
       })
  {
    const std::string name = "%Spielstaende%" + fall.spielName;
    {
      CDatei datei;
      datei.openForWrite(CDateiName(name));
      ASSERT_TRUE(datei.is_open()) << fall.spielName;
      datei << "inhalt " << fall.spielName;
    }
    EXPECT_TRUE(fs::is_regular_file(ordner / fall.aufDerPlatte)) << fall.spielName;
    EXPECT_EQ(CDatei::pruefe(CDateiName(name).getName()), CDatei::EZustand::Lesbar) << fall.spielName;
    std::string text;
    EXPECT_TRUE(leseGanzeDatei(CDateiName(name).getName(), 1024, text)) << fall.spielName;
    EXPECT_EQ(text, "inhalt " + fall.spielName);
    EXPECT_EQ(CDatei::anzeigeName(CDateiName(name).getName()), CDateiName(name).getName());
  }
  std::size_t eintraege = 0;
  for (const auto & e : fs::directory_iterator(ordner))
    eintraege += e.is_regular_file() ? 1 : 0;
  EXPECT_EQ(eintraege, 3u) << "an old file is replaced, never written a second time beside itself";

  CVerzeichnisAusleser ausleser;
  ausleser.setVerzeichnis(CDateiName(std::string("%Spielstaende%")));
  ausleser.setMaske("*.sav");
  ausleser.berechneDateiNamenListe();
  std::vector<std::string> gelistet;
  for (const CDateiName & datei : ausleser.getDateiNamenListe())
    gelistet.push_back(datei.getDateiName());
  std::sort(gelistet.begin(), gelistet.end());
  EXPECT_EQ(gelistet, (std::vector<std::string>{"Alt_\xDC" "bung.sav", "Einfach-1.sav", "Neu_G\xE4ste_\xF6\xFC\xDF.sav"}));

  const std::pair<std::string, std::string> vomSystem[] = {
    {"G\xC3\xA4ste.sav", "G\xE4ste.sav"},
    {"G\xE4ste.sav", "G\xE4ste.sav"},                 // not UTF-8: kept as it stands
    {"\xE2\x82\xAC.sav", "\x80.sav"},               // the euro sign is in the code page
    {"\xC5\x91.sav", "\xC5\x91.sav"},               // a letter the code page lacks: kept
    {"\xC3\xA4\xE4?.sav", "\xC3\xA4\xE4?.sav"},   // partly valid: kept whole
    {"Einfach?.sav", "Einfach?.sav"},
    {"M\xC3\xA4rz/Fr\xFCh.sav", "M\xE4rz/Fr\xFCh.sav"}, // each part of a path on its own
  };
  for (const auto & [system, spiel] : vomSystem)
  {
    EXPECT_EQ(dateiNameVonSystem(system), spiel) << system;
    // A name the system gave in UTF-8 leaves again as exactly those bytes.
    if (spiel != system && system.find('/') == std::string::npos)
    {
      EXPECT_EQ(dateiNameNachSystem(spiel), system) << system;
    }
  }
}
