/*
 * Drives the provider through real files, folders and links and compares the order and content of
 * whole passes. The helper makes one pass with the start, end and advance calls and reads the
 * first word of each file, so a skipped, repeated or wrongly opened file shows up in its list. The
 * tests rely on the name list being made by an explicit call before a pass and staying as it is
 * until the next such call.
 */
#include "foundation/CLog.h"
#include "foundation/scanner/AStreamProvider.h"
#include "foundation/scanner/tests/ScannerTestHilfe.h"
#include "foundation/tests/CLogMitschnitt.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{
// One pass: per file its name and first word.
std::vector<std::string> providerDurchlauf(AStreamProvider & provider)
{
  std::vector<std::string> gesehen;
  for (provider.Anfang(); !provider.istFertig(); provider.Weiter())
  {
    std::string wort;
    provider.getElement() >> wort;
    gesehen.push_back(provider.getAktuellerDateiName().getName() + "=" + wort);
  }
  return gesehen;
}
} // namespace

TEST(AStreamProviderTest, GibtDiePassendenDateienOhneDieAusgeschlossenenDer)
{
  CScannerProbe probe;
  for (const char * datei : {"a.h", "b.h", "B2.h", "c.cpp"})
    probe.schreibe(datei, std::string("Inhalt_") + datei);

  AStreamProvider provider(CDateiName("quellen/"), "*.h");
  provider.exkludiereDatei("b.h");
  provider.exkludiereDatei("B2.H"); // other case: no match
  provider.exkludiereDatei("quellen/a.h"); // folder twice: no match
  provider.kalkuliereDateiNamen();
  // Upper case sorts before lower case by byte value, so B2.h comes before a.h.
  EXPECT_EQ(providerDurchlauf(provider), (std::vector<std::string>{"quellen/B2.h=Inhalt_B2.h", "quellen/a.h=Inhalt_a.h"}));
  EXPECT_TRUE(provider.istFertig());
  EXPECT_EQ(provider.getAktuellerDateiName().getName(), "");
  EXPECT_TRUE(provider.istExkludiert(CDateiName("quellen/b.h")));
  EXPECT_FALSE(provider.istExkludiert(CDateiName("quellen/B2.h")));

  // A second pass, and a new file after the list is made again.
  EXPECT_EQ(providerDurchlauf(provider).size(), 2u);
  probe.schreibe("d.h", "Inhalt_d.h");
  // The new file is on disk but not in the list, so the count stays at 2.
  EXPECT_EQ(providerDurchlauf(provider).size(), 2u);
  provider.kalkuliereDateiNamen();
  // Of the four headers b.h is still left out: exclusions outlast a new list.
  EXPECT_EQ(providerDurchlauf(provider).size(), 3u);

  provider.setMaske("*.cpp");
  provider.kalkuliereDateiNamen();
  EXPECT_EQ(providerDurchlauf(provider), (std::vector<std::string>{"quellen/c.cpp=Inhalt_c.cpp"}));
}

TEST(AStreamProviderTest, UebergehtUnlesbareDateienMitMeldung)
{
  CScannerProbe probe;
  probe.schreibe("a.h", "A");
  probe.schreibe("z.h", "Z");
  // Both names match the mask and so get into the list, but neither can be read: one is a folder,
  // the other a link to nothing.
  std::filesystem::create_directories(probe.wurzel().pfad() / "quellen/ordner.h");
  std::filesystem::create_symlink(probe.wurzel().pfad() / "quellen/fehlt", probe.wurzel().pfad() / "quellen/verwaist.h");

  CLogMitschnitt log;
  AStreamProvider provider(CDateiName("quellen/"), "*.h");
  provider.kalkuliereDateiNamen();
  EXPECT_EQ(provider.getDateiNamen().size(), 4u);
  EXPECT_EQ(providerDurchlauf(provider), (std::vector<std::string>{"quellen/a.h=A", "quellen/z.h=Z"}));
  // One message per unreadable name, from the single pass above.
  EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 2u);
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "quellen/ordner.h"));
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "quellen/verwaist.h"));

  // Nothing readable at all: the pass ends at once.
  std::filesystem::remove(probe.wurzel().pfad() / "quellen/a.h");
  std::filesystem::remove(probe.wurzel().pfad() / "quellen/z.h");
  provider.kalkuliereDateiNamen();
  // Just the two unreadable names are left, so the skipping has to happen in Anfang() already,
  // before any Weiter().
  provider.Anfang();
  EXPECT_TRUE(provider.istFertig());
}

TEST(AStreamProviderTest, LeererOderFehlenderOrdnerIstSofortFertig)
{
  CScannerProbe probe;
  std::filesystem::create_directories(probe.wurzel().pfad() / "leer");
  for (const char * ordner : {"leer/", "fehlt/"})
  {
    SCOPED_TRACE(ordner);
    AStreamProvider provider(CDateiName(ordner), "*.h");
    provider.kalkuliereDateiNamen();
    EXPECT_TRUE(provider.getDateiNamen().empty());
    provider.Anfang();
    EXPECT_TRUE(provider.istFertig());
    EXPECT_EQ(provider.getAktuellerDateiName().getName(), "");
  }
}
