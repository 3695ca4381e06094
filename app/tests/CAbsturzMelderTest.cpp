#include "app/CAbsturzMelder.h"
#include "foundation/tests/TestDatenWurzel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <utility>

namespace
{
class CAbsturzMelderTest : public ::testing::TestWithParam<std::pair<int, const char *>>
{
protected:
  // The child must write into this test's own folder: forked, not started afresh.
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "fast"); }
  // The program's last moments in a child: the log holds a first line already, as the game's does.
  void stuerzeAb(bool mitAutosave)
  {
    mWurzel.schreibe("benutzer/config/feriant.log", "[Info] Feriant startet\n");
    if (mitAutosave)
      mWurzel.schreibe("benutzer/spielstaende/Autosave.sav", "Spielstand");
    const int signal = GetParam().first;
    EXPECT_EXIT(
      {
        CAbsturzMelder::installiere(mWurzel.pfad() / "benutzer/config/feriant.log",
                                    mWurzel.pfad() / "benutzer/spielstaende/Autosave.sav");
        std::raise(signal);
      },
      ::testing::KilledBySignal(signal), std::string("Feriant stuerzt ab: Signal ") + std::to_string(signal));
  }
  CTestDatenWurzel mWurzel;
};
} // namespace

// The signal, the call chain and the last automatic save end up in the log after what was there; the
// save is left as it was and the program still ends by the signal.
TEST_P(CAbsturzMelderTest, SignalUndAufrufketteImProtokoll)
{
  stuerzeAb(true);
  const std::string log = mWurzel.lies("benutzer/config/feriant.log");
  const std::string zeile = std::string("[Fehler] Feriant stuerzt ab: Signal ") + std::to_string(GetParam().first) +
                            " (" + GetParam().second + "). Aufrufkette:\n";
  EXPECT_EQ(log.rfind("[Info] Feriant startet\n", 0), 0u) << log;
  const std::size_t anfang = log.find(zeile);
  ASSERT_NE(anfang, std::string::npos) << log;
  const std::size_t schluss = log.find("[Fehler] Der letzte automatisch gespeicherte Spielstand bleibt erhalten: " +
                                       (mWurzel.pfad() / "benutzer/spielstaende/Autosave.sav").string() + "\n");
  ASSERT_NE(schluss, std::string::npos) << log;
  // Between them at least the handler's frame and the test's: one line each.
  const std::string kette = log.substr(anfang + zeile.size(), schluss - anfang - zeile.size());
  EXPECT_GE(std::count(kette.begin(), kette.end(), '\n'), 2) << kette;
  EXPECT_EQ(mWurzel.lies("benutzer/spielstaende/Autosave.sav"), "Spielstand");
}

TEST_P(CAbsturzMelderTest, OhneAutosaveSagtEsDas)
{
  stuerzeAb(false);
  const std::string log = mWurzel.lies("benutzer/config/feriant.log");
  EXPECT_NE(log.find("[Fehler] Es gibt keinen automatisch gespeicherten Spielstand\n"), std::string::npos) << log;
  EXPECT_FALSE(std::filesystem::exists(mWurzel.pfad() / "benutzer/spielstaende/Autosave.sav"));
}

INSTANTIATE_TEST_SUITE_P(Signale, CAbsturzMelderTest,
                         ::testing::Values(std::make_pair(SIGSEGV, "SIGSEGV"), std::make_pair(SIGABRT, "SIGABRT"),
                                           std::make_pair(SIGFPE, "SIGFPE")));
