#include "foundation/CDatei.h"
#include "foundation/GanzeDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/tests/TestDatenWurzel.h"
#include "foundation/tests/CLogMitschnitt.h"

#include <gtest/gtest.h>

#include <filesystem>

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
