// The shipped building graphics data: every building type of the data set has its record, every
// file a record names is there or drawn by the picture recipe, and the records read cleanly.

#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "gui/drawing/CGebaeudeGrafikDaten.h"
#include "gui/drawing/CGebaeudeGrafikDatenSammlung.h"
#include "graphics/CAnimation.h"
#include "gui/drawing/CGebaeudeTypAnimation.h"
#include "gui/gamestate/tests/SpielZustandTestHilfen.h"
#include "simulation/buildings/CGebaeudeFabrik.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace
{
// Returns the whole file as text, byte for byte. A file that cannot be opened gives an empty
// string.
std::string ggdLies(const std::filesystem::path & pfad)
{
  std::ifstream ein(pfad, std::ios::binary);
  std::ostringstream text;
  text << ein.rdbuf();
  return text.str();
}

// The pictures the recipes draw, as paths below the data root.
std::set<std::string> ggdRezeptBilder()
{
  std::set<std::string> bilder;
  for (const auto & eintrag : std::filesystem::directory_iterator(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "tools" / "daten"))
  {
    if (eintrag.path().extension() != ".rezept")
      continue;
    std::istringstream zeilen(ggdLies(eintrag.path()));
    std::string zeile;
    // A picture's path is the first word of its line; a line without a space is taken whole. Empty
    // lines and lines starting with "#" name no picture.
    while (std::getline(zeilen, zeile))
      if (!zeile.empty() && zeile[0] != '#')
        bilder.insert(zeile.substr(0, zeile.find(' ')));
  }
  return bilder;
}
} // namespace

// Works on the plain text of the files without starting a game, so a missing file or picture is
// reported by its path.
TEST(GebaeudeGrafikDatenTest, JederTypHatSeineDateienUndBilder)
{
  const std::filesystem::path daten = std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data";
  const std::set<std::string> rezept = ggdRezeptBilder();
  std::istringstream namen(ggdLies(daten / "global" / "data" / "welt" / "gebaeudetypnamen.dat"));
  std::istringstream liste(ggdLies(daten / "global" / "data" / "welt" / "gebaeudegrafik.dat"));
  std::set<std::string> gelistet;
  std::string wort;
  // Skips the heading and the opening brace, so that the loop starts at the first record.
  liste >> wort >> wort;
  std::string typ, ggd, ikon;
  while (liste >> typ && typ != "}" && liste >> ggd >> ikon)
  {
    // The name is kept with its quotes, because the names file is compared below in the same
    // quoted form.
    gelistet.insert(typ);
    // The prefix stands for the data folder: "%WeltDaten%hotel.ggd" becomes
    // "global/data/welt/hotel.ggd".
    const std::string ggdPfad = "global/data/welt/" + ggd.substr(std::string("%WeltDaten%").size());
    ASSERT_TRUE(std::filesystem::exists(daten / ggdPfad)) << ggdPfad;
    EXPECT_EQ(rezept.count("global/grafik/" + ikon.substr(std::string("%Grafiken%").size())), 1u) << ikon;
    // Every picture the graphics file names is drawn by the recipe.
    std::istringstream inhalt(ggdLies(daten / ggdPfad));
    while (inhalt >> wort)
    {
      // Searching backwards from position 0 can match only at the start, so this is a test for the
      // prefix.
      if (wort.rfind("%Grafiken%", 0) == 0)
      {
        EXPECT_EQ(rezept.count("global/grafik/" + wort.substr(std::string("%Grafiken%").size())), 1u)
          << ggdPfad << ": " << wort;
      }
    }
  }
  while (namen >> wort)
  {
    // Only words that open with a quote are type names; headings and braces are passed over.
    if (wort.front() == '"')
    {
      EXPECT_EQ(gelistet.count(wort), 1u) << wort << " has no graphics record";
    }
  }
}

// Here the game's own reader takes the records, and each building type the factory holds as a
// prototype is looked up in the collection.
TEST(GebaeudeGrafikDatenTest, DieRecordsDesStrandesLesenSichSauber)
{
  CSpielZustandSpiel spiel;
  ASSERT_TRUE(spiel.gestartet);
  spiel.manager->initialisiere();
  CGebaeudeGrafikDatenSammlung & sammlung = spiel.manager->getGebaeudeGrafikDatenSammlung();
  int mitAnimation = 0;
  for (const CGebaeudeTyp * typ : AGebaeudeFabrikKlient::getGebaeudeFabrik().getPrototypListe())
  {
    CGebaeudeGrafikDaten * daten = sammlung.getGebaeudeGrafikDaten(*typ);
    // Stops the test at a type without a record, since the checks below use the pointer.
    ASSERT_NE(daten, nullptr) << typ->getName();
    EXPECT_NE(daten->getGrundGrafik(), nullptr) << typ->getName();
    EXPECT_NE(sammlung.getIkonGrafik(*typ), nullptr) << typ->getName();
    if (typ->istBaustelle())
    {
      // A site without a special animation counts as length 0, so it fails with its name instead
      // of following a null pointer.
      EXPECT_GE(daten->getSpezialAnimation() != nullptr ? daten->getSpezialAnimation()->getLaenge() : 0, 4)
        << typ->getName() << ": the site shows four frames";
    }
    // Counts types, not animations: a type with several animations adds 1.
    mitAnimation += daten->getAnimationen().empty() ? 0 : 1;
  }
  EXPECT_GE(mitAnimation, 3) << "the lighthouse, the discotheque and the information office animate";
}
