#include "foundation/CLog.h"
#include "foundation/LogZitat.h"
#include "foundation/tests/TestOrdner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

TEST(CLogTest, EmpfaengerBekommtJedeStufeUndWirdZurueckgesetzt)
{
  std::vector<std::pair<CLog::EStufe, std::string>> zeilen;
  CLog::setEmpfaenger([&](CLog::EStufe s, const std::string & t) { zeilen.emplace_back(s, t); });
  CLog::info("a");
  CLog::warnung("b");
  CLog::fehler("M\xE4rz");
  CLog::setEmpfaenger({});
  CLog::fehler("nicht mehr aufgefangen");
  ASSERT_EQ(zeilen.size(), 3u);
  EXPECT_EQ(zeilen[0].first, CLog::EStufe::Info);
  EXPECT_EQ(zeilen[2].second, "M\xE4rz");
}

namespace
{
class CLogVorlaufTest : public ::testing::Test
{
protected:
  void SetUp() override { CLog::zuruecksetzen(); }
  void TearDown() override { CLog::zuruecksetzen(); }
  // Catches what reaches the terminal's place from now on, without ending the hold.
  static std::string gefangen(const std::function<void()> & tue)
  {
    ::testing::internal::CaptureStderr();
    tue();
    return ::testing::internal::GetCapturedStderr();
  }
};
} // namespace

// Lines of the libraries' loading come after the program's first line, and so does the rest of the
// start-up once the program asked for it.
TEST_F(CLogVorlaufTest, ErsteZeileKommtVorAllemWasBeimLadenGeschah)
{
  const std::string ausgabe = gefangen(
    []
    {
      CLog::schreibeBeimLaden(CLog::EStufe::Fehler, "Konstante kaputt");
      CLog::halteVorlaufZurueck();
      CLog::warnung("Pfade fehlen");
      CLog::setAusfuehrlich(true);
      CLog::beendeVorlauf(CLog::EStufe::Info, "Programm startet");
      CLog::fehler("danach");
    });
  EXPECT_EQ(ausgabe, "[Info] Programm startet\n[Fehler] Konstante kaputt\n[Warnung] Pfade fehlen\n[Fehler] danach\n");
}

// A program that never announces itself still gets the held lines, ahead of its own first line.
TEST_F(CLogVorlaufTest, OhneAnkuendigungGehenGehalteneZeilenDerErstenVoraus)
{
  const std::string ausgabe = gefangen(
    []
    {
      CLog::schreibeBeimLaden(CLog::EStufe::Fehler, "beim Laden");
      CLog::fehler("erste eigene");
      CLog::schreibeBeimLaden(CLog::EStufe::Fehler, "spaeter geladen");
    });
  EXPECT_EQ(ausgabe, "[Fehler] beim Laden\n[Fehler] erste eigene\n[Fehler] spaeter geladen\n");
}

TEST_F(CLogVorlaufTest, DateiBekommtJedeStufeAlsUtf8)
{
  const CTestOrdner ordner("feriant-logtest");
  const std::filesystem::path datei = ordner / "feriant.log";
  std::error_code fehler;
  ASSERT_TRUE(CLog::setDatei(datei.string(), fehler));
  gefangen(
    []
    {
      CLog::info("leise im Terminal");
      CLog::fehler("M\xE4rz");
    });
  CLog::setDatei("", fehler);
  std::ifstream ein(datei);
  const std::string inhalt((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
  EXPECT_EQ(inhalt, "[Info] leise im Terminal\n[Fehler] M\xC3\xA4rz\n");
  std::filesystem::remove(datei);

  EXPECT_FALSE(CLog::setDatei("/nicht/da/feriant.log", fehler));
  EXPECT_EQ(fehler, std::errc::no_such_file_or_directory);
}

// What a long game does to the log: an error met at every step between other lines comes once and
// then as one count; an info line folds only right after itself; a line gone from the last few, a new
// file and the end write the counts. The library chatter of the debug level stays out unless asked.
TEST_F(CLogVorlaufTest, WiederholteZeilenGefaltetUndDebugNurAufWunsch)
{
  const CTestOrdner ordner("feriant-logtest");
  const std::filesystem::path datei = ordner / "feriant.log";
  std::error_code fehler;
  ASSERT_TRUE(CLog::setDatei(datei.string(), fehler));
  CLog::setDebug(false);
  const std::string terminal = gefangen(
    []
    {
      for (int i = 0; i < 390; ++i)
      {
        CLog::fehler("nicht mehr bezahlbar");
        CLog::info("Woche " + std::to_string(i));
        CLog::debug("ALSA pcm.c:2660: unbekannt");
      }
      for (int i = 0; i < 3; ++i)
        CLog::info("Spielstand gespeichert");
      CLog::warnung("allein");
      for (int i = 0; i < 8; ++i)
        CLog::fehler("anders " + std::to_string(i)); // the first errors drop out of the last few
      CLog::fehler("nicht mehr bezahlbar");
    });
  CLog::setDatei("", fehler);
  std::ifstream ein(datei);
  const std::string inhalt((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
  std::string erwartet = "[Fehler] nicht mehr bezahlbar\n";
  for (int i = 0; i < 390; ++i)
    erwartet += "[Info] Woche " + std::to_string(i) + "\n";
  erwartet += "[Info] Spielstand gespeichert\n[Info] \xE2\x80\xA6 2 weitere Male: Spielstand gespeichert\n"
              "[Warnung] allein\n";
  for (int i = 0; i < 6; ++i)
    erwartet += "[Fehler] anders " + std::to_string(i) + "\n";
  erwartet += "[Fehler] \xE2\x80\xA6 389 weitere Male: nicht mehr bezahlbar\n[Fehler] anders 6\n[Fehler] anders 7\n"
              "[Fehler] nicht mehr bezahlbar\n";
  EXPECT_EQ(inhalt, erwartet);
  EXPECT_EQ(terminal.find("[Info]"), std::string::npos) << "info lines stay quiet on the terminal";
  EXPECT_EQ(terminal.find("ALSA"), std::string::npos);
  EXPECT_NE(terminal.find("389 weitere Male: nicht mehr bezahlbar"), std::string::npos) << terminal;

  // The count of a line still among the last few comes at the end; debug lines when asked for.
  ASSERT_TRUE(CLog::setDatei(datei.string(), fehler));
  CLog::setDebug(true);
  gefangen(
    [&fehler]
    {
      CLog::debug("ALSA pcm.c:2660: unbekannt");
      CLog::fehler("x");
      CLog::fehler("x");
      CLog::setDatei("", fehler);
    });
  CLog::setDebug(false);
  std::ifstream nochmal(datei);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(nochmal)), std::istreambuf_iterator<char>()),
            "[Debug] ALSA pcm.c:2660: unbekannt\n[Fehler] x\n[Fehler] \xE2\x80\xA6 1 weiteres Mal: x\n");
  std::filesystem::remove(datei);
}

// A line quotes only the start of outside input, and no line is endless whatever a caller passes.
TEST(CLogTest, ZitatUndZeileSindBegrenzt)
{
  EXPECT_EQ(logZitat("kurz"), "kurz");
  const std::string lang(256 * 1024, 'x');
  EXPECT_EQ(logZitat(lang), std::string(mcMaxLogZitat, 'x') + "... (" + std::to_string(lang.size() - mcMaxLogZitat) + " Bytes mehr)");
  std::vector<std::string> zeilen;
  CLog::setEmpfaenger([&zeilen](CLog::EStufe, const std::string & text) { zeilen.push_back(text); });
  CLog::fehler("Nachricht: " + lang);
  CLog::setEmpfaenger({});
  ASSERT_EQ(zeilen.size(), 1u);
  EXPECT_LT(zeilen[0].size(), mcMaxLogZeile + 64);
  EXPECT_EQ(zeilen[0].rfind("Nachricht: xxx", 0), 0u);
}
