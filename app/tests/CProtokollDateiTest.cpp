/*
 * Tests the rotating log files of successive runs and the readable reasons given when a start-up
 * target cannot be used. Opening a log file points the program-wide CLog at it, so the fixture
 * resets CLog after each test. Relative names such as benutzer/config resolve inside the fixture's
 * data root, which is how the tests find the files again.
 */
#include "app/CProtokollDatei.h"
#include "app/Fehlergrund.h"
#include "foundation/CLog.h"
#include "foundation/tests/TestDatenWurzel.h"

#include <gtest/gtest.h>

namespace
{
class CProtokollDateiTest : public ::testing::Test
{
protected:
  // Runs before mWurzel is destroyed, so CLog is reset while the data root still exists.
  void TearDown() override { CLog::zuruecksetzen(); }
  CTestDatenWurzel mWurzel;
};
} // namespace

// Each run starts a fresh file; the runs before move one place back and only the last few stay.
TEST_F(CProtokollDateiTest, JederLaufNeuDieLetztenBleiben)
{
  // Two runs more than are kept, so old files must drop out: with 3 kept, five runs leave run 5
  // under getName(0), run 3 under getName(2) and nothing under getName(3).
  const int laeufe = CProtokollDatei::mcAufbewahrteLaeufe + 2;
  for (int lauf = 1; lauf <= laeufe; ++lauf)
  {
    std::error_code fehler;
    const std::filesystem::path datei = CProtokollDatei::oeffne("benutzer/config", fehler);
    ASSERT_FALSE(datei.empty()) << fehler.message();
    EXPECT_TRUE(datei.is_absolute());
    ::testing::internal::CaptureStderr();
    CLog::fehler("Lauf " + std::to_string(lauf));
    ::testing::internal::GetCapturedStderr();
  }
  CLog::zuruecksetzen();
  for (int zurueck = 0; zurueck < CProtokollDatei::mcAufbewahrteLaeufe; ++zurueck)
    EXPECT_EQ(mWurzel.lies("benutzer/config/" + CProtokollDatei::getName(zurueck)),
              "[Fehler] Lauf " + std::to_string(laeufe - zurueck) + "\n")
      << zurueck;
  EXPECT_FALSE(std::filesystem::exists("benutzer/config/" + CProtokollDatei::getName(CProtokollDatei::mcAufbewahrteLaeufe)));
}

TEST_F(CProtokollDateiTest, OhneOrdnerKeineDateiUndEinGrund)
{
  // A plain file in the folder's place makes opening fail whatever rights the user has.
  mWurzel.schreibe("benutzer", "eine Datei, wo der Ordner sein sollte");
  std::error_code fehler;
  EXPECT_TRUE(CProtokollDatei::oeffne("benutzer/config", fehler).empty());
  EXPECT_FALSE(beschreibeStartFehlergrund(fehler).empty());
  EXPECT_EQ(beschreibeStartFehlergrund(std::make_error_code(std::errc::no_such_file_or_directory)),
            "den Ordner gibt es nicht");
}

TEST_F(CProtokollDateiTest, PruefbildZielWirdVorherGeprueft)
{
  // One file serves two cases: it makes ordner exist as a folder, and it is itself a path part
  // that is no folder.
  mWurzel.schreibe("ordner/datei", "x");
  EXPECT_EQ(pruefeStartZielSchreibbar(mWurzel.pfad() / "bild.png"), "");
  EXPECT_EQ(pruefeStartZielSchreibbar(mWurzel.pfad() / "ordner"), "das ist ein Ordner");
  EXPECT_NE(pruefeStartZielSchreibbar(mWurzel.pfad() / "fehlt/bild.png").find("gibt es nicht"), std::string::npos);
  EXPECT_EQ(pruefeStartZielSchreibbar(mWurzel.pfad() / "ordner/datei/bild.png"), "ein Teil des Pfades ist kein Ordner");
}
