/*
 * Checks how event messages are read from text files, written to a stream and broadcast. A file is
 * a row of messages, each with a head line starting with a hash, a line of text and then three
 * names for sound, picture and film. The fixture writes such a file into a data root of its own
 * and has the factory read a requested number of messages from it. A log capture around the calls
 * shows which inputs are reported as errors and which pass in silence.
 */
#include "foundation/tests/CLogMitschnitt.h"
#include "foundation/tests/TestDatenWurzel.h"
#include "simulation/core/CNachricht.h"
#include "simulation/core/CNachrichtenFabrik.h"
#include "simulation/core/tests/CTestSimulation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace
{
class NachrichtTest : public ::testing::Test
{
protected:
  // Each call overwrites the same file, so one test can read several contents in turn. The count
  // is what the caller wants, not what the file holds.
  std::vector<CNachricht> lies(const std::string & inhalt, std::uint32_t anzahl)
  {
    mWurzel.schreibe("nachrichten.txt", inhalt);
    return mFabrik.erstelleNachrichten("nachrichten.txt", anzahl);
  }

  CTestDatenWurzel mWurzel;
  CNachrichtenFabrik mFabrik;
};
} // namespace

TEST_F(NachrichtTest, KoepfeKommentareUndDieDreiNamen)
{
  CLogMitschnitt log;
  // The second message has CRLF line ends and its names spread over several lines with an empty
  // one between. Any white space separates names, and the carriage return stays out of the text,
  // while the double and trailing blanks of the first text are kept.
  const auto nachrichten = lies("# erste\n"
                                "Willkommen  im Urlaub \n"
                                "Fanfare Strand.bmp Intro.avi\n"
                                "Kommentar zwischen zwei Nachrichten\n"
                                "\n"
                                "#zweite\r\n"
                                "Sturm!\r\n"
                                "KEINSOUND\r\n  KEINBILD\r\n\r\n KEINFILM\r\n"
                                "# dritte\n"
                                "Falscher Platz\n"
                                "KEINBILD KEINFILM KEINSOUND\n",
                                3);
  ASSERT_EQ(nachrichten.size(), 3u);
  EXPECT_EQ(nachrichten[0], CNachricht("Willkommen  im Urlaub ", "Fanfare", "Strand.bmp", "Intro.avi"));
  EXPECT_EQ(nachrichten[1], CNachricht("Sturm!", "", "", ""));
  // Each marker counts only in its own place.
  EXPECT_EQ(nachrichten[2], CNachricht("Falscher Platz", "KEINBILD", "KEINFILM", "KEINSOUND"));
  EXPECT_EQ(log.anzahl(), 0u);
}

TEST_F(NachrichtTest, TextMitRauteIstDerKopfDerNaechsten)
{
  // The hash that opens the first text also serves as the head of the second message, so no
  // further head is looked for. What is left of the line after V is empty and becomes the second
  // text.
  const auto nachrichten = lies("Vorspann\n# a\n#Text mit Raute\nS B V\nNoch ein Text\nS2 B2 V2\n", 2);
  ASSERT_EQ(nachrichten.size(), 2u);
  EXPECT_EQ(nachrichten[0].getText(), "#Text mit Raute");
  // The rest of the name line is the next text; the names follow on the next line.
  EXPECT_EQ(nachrichten[1], CNachricht("", "Noch", "ein", "Text"));
}

TEST_F(NachrichtTest, ZuWenigeNachrichtenWerdenLeerAufgefuellt)
{
  // A file cut off inside a message's words is named with the line where it ends, too.
  for (const auto & [inhalt, abgeschnitten] : std::vector<std::pair<std::string, std::string>>{
         {"# a\nNur eine\nS B V\n", ""},
         {"", ""},
         {"nur Kommentar\nohne Kopf\n", ""},
         {"# a\nText ohne Namen", "Zeile 2: Nachricht 0: der Klang fehlt, die Datei ist zu Ende"},
         {"# a\nText\nS", "Zeile 3: Nachricht 0: das Bild fehlt, die Datei ist zu Ende"}})
  {
    CLogMitschnitt log;
    const auto nachrichten = lies(inhalt, 3);
    ASSERT_EQ(nachrichten.size(), 3u) << inhalt;
    EXPECT_EQ(nachrichten[2], CNachricht()) << inhalt;
    // Too few messages give one error however many are missing. A message cut off in the middle
    // adds a second one that names the place.
    EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), abgeschnitten.empty() ? 1u : 2u) << inhalt;
    if (!abgeschnitten.empty())
    {
      EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, abgeschnitten)) << log.zeile(CLog::EStufe::Fehler, "");
    }
  }
  EXPECT_EQ(lies("# a\nNur eine\nS B V\n", 3)[0], CNachricht("Nur eine", "S", "B", "V"));
  // The part read before the end of the file is kept: with one message wanted, the sound S stays
  // and only picture and film are empty.
  EXPECT_EQ(lies("# a\nText\nS", 1)[0], CNachricht("Text", "S", "", ""));
}

TEST_F(NachrichtTest, KeineDateiKeineNachricht)
{
  CLogMitschnitt log;
  EXPECT_TRUE(mFabrik.erstelleNachrichten("KEINEDATEI", 2).empty());
  EXPECT_TRUE(mFabrik.erstelleNachrichten("", 2).empty());
  // Asking for no messages, like an empty name or KEINEDATEI, is a normal case and logs nothing.
  EXPECT_TRUE(lies("# a\nText\nS B V\n", 0).empty());
  EXPECT_EQ(log.anzahl(), 0u);
  // A name that was meant to be read says why it was not.
  std::filesystem::create_directories(mWurzel.pfad() / "ordner.txt");
  EXPECT_TRUE(mFabrik.erstelleNachrichten("fehlt.txt", 2).empty());
  EXPECT_TRUE(mFabrik.erstelleNachrichten("ordner.txt", 2).empty());
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "Ereigniskarte: fehlt.txt fehlt"));
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "Ereigniskarte: ordner.txt ist ein Verzeichnis"));
}

TEST(CNachrichtTest, Schreibformen)
{
  std::ostringstream aus;
  // The output order is picture, sound, text, film, unlike the constructor's text, sound, picture,
  // film: a, b, c, d comes out as cbad.
  aus << CNachricht("Text", "Ton", "Bild", "") << std::vector<CNachricht>{} << std::vector<CNachricht>{
    CNachricht("a", "b", "c", "d"), CNachricht()};
  EXPECT_EQ(aus.str(), "Nachricht(BildTonText){}{Nachricht(cbad)Nachricht()}");
}

TEST(CNachrichtTest, VerbreitenFeuertDasNachrichtenEreignis)
{
  CNachrichtenFabrik fabrik;
  {
    CLogMitschnitt log;
    // With no simulation to receive it, the message is dropped with one logged error.
    fabrik.verbreiteNachricht(CNachricht("ohne Spiel", "", "", ""));
    EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 1u);
  }
  CTestSimulation simulation;
  fabrik.verbreiteNachricht(CNachricht("Beben", "Erdbeben", "", ""));
  ASSERT_EQ(simulation.mVerbreiteteNachrichten.size(), 1u);
  EXPECT_EQ(simulation.mVerbreiteteNachrichten[0].getText(), "Beben");
}

TEST(CNachrichtTest, MitgelieferteNachrichtenDateien)
{
  const std::filesystem::path vorher = std::filesystem::current_path();
  std::filesystem::current_path(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data");
  {
    CLogMitschnitt log;
    CNachrichtenFabrik fabrik;
    const auto erdbeben = fabrik.erstelleNachrichten("%Data%ereigniskarten/erdbeben.txt", 2);
    ASSERT_EQ(erdbeben.size(), 2u);
    EXPECT_EQ(erdbeben[0].getSound(), "Erdbeben");
    // The umlaut is the single byte FC, so the text must arrive in the file's one-byte encoding. A
    // find position of 0 means the text starts with these words.
    EXPECT_EQ(erdbeben[0].getText().rfind("Ein Erdbeben ersch\xFCttert", 0), 0u);
    // Comparing the message with its own text leaves only the three names to check, and all must
    // be empty.
    EXPECT_EQ(erdbeben[1], CNachricht(erdbeben[1].getText(), "", "", ""));
    const auto nachricht = fabrik.erstelleNachrichten("%Data%ereigniskarten/nachricht.txt", 1);
    ASSERT_EQ(nachricht.size(), 1u);
    EXPECT_FALSE(nachricht[0].getText().empty());
    EXPECT_EQ(log.anzahl(), 0u);
  }
  std::filesystem::current_path(vorher);
}
