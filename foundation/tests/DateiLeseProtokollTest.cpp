#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/DateiLeseProtokoll.h"
#include "foundation/GanzeDatei.h"
#include "foundation/KlammerListe.h"
#include "foundation/LeseRegel.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "foundation/tests/TestDatenWurzel.h"

#include <gtest/gtest.h>

#include <string>

#include <sys/stat.h>

// What the game and the runner write with --leseprotokoll: every file opened, each marked by whether
// the shared readers read it, each time it was read; a text read whole and parsed from memory counts
// as its file.
TEST(DateiLeseProtokollTest, NenntJedeGeoeffneteDateiMitIhremLeser)
{
  CTestDatenWurzel wurzel;
  wurzel.schreibe("nach_regel.dat", "{ 1 2 }\n");
  wurzel.schreibe("vorbei.dat", "{ 1 2 }\n");
  wurzel.schreibe("gemischt.dat", "{ 1 2 }\n");
  wurzel.schreibe("ganz.dat", "Liste\n{ 1\n x }\n");
  const std::string pfad = (wurzel.pfad() / "ganz.dat").string();

  starteDateiLeseProtokoll();
  {
    CDatei datei(CDateiName(std::string("nach_regel.dat")));
    EXPECT_EQ(leseKlammerListe(datei, [&] { int zahl = 0; return leseZahlImBereich(datei, zahl, 0, 9, "die Zahl"); }),
              EListenEnde::Geschlossen);
  }
  // Read past the grammar, once, or once of two openings: each opening is judged on its own.
  for (const char * name : {"vorbei.dat", "gemischt.dat"})
  {
    CDatei datei{CDateiName(std::string(name))};
    std::string wort;
    while (datei >> wort)
    {
    }
  }
  {
    CDatei datei(CDateiName(std::string("gemischt.dat")));
    int zahl = 0;
    leseKlammerListe(datei, [&] { return leseZahlImBereich(datei, zahl, 0, 9, "die Zahl"); });
  }
  {
    std::string text;
    ASSERT_TRUE(leseGanzeDatei(pfad, 1024, text));
    CLogMitschnitt log;
    const CLeseQuelle quelle("ganz.dat", "Liste");
    CDateiTextStrom ein(std::move(text), pfad);
    std::string ueberschrift;
    ein >> ueberschrift;
    leseKlammerListe(ein, [&] { int zahl = 0; return leseZahlImBereich(ein, zahl, 0, 9, "die Zahl"); });
    EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "Datei ganz.dat: Block Liste, Zeile 3: die Zahl ist keine Zahl"))
      << log.zeile(CLog::EStufe::Fehler, "");
  }
  EXPECT_EQ(schreibeDateiLeseProtokoll((wurzel.pfad() / "protokoll.txt").string()), "");
  const std::string wo = std::filesystem::weakly_canonical(wurzel.pfad()).string() + "/";
  EXPECT_EQ(wurzel.lies("protokoll.txt"),
            "Regel " + wo + "ganz.dat\nvorbei " + wo + "gemischt.dat\nRegel " + wo + "nach_regel.dat\nvorbei " + wo +
              "vorbei.dat\n");
  EXPECT_NE(schreibeDateiLeseProtokoll((wurzel.pfad() / "fehlt" / "protokoll.txt").string()), "")
    << "a record that cannot be written says so";
  // Nobody reads a FIFO or a device named for the record: it is refused at once, never waited on.
  const std::string rohr = (wurzel.pfad() / "rohr").string();
  ASSERT_EQ(::mkfifo(rohr.c_str(), 0644), 0);
  for (const std::string & ziel : {rohr, std::string("/dev/null")})
    EXPECT_NE(schreibeDateiLeseProtokoll(ziel).find("keine gewoehnliche Datei"), std::string::npos) << ziel;
}
