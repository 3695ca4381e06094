#include "simulation/core/CUrlaubsWelt.h"

#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/KlammerListe.h"
#include "foundation/tests/CLogMitschnitt.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <list>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace
{
// The shipped data set as the data root.
class WeltDatenTest : public ::testing::Test
{
protected:
  WeltDatenTest() : mVorher(std::filesystem::current_path())
  {
    std::filesystem::current_path(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data");
    CPfadeVerzeichnis::zuruecksetzen();
    CDateiName::setWeltenPfad("");
  }
  ~WeltDatenTest() override
  {
    CDateiName::setWeltenPfad("");
    CPfadeVerzeichnis::zuruecksetzen();
    std::filesystem::current_path(mVorher);
  }

  // The names of a braced name list; the list must be complete.
  static std::vector<std::string> namen(const CDateiName & datei)
  {
    std::list<CText> liste;
    CDatei ein(datei);
    EXPECT_EQ(leseKlammerListeAn(ein, liste), EListenEnde::Geschlossen) << datei.getName();
    std::vector<std::string> ergebnis;
    for (const CText & name : liste)
      ergebnis.push_back(name.getText());
    return ergebnis;
  }

  std::filesystem::path mVorher;
};

const char * const ckWelten[] = {"StrandWelt", "SafariWelt", "TiefseeWelt", "TestWelt"};
} // namespace

// Every setting file lists only names of the one list of building types, each once and each a single
// word, and the construction and demolition sites; the game settings together allow every type,
// the test setting all of them.
TEST_F(WeltDatenTest, GebaeudeListenStimmenMitDenTypNamenUeberein)
{
  const std::vector<std::string> alle = namen(CDateiName("%WeltDaten%gebaeudetypnamen.dat"));
  const std::set<std::string> typen(alle.begin(), alle.end());
  EXPECT_EQ(typen.size(), alle.size());
  for (const std::string & name : alle)
    EXPECT_EQ(name.find_first_of(" \t\r\n"), std::string::npos) << name;

  std::set<std::string> erlaubt;
  for (const char * weltName : ckWelten)
  {
    SCOPED_TRACE(weltName);
    CLogMitschnitt log;
    std::unique_ptr<IUrlaubsWelt> welt(CUrlaubsWelt::newUrlaubsWelt(weltName));
    ASSERT_NE(welt, nullptr);
    EXPECT_EQ(log.anzahl(), 0u);
    const std::vector<std::string> liste = namen(dynamic_cast<CUrlaubsWelt &>(*welt).getDatenDatei());
    EXPECT_EQ(welt->getAnzahlProduzierbareGebaeude(), static_cast<int>(liste.size()));
    EXPECT_EQ(std::set<std::string>(liste.begin(), liste.end()).size(), liste.size());
    for (const std::string & name : liste)
    {
      EXPECT_TRUE(typen.count(name)) << name;
      EXPECT_TRUE(welt->istGebaeudeProduzierbar(name)) << name;
    }
    for (int n = 1; n <= 5; ++n)
      for (const char * art : {"baustelle_", "abriss_"})
      {
        const std::string stelle = art + std::to_string(n) + "x" + std::to_string(n);
        EXPECT_TRUE(welt->istGebaeudeProduzierbar(stelle)) << stelle;
      }
    if (welt->getTyp() == UW_AndereWelt)
      EXPECT_EQ(std::set<std::string>(liste.begin(), liste.end()), typen);
    else
      erlaubt.insert(liste.begin(), liste.end());
  }
  EXPECT_EQ(erlaubt, typen);
}

// The sound and track lists each setting hands to the engines exist and are complete: sound entries
// are name, "=", file and load mode; a music list begins with its shortest and longest pause.
TEST_F(WeltDatenTest, SoundUndTrackListenDerWelten)
{
  auto pruefeSoundListe = [](const CDateiName & datei) {
    SCOPED_TRACE(datei.getName());
    ASSERT_TRUE(datei.existiertDatei());
    CDatei ein(datei);
    int eintraege = 0;
    const EListenEnde ende = leseKlammerListe(ein, [&]() {
      std::string name, gleich, dateiName, modus;
      if (!(ein >> name >> gleich >> dateiName >> modus))
        return false;
      EXPECT_EQ(gleich, "=");
      EXPECT_EQ(dateiName.rfind("sound/", 0), 0u) << dateiName;
      ++eintraege;
      return true;
    });
    EXPECT_EQ(ende, EListenEnde::Geschlossen);
    EXPECT_GT(eintraege, 0);
  };
  auto pruefeTrackListe = [](const CDateiName & datei, bool mitPausen) {
    SCOPED_TRACE(datei.getName());
    ASSERT_TRUE(datei.existiertDatei());
    CDatei ein(datei);
    if (mitPausen)
    {
      unsigned int kuerzeste = 0, laengste = 0;
      ASSERT_TRUE(ein >> kuerzeste >> laengste);
      EXPECT_LE(kuerzeste, laengste);
    }
  };

  pruefeSoundListe(CDateiName("%WeltDaten%soundliste_startscreen.cfg"));
  pruefeTrackListe(CDateiName("global/data/welt/musiken_main.cfg"), true);
  pruefeTrackListe(CDateiName("global/data/welt/Athmo_main.cfg"), false);
  for (const char * weltName : ckWelten)
  {
    SCOPED_TRACE(weltName);
    std::unique_ptr<IUrlaubsWelt> welt(CUrlaubsWelt::newUrlaubsWelt(weltName));
    pruefeSoundListe(CDateiName("%WeltDaten%soundliste_global.cfg"));
    pruefeSoundListe(welt->getSoundKonfigurationsDateiName());
    const std::string musik = welt->getMusikKonfigurationsDateiName();
    const std::string athmo = dynamic_cast<CUrlaubsWelt &>(*welt).getAthmoKonfigurationsDateiName();
    // The music engine reads the "_main" lists, the ambience engine the "_sub" lists, each from the
    // setting's own folder.
    for (const auto & [praefix, endung] : {std::pair(musik, "_main.cfg"), std::pair(athmo, "_sub.cfg")})
    {
      const CDateiName musikListe(praefix + "musiken" + endung);
      EXPECT_NE(musikListe.getName().rfind("global/", 0), 0u) << musikListe.getName();
      pruefeTrackListe(musikListe, true);
      pruefeTrackListe(CDateiName(praefix + "Athmo" + endung), false);
    }
  }
}
