// The building drawer in a game on the shipped data, on the recording engine: indicators, chain players
// made at the first drawing and dropped with their building, frame sounds held back at the start.

#include "foundation/CDateiName.h"
#include "graphics/CAnimationsTyp.h"
#include "gui/drawing/CGebaeudeAnzeiger.h"
#include "gui/drawing/CGebaeudeZeichner.h"
#include "gui/gamestate/tests/SpielZustandTestHilfen.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/commands/CGebaeudePlatzierung.h"
#include "simulation/core/CNorveltManager.h"
#include "simulation/factories/CAnimationsFabrik.h"
#include "sound/CTonEngine.h"
#include "sound/ISoundEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Writes down the sounds asked for.
class CGzProtokollTon : public ISoundEngine
{
public:
  // Names are appended in call order and nothing here clears them, so front() is the first sound
  // asked for since the fixture was built.
  void playSound(const std::string & name) override { gespielt.push_back(name); }
  bool anmeldenAnSoundEndeInfo(std::string, CEreignisVerbindung0 *) override { return false; }
  bool abmeldenVonSoundEndeInfo(std::string, CEreignisVerbindung0 *) override { return false; }
  void stopSound(std::string &) override {}
  void stopAllSounds() override {}
  void setSoundZustand(bool) override {}
  bool getSoundZustand() override { return true; }
  void setVolume(CIntProzentWert) override {}
  void AlleSoundZuruecksetzen() override {}
  void ladeNeueSoundListe(CDateiName) override {}
  void ergaenzeSoundListe(CDateiName) override {}

  std::vector<std::string> gespielt;
};

// Each test runs on a new fixture object, so it starts with its own game and an empty sound
// record.
class GebaeudeZeichnerTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // A failure here ends SetUp, and the test body is then skipped, so no test works on a game
    // that did not start.
    ASSERT_TRUE(spiel.gestartet);
    spiel.manager->initialisiere();
    spiel.macheAnsicht();
    // The sound engine is registered by pointer to a member of this fixture. TearDown takes it out
    // again before ton is destroyed.
    CTonEngine::setSoundEngine(&ton);
  }
  void TearDown() override { CTonEngine::setSoundEngine(nullptr); }

  // A finished building of the type on the first free field from (x, y) on.
  IGebaeude * platziere(const std::string & typName, int x, int y)
  {
    CGebaeudeFabrik & fabrik = AGebaeudeFabrikKlient::getGebaeudeFabrik();
    const CGebaeudeTyp & typ = fabrik.getPrototyp(typName);
    for (int versuch = 0; versuch < 40; ++versuch)
    {
      // Steps of two columns keep column plus row even or odd as it was, so each try lands on
      // another field of the same row. From x = 30 the tries run from column 30 to 108.
      const CKoordinate feld(x + 2 * versuch, y);
      CMap::TVeraenderungsListe veraenderungen;
      if (IGebaeude * gebaeude = CGebaeudePlatzierung::platziere("Test", &typ, &feld, true, nullptr, veraenderungen))
        return gebaeude;
    }
    // After 40 refused fields the result is null, so callers assert on it before they use the
    // building.
    return nullptr;
  }

  CSpielZustandSpiel spiel;
  CGzProtokollTon ton;
};
} // namespace

TEST_F(GebaeudeZeichnerTest, AnzeigerSpielenIhreAnimationsDateien)
{
  CAnimationsFabrik & fabrik = spiel.manager->getNorveltManager().getAnimationsFabrik();
  // Taken before the drawer exists, so the checks count only what the drawer adds to the products
  // the running game already holds.
  const std::size_t vorher = fabrik.getProduktListe().size();
  {
    // The inner block ends the drawer's life before the last check, which needs its destructor to
    // have run.
    CGebaeudeZeichner zeichner;
    EXPECT_EQ(fabrik.getProduktListe().size(), vorher + 4) << "four indicator animations";
    ASSERT_NE(zeichner.getPreisNiveauAnzeiger(), nullptr);
    std::vector<int> schluessel;
    for (const auto & [niveau, anzeiger] : zeichner.getPreisNiveauAnzeiger()->getAnzeiger())
      schluessel.push_back(niveau);
    // Compared as a vector, so the order counts too, and an entry for level 1 would fail the test.
    EXPECT_EQ(schluessel, (std::vector<int>{0, 2}));
    for (const char * datei : {"grafik/gebaeude/anzeigerstillegen.txt", "grafik/gebaeude/anzeigerwerbung.txt",
                               "grafik/gebaeude/AnzeigerPreisNiveau_niedrig.txt",
                               "grafik/gebaeude/AnzeigerPreisNiveau_hoch.txt"})
      EXPECT_EQ(fabrik.getPrototyp(CDateiName(std::string(datei))).getAnzahlAnimationen(), 2) << datei;
  }
  EXPECT_EQ(fabrik.getProduktListe().size(), vorher) << "deleting the drawer hands them back";
}

TEST_F(GebaeudeZeichnerTest, KettenspielerAbDemErstenBildBisZumAbriss)
{
  IGebaeude * turm = platziere("Leuchtturm", 30, 40);
  ASSERT_NE(turm, nullptr);
  // The view is centred on the tower before anything is drawn, because a building outside the
  // section gets no players.
  spiel.zustand->setZentralesFeld(turm->getKoordinate());
  CGebaeudeZeichner zeichner;
  EXPECT_EQ(zeichner.getAnzahlGebaeudeMitAnimationen(), 0u) << "players come with the first drawing";
  zeichner.malen();
  EXPECT_EQ(zeichner.getAnzahlGebaeudeMitAnimationen(), 1u);

  // The chain's first frame carries the gull; the first 10 steps of a game stay silent.
  for (int i = 0; i < 30; ++i)
    zeichner.malen();
  // By now there were 31 drawings but no simulation step, so drawing alone does not end the silent
  // start.
  EXPECT_TRUE(ton.gespielt.empty());
  CSLSimulation::pausiere(false);
  // Eleven steps go one past the ten silent ones; the 30 drawings that follow then give the frame
  // sounds their chance.
  for (int i = 0; i < 11; ++i)
    spiel.simulation().schritt();
  for (int i = 0; i < 30; ++i)
    zeichner.malen();
  // An assertion rather than an expectation, because front() on an empty vector is undefined.
  ASSERT_FALSE(ton.gespielt.empty()) << "a building in the inner view plays its frame sounds";
  EXPECT_EQ(ton.gespielt.front(), "Moewe");

  // The building is given up here while the drawer lives on, so turm must not be used afterwards.
  // The count has to fall without another drawing.
  AGebaeudeFabrikKlient::getGebaeudeFabrik().recycleGebaeudeKompositum(*turm);
  EXPECT_EQ(zeichner.getAnzahlGebaeudeMitAnimationen(), 0u) << "a destroyed building's players go at once";
  // One more drawing shows that the drawer copes with the building being gone.
  zeichner.malen();
}

TEST_F(GebaeudeZeichnerTest, GebaeudeAusserhalbDesAusschnittsBleibenUngezeichnet)
{
  IGebaeude * turm = platziere("Leuchtturm", 30, 40);
  ASSERT_NE(turm, nullptr);
  // The shift is even in both directions, so the centre stays on a field position while the tower
  // falls far outside the section.
  spiel.zustand->setZentralesFeld(CKoordinate(turm->getKoordinate().getSpalte() + 120, turm->getKoordinate().getZeile() + 120));
  CGebaeudeZeichner zeichner;
  CSLSimulation::pausiere(false);
  // The same 11 steps and 30 drawings that make the tower sound when it is in view. Silence here
  // therefore comes from its position and not from the quiet start.
  for (int i = 0; i < 11; ++i)
    spiel.simulation().schritt();
  for (int i = 0; i < 30; ++i)
    zeichner.malen();
  EXPECT_EQ(zeichner.getAnzahlGebaeudeMitAnimationen(), 0u);
  EXPECT_TRUE(ton.gespielt.empty());
}
