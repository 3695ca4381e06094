/*
 * Checks a directory listing from end to end: a placeholder folder is resolved through a path
 * table written into a temporary data root, then filtered by mask, with each result compared by
 * name.
 */
#include "foundation/CDateiName.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/CVerzeichnisAusleser.h"
#include "foundation/tests/TestDatenWurzel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace
{
std::vector<std::string> namenVon(const CVerzeichnisAusleser & ausleser)
{
  std::vector<std::string> namen;
  for (const CDateiName & name : ausleser.getDateiNamenListe())
    namen.push_back(name.getName());
  return namen;
}
} // namespace

TEST(CVerzeichnisAusleserTest, ListetPassendeEintraegeUnterDemOrdner)
{
  CTestDatenWurzel wurzel;
  // The path table is reached through static calls and outlives a test, so it is reset here and
  // again at the end.
  CPfadeVerzeichnis::zuruecksetzen();
  wurzel.schreibe(CPfadeVerzeichnis::getDateiName(), "{ %Spielstaende% = benutzer/spielstaende/ }");
  for (const char * datei : {"a.sav", "b.SAV", "c.txt"})
    wurzel.schreibe(std::string("benutzer/spielstaende/") + datei, "");
  // A directory whose name fits the mask is listed like a file.
  std::filesystem::create_directories(wurzel.pfad() / "benutzer/spielstaende/d.sav");

  CVerzeichnisAusleser ausleser;
  ausleser.setVerzeichnis(CDateiName("%Spielstaende%"));
  ausleser.setMaske("*.sav");
  ausleser.berechneDateiNamenListe();
  EXPECT_EQ(namenVon(ausleser), (std::vector<std::string>{"benutzer/spielstaende/a.sav", "benutzer/spielstaende/b.SAV",
                                                          "benutzer/spielstaende/d.sav"}));

  // The same object is reused: the three earlier hits must not remain.
  ausleser.setMaske("*.map");
  ausleser.berechneDateiNamenListe();
  EXPECT_TRUE(namenVon(ausleser).empty());

  // A folder that does not exist gives an empty list, even with a mask matching everything.
  ausleser.setVerzeichnis(CDateiName("fehlt/"));
  ausleser.setMaske("*");
  ausleser.berechneDateiNamenListe();
  EXPECT_TRUE(namenVon(ausleser).empty());
  CPfadeVerzeichnis::zuruecksetzen();
}
