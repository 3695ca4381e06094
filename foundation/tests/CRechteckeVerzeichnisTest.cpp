/*
 * Checks the register of named layout rectangles, given in percent of the screen, and the
 * CViewRechteck that turns them into pixels. Constructing a CRechteckeVerzeichnis reads the
 * automatic file and the user's file below %ConfigDir%; what was read is shared by later objects
 * until zuruecksetzen(). A test that loads therefore writes its files first, resets if something
 * was loaded before, and only then constructs the register. The cases cover precedence, missing
 * and damaged files, saving, and the shipped layouts copied into the user's folder.
 */
#include "foundation/CBenutzerVerzeichnis.h"
#include "foundation/CDateiName.h"
#include "foundation/CHelfer.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/CRechteckeVerzeichnis.h"
#include "foundation/CViewRechteck.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "foundation/tests/DatenDateiSchaeden.h"
#include "foundation/tests/GleichGelesen.h"
#include "foundation/tests/TestDatenWurzel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace
{
// mWurzel is a member, so it is created before SetUp and destroyed after TearDown, and the shared
// registers are reset while the test's data root still exists.
class CRechteckeVerzeichnisTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // %ConfigDir% has to point to the folder that autoDatei() and benutzerDatei() write to. The
    // reset comes after the writing, so that the next use reads this register.
    mWurzel.schreibe("global/data/config/PfadeVerzeichnis.cfg", "{\n%ConfigDir% = benutzer/config/\n}\n");
    CPfadeVerzeichnis::zuruecksetzen();
    CRechteckeVerzeichnis::zuruecksetzen();
    CHelfer::reset();
  }
  void TearDown() override
  {
    CRechteckeVerzeichnis::zuruecksetzen();
    CPfadeVerzeichnis::zuruecksetzen();
    CHelfer::reset();
  }

  void autoDatei(const std::string & eintraege) { mWurzel.schreibe("benutzer/config/Ausmasse_Auto.cfg", eintraege); }
  void benutzerDatei(const std::string & eintraege) { mWurzel.schreibe("benutzer/config/Ausmasse.cfg", eintraege); }

  CTestDatenWurzel mWurzel;
};
} // namespace

TEST_F(CRechteckeVerzeichnisTest, BenutzerdateiGewinntUnbekannteNamenSindLeer)
{
  // IG_Knopf stands twice here and once in the user's file, yet counts once: 2 names in all, with
  // the user's values for it. The user's file on a single line shows that line breaks and extra
  // spaces do not matter to the reader.
  autoDatei("\n{\nIG_Tukan_Background = (10,10,20,20)\nIG_Knopf = (1,2,3,4)\nIG_Knopf = (5,6,7,8)\n\n}\n");
  benutzerDatei("{ IG_Knopf = ( 50 , 50 , 10 , 10 ) }");
  CLogMitschnitt log;
  CRechteckeVerzeichnis verzeichnis;
  EXPECT_TRUE(CRechteckeVerzeichnis::istGeladen());
  EXPECT_EQ(verzeichnis.size(), 2);
  EXPECT_EQ(verzeichnis.getRechteck("IG_Knopf"), CFloatRechteck(50, 50, 10, 10));
  EXPECT_EQ(verzeichnis.getRechteck("IG_Tukan_Background"), CFloatRechteck(10, 10, 20, 20));
  EXPECT_EQ(verzeichnis.getRechteck("Gibt_Es_Nicht"), CFloatRechteck());
  EXPECT_EQ(verzeichnis.size(), 2) << "asking adds nothing";
  EXPECT_EQ(log.anzahl(), 0u);

  const CViewRechteck view("IG_Tukan_Background", CIntvector2D(800, 600));
  EXPECT_EQ(view.getName(), "IG_Tukan_Background");
  // The cast compares the pixel rectangle alone, without name and resolution: 10 and 20 percent of
  // 800 x 600 are 80, 60, 160 and 120.
  EXPECT_EQ(static_cast<const CRechteck &>(view), CRechteck(80, 60, 160, 120));
  EXPECT_EQ(view.getWoranSkaliert(), CIntvector2D(800, 600));
  EXPECT_EQ(view.getRechteck("IG_Knopf"), CFloatRechteck(50, 50, 10, 10));
  const CViewRechteck leer("Gibt_Es_Nicht", CIntvector2D(800, 600));
  EXPECT_EQ(static_cast<const CRechteck &>(leer), CRechteck(0, 0, 0, 0));

  // A rectangle named by its layout takes the current screen resolution.
  CHelfer::setAufloesung(1000, 500);
  EXPECT_EQ(CRechteck(std::string("IG_Knopf")), CRechteck(500, 250, 100, 50));
}

TEST_F(CRechteckeVerzeichnisTest, FehlendeDateienWerdenSpaeterNochGesucht)
{
  CLogMitschnitt log;
  // No file was found, so the register does not count as loaded and the next object looks again;
  // that is why IG_A is found below.
  EXPECT_EQ(CRechteckeVerzeichnis().size(), 0);
  EXPECT_FALSE(CRechteckeVerzeichnis::istGeladen());
  EXPECT_EQ(log.anzahl(), 0u) << "missing layout files are no error";
  benutzerDatei("{\nIG_A = (1,2,3,4)\n}\n");
  EXPECT_EQ(CRechteckeVerzeichnis().getRechteck("IG_A"), CFloatRechteck(1, 2, 3, 4));
  // Once read, the files are not read again.
  benutzerDatei("{\nIG_A = (9,9,9,9)\n}\n");
  // The shared content answers here; reading the changed file would need zuruecksetzen() first.
  EXPECT_EQ(CRechteckeVerzeichnis().getRechteck("IG_A"), CFloatRechteck(1, 2, 3, 4));
}

TEST_F(CRechteckeVerzeichnisTest, KaputteDateienEndenAmEndeDerEingabe)
{
  struct SFall
  {
    const char * inhalt;
    int anzahl;
    std::size_t fehler;
  };
  // A missing closing brace costs one error and a broken rectangle another, so the text cut off
  // inside IG_B logs two and keeps IG_A. After (x,6,7,8) reading goes on: IG_A and IG_C make 2. An
  // empty file is an error, unlike a missing one.
  const SFall faelle[] = {
    {"{\nIG_A = (1,2,3,4)\nIG_B = (5,6,7,8)\n", 2, 1}, // no closing brace
    {"{\nIG_A = (1,2,3,4)\nIG_B = (5,6", 1, 2},      // cut off inside a rectangle, and no brace
    {"{\nIG_A = (1,2,3,4)\nIG_B = (x,6,7,8)\nIG_C = (1,1,1,1)\n}\n", 2, 1}, // the bad one is skipped
    {"{\nIG_A = (1,2,3,4)\nIG_B\n", 1, 2},
    {"", 0, 1},
    {"\n{\n\n}\n", 0, 0}, // the empty directory as it is written
  };
  for (const SFall & fall : faelle)
  {
    CRechteckeVerzeichnis::zuruecksetzen();
    autoDatei(fall.inhalt);
    // Loading happens in the constructor below, so the log has to be captured from here.
    CLogMitschnitt log;
    CRechteckeVerzeichnis verzeichnis;
    EXPECT_EQ(verzeichnis.size(), fall.anzahl) << fall.inhalt;
    EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), fall.fehler) << fall.inhalt;
    EXPECT_EQ(verzeichnis.getRechteck("IG_A"), fall.anzahl > 0 ? CFloatRechteck(1, 2, 3, 4) : CFloatRechteck());
  }
}

// The opening brace, the "=" and the marks of a rectangle are taken whatever they are: another
// character there reads the same rectangles and is named with its line.
TEST_F(CRechteckeVerzeichnisTest, NichtGepruefteZeichenLesenSichWieDieUeblichen)
{
  const auto lies = [&](const std::string & text) {
    CRechteckeVerzeichnis::zuruecksetzen();
    autoDatei(text);
    CRechteckeVerzeichnis verzeichnis;
    std::ostringstream aus;
    // The size is part of the result, so an entry lost or added because of the other character
    // would show too.
    aus << verzeichnis.size() << ' ' << verzeichnis.getRechteck("IG_A") << ' ' << verzeichnis.getRechteck("IG_B");
    return aus.str();
  };
  const std::string a = "IG_A = (1,2,3,4)\n", b = "IG_B = (5,6.5,7,8)\n";
  pruefeGleichGelesen({{"die oeffnende Klammer", "\n{\n" + a + b + "}\n", "\n[\n" + a + b + "}\n", 2},
                       {"das Gleichheitszeichen", "{\n" + a + b + "}\n", "{\n" + a + "IG_B : (5,6.5,7,8)\n}\n", 3},
                       {"die Klammern des Rechtecks", "{\n" + a + b + "}\n", "{\nIG_A = [1,2,3,4]\n" + b + "}\n", 2},
                       {"die Trenner des Rechtecks", "{\n" + a + b + "}\n", "{\n" + a + "IG_B = (5;6.5;7;8)\n}\n", 3}},
                      lies);
  EXPECT_EQ(lies("{\n" + a + b + "}\n"), "2 (1,2,3,4) (5,6.5,7,8)");
}

TEST_F(CRechteckeVerzeichnisTest, SpeichernLegtDieDateiAnUndLiestSichZurueck)
{
  CRechteckeVerzeichnis verzeichnis;
  verzeichnis.setRechteck("IG_Drittel", CFloatRechteck(0, 0, 25, 100.0f / 3.0f));
  verzeichnis.setRechteck("IG_A", CFloatRechteck(30, 10, 40, 60));
  const CDateiName datei(std::string("%ConfigDir%neu/Ausmasse.cfg"));
  ASSERT_FALSE(datei.existiertDatei());
  EXPECT_TRUE(verzeichnis.speicher(datei));
  // Saving created the missing folder neu, and IG_A is written first although it was set second.
  EXPECT_EQ(mWurzel.lies("benutzer/config/neu/Ausmasse.cfg"),
            "\n{\nIG_A = (30,10,40,60)\nIG_Drittel = (0,0,25,33.3333)\n\n}\n");

  // A shorter content replaces a longer one completely.
  mWurzel.schreibe("benutzer/config/kurz.cfg", std::string(500, 'x'));
  // The reset ensures that the two rectangles checked next come from the file and not from the
  // values set above.
  CRechteckeVerzeichnis::zuruecksetzen();
  CRechteckeVerzeichnis geladen;
  geladen.lade(datei);
  EXPECT_EQ(geladen.size(), 2);
  EXPECT_EQ(geladen.getRechteck("IG_A"), CFloatRechteck(30, 10, 40, 60));
  // The file holds 33.3333, about 0.00003 below the exact third, hence the tolerance; saving it
  // again gives the same text.
  EXPECT_NEAR(geladen.getRechteck("IG_Drittel").getHoehe(), 100.0f / 3.0f, 1e-4f);
  EXPECT_TRUE(geladen.speicher(CDateiName(std::string("%ConfigDir%kurz.cfg"))));
  EXPECT_EQ(mWurzel.lies("benutzer/config/kurz.cfg"), mWurzel.lies("benutzer/config/neu/Ausmasse.cfg"));
}

TEST_F(CRechteckeVerzeichnisTest, SpeichernMeldetFehlschlaege)
{
  // A folder with the file's name makes opening it for writing fail, whatever the permissions are.
  std::filesystem::create_directories(mWurzel.pfad() / "benutzer/config/Ausmasse.cfg");
  CRechteckeVerzeichnis verzeichnis;
  verzeichnis.setRechteck("IG_A", CFloatRechteck(1, 2, 3, 4));
  // Capturing starts after the constructor, so only messages from saving count.
  CLogMitschnitt log;
  EXPECT_FALSE(verzeichnis.speicher(CDateiName(std::string(CRechteckeVerzeichnis::getBenutzerDateiName()))));
  EXPECT_GE(log.anzahl(CLog::EStufe::Fehler), 1u);
}

TEST_F(CRechteckeVerzeichnisTest, ViewRechteckeOhneNamen)
{
  // A CFloatRechteck is percent and gets scaled, while a CRechteck is already in pixels and stays
  // as it is. Without a given resolution 1024 x 768 is recorded.
  const CViewRechteck ausProzent(CFloatRechteck(10, 10, 20, 20), CIntvector2D(800, 600));
  EXPECT_EQ(ausProzent.getName(), "OhneNamen");
  EXPECT_EQ(static_cast<const CRechteck &>(ausProzent), CRechteck(80, 60, 160, 120));
  const CViewRechteck ausPixeln(CRechteck(1, 2, 3, 4), CIntvector2D(640, 480));
  EXPECT_EQ(ausPixeln.getName(), "OhneNamen");
  EXPECT_EQ(ausPixeln.getWoranSkaliert(), CIntvector2D(640, 480));
  CViewRechteck unbekannt(CRechteck(1, 2, 3, 4));
  EXPECT_EQ(unbekannt.getName(), "unbekannt");
  EXPECT_EQ(unbekannt.getWoranSkaliert(), CIntvector2D(1024, 768));
  EXPECT_EQ(static_cast<const CRechteck &>(unbekannt), CRechteck(1, 2, 3, 4));
  const CViewRechteck leer;
  EXPECT_EQ(leer.getName(), "unbekannt");
  EXPECT_EQ(leer.getWoranSkaliert(), CIntvector2D(1024, 768));
  EXPECT_TRUE(leer.degeneriert());
  // Assignment takes over the resolution too, and the new name leaves it at 640 x 480.
  unbekannt = ausPixeln;
  unbekannt.setName("IG_X");
  EXPECT_EQ(unbekannt.getName(), "IG_X");
  EXPECT_EQ(unbekannt.getWoranSkaliert(), CIntvector2D(640, 480));
}

TEST_F(CRechteckeVerzeichnisTest, MitgelieferteAusmasseKommenInsBenutzerverzeichnis)
{
  std::filesystem::create_directories(mWurzel.pfad() / "global/data");
  // SetUp has already written a PfadeVerzeichnis.cfg there, so without overwrite_existing the copy
  // would throw. The reset after it lets the shipped register replace the test's own.
  std::filesystem::copy(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data/global/data/config",
                        mWurzel.pfad() / "global/data/config",
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  CPfadeVerzeichnis::zuruecksetzen();
  EXPECT_FALSE(std::filesystem::exists(mWurzel.pfad() / "global/data/config/vorgaben/Ausmasse.cfg"))
    << "the user's overrides are not shipped";
  benutzerDatei("{\nIG_Eigen = (1,2,3,4)\n}\n");
  autoDatei("{\nVeraltet = (1,1,1,1)\n}\n");
  // The user's own file survives this call and the automatic one is replaced, so a user's changes
  // last only in Ausmasse.cfg.
  CBenutzerVerzeichnis::richteEin();
  EXPECT_EQ(mWurzel.lies("benutzer/config/Ausmasse_Auto.cfg"),
            mWurzel.lies("global/data/config/vorgaben/Ausmasse_Auto.cfg"))
    << "the shipped layouts replace an outdated copy";
  EXPECT_EQ(mWurzel.lies("benutzer/config/Ausmasse.cfg"), "{\nIG_Eigen = (1,2,3,4)\n}\n");

  CLogMitschnitt log;
  CRechteckeVerzeichnis verzeichnis;
  EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 0u) << "the shipped file reads cleanly";
  EXPECT_TRUE(CRechteckeVerzeichnis::istGeladen());
  EXPECT_EQ(verzeichnis.getRechteck("IG_Eigen"), CFloatRechteck(1, 2, 3, 4));
  EXPECT_EQ(verzeichnis.getRechteck("Veraltet"), CFloatRechteck());
}

// The shipped layout damaged line by line as an edit does it: every damage reads the same rectangles
// or is named with file and line, and the rectangles above it stay. A rectangle's name is a free key
// (one misspelt or deleted is a rectangle no view finds, which keeps its own size), so those kinds
// are left out. Its seven hundred lines are alike: every twelfth is damaged.
TEST_F(CRechteckeVerzeichnisTest, SchaedenDerMitgeliefertenDateiWerdenMitZeileGenannt)
{
  const std::string ausgeliefert = mitgelieferteDatei("global/data/config/vorgaben/Ausmasse_Auto.cfg");
  const std::vector<std::string> zeilen = teileInZeilen(ausgeliefert);
  // Only every twelfth line is damaged, so a nearly empty file would pass with hardly a case
  // tried; this stops that.
  ASSERT_GT(zeilen.size(), 100u);
  const auto lies = [&](const std::string & text) {
    CRechteckeVerzeichnis::zuruecksetzen();
    autoDatei(text);
    CRechteckeVerzeichnis verzeichnis;
    return eintraegeJeZeile(zeilen, [&](const std::string & name) {
      std::ostringstream rechteck;
      rechteck << verzeichnis.getRechteck(name);
      return rechteck.str();
    });
  };
  // The undamaged reading is taken first as the measure; a damaged one has to match it only up to
  // the entries above the damage.
  const std::string ganz = lies(ausgeliefert);
  pruefeDatenDateiSchaeden(
    ausgeliefert, "Ausmasse_Auto.cfg", lies,
    [&](const std::string & gelesen, int vorher) { return gleicheEintraegeBis(ganz, gelesen, vorher); },
    {"Name verschrieben", "letzter Name verschrieben", "Zeile geloescht"}, 12);
}
