#include "app/tests/CMainPruefer.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "foundation/tests/GrundlagenZustand.h"
#include "foundation/tests/TestDatenWurzel.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace
{
// A data root whose film folder holds small shell programs in place of the films.
class CMainFilmTest : public AGrundlagenZustandTest
{
protected:
  void SetUp() override
  {
    mWurzel.schreibe("global/data/config/PfadeVerzeichnis.cfg", "{\n%Filme% = grafik/filme/\n}\n");
    zuruecksetzen();
  }

  void programm(const std::string & pfad, const std::string & rumpf)
  {
    mWurzel.schreibe(pfad, "#!/bin/sh\n" + rumpf + "\n");
    std::filesystem::permissions(mWurzel.pfad() / pfad, std::filesystem::perms::owner_all);
  }

  CTestDatenWurzel mWurzel;
};
} // namespace

// A film runs as its own program in the data root (its Windows name found without ".exe") and the
// game goes on when it ends; names outside the film folder and missing programs are skipped with a
// log line and nothing is run.
TEST_F(CMainFilmTest, FilmLaeuftBisZuEndeOderWirdUebersprungen)
{
  // A handle of the game that a film must not get.
  mWurzel.schreibe("offen.txt", "");
  const int offen = ::open((mWurzel.pfad() / "offen.txt").c_str(), O_RDONLY);
  ASSERT_GE(offen, 3);
  programm("global/grafik/filme/intro", "echo gezeigt > gelaufen.txt\nif [ -e /proc/$$/fd/" + std::to_string(offen) +
                                          " ]; then echo geerbt > geerbt.txt; fi");
  programm("global/boese", "echo gezeigt > boese.txt");
  struct SFall
  {
    const char * datei;
    const char * spur;      // file the program leaves in the data root when it ran, "" for none
    const char * logTeil;   // a line the start leaves
  } faelle[] = {
    {"%Filme%intro.exe", "gelaufen.txt", "beendet (0)"},
    {"%Filme%fehlt.exe", "", "laesst sich nicht starten"},
    {"%Filme%../../boese.exe", "", "nicht im Filmordner"},
  };
  for (const SFall & fall : faelle)
  {
    CLogMitschnitt log;
    CMainPruefer::starteFilm(fall.datei, 240000);
    EXPECT_TRUE(log.enthaelt(CLog::EStufe::Info, fall.logTeil) || log.enthaelt(CLog::EStufe::Warnung, fall.logTeil))
      << fall.datei;
    if (*fall.spur)
    {
      EXPECT_EQ(mWurzel.lies(fall.spur), "gezeigt\n") << fall.datei;
    }
  }
  EXPECT_FALSE(std::filesystem::exists(mWurzel.pfad() / "boese.txt"));
  EXPECT_FALSE(std::filesystem::exists(mWurzel.pfad() / "geerbt.txt")) << "the film got a handle of the game";
  ::close(offen);
}

// A film that outlasts its time is ended, even one that ignores the polite request, and leaves no
// process behind.
TEST_F(CMainFilmTest, FilmUeberDerZeitWirdBeendet)
{
  programm("global/grafik/filme/credits", "trap '' TERM\nexec sleep 600");
  CLogMitschnitt log;
  CMainPruefer::starteFilm("%Filme%credits.exe", 300);
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Warnung, "wird beendet"));
  const std::string start = log.zeile(CLog::EStufe::Info, "(Prozess ");
  ASSERT_FALSE(start.empty());
  const pid_t kennung = static_cast<pid_t>(std::atol(start.substr(start.find("(Prozess ") + 9).c_str()));
  ASSERT_GT(kennung, 0);
  EXPECT_EQ(kill(kennung, 0), -1);
  EXPECT_EQ(errno, ESRCH);
}
