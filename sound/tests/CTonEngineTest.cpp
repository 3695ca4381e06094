/*
 * Checks that CTonEngine is a plain registry: four static slots, each holding a pointer to an
 * engine that somebody else owns. Stub engines with empty methods stand in for real players, so
 * only the identity of the pointers matters and no audio is touched. The tests go from empty slots
 * through registering and clearing to replacing one engine by another. Since the slots are shared
 * by the whole process, the fixture empties them around each test.
 */
#include "sound/CTonEngine.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Engines that only note their own deletion, to see that the registry never deletes.
class CTestSoundEngine : public ISoundEngine
{
public:
  // Without a pointer the deletion goes unnoted. With one, the bool has to outlive the engine,
  // because the destructor writes through it.
  explicit CTestSoundEngine(bool * geloescht = nullptr) : mpGeloescht(geloescht) {}
  ~CTestSoundEngine() override
  {
    if (mpGeloescht)
      *mpGeloescht = true;
  }
  void playSound(const std::string &) override {}
  bool anmeldenAnSoundEndeInfo(std::string, CEreignisVerbindung0 *) override { return false; }
  bool abmeldenVonSoundEndeInfo(std::string, CEreignisVerbindung0 *) override { return false; }
  void stopSound(std::string &) override {}
  void stopAllSounds() override {}
  void setSoundZustand(bool) override {}
  bool getSoundZustand() override { return false; }
  void setVolume(CIntProzentWert) override {}
  void AlleSoundZuruecksetzen() override {}
  void ladeNeueSoundListe(CDateiName) override {}
  void ergaenzeSoundListe(CDateiName) override {}

private:
  bool * mpGeloescht;
};

class CTestMusikEngine : public IMusikEngine
{
public:
  void TrackWaehlen() override {}
  void TrackVor() override {}
  void TrackZurueck() override {}
  void ZufaelligerTrack() override {}
  void setMusikZustand(bool) override {}
  bool getMusikZustand() override { return false; }
  void LadeTrackListen(std::string) override {}
  bool IstTrackZuende() override { return false; }
  bool spieltMusik() override { return true; }
  void setVolume(CIntProzentWert) override {}
};

class CTestEffektEngine : public IEffektEngine
{
public:
  void SpieleEffekt(std::string) override {}
};

class CTonEngineTest : public ::testing::Test
{
protected:
  // Emptied before the test against leftovers from an earlier one, and again afterwards because a
  // test may end with the address of one of its local engines still registered.
  CTonEngineTest() { leeren(); }
  ~CTonEngineTest() override { leeren(); }
  static void leeren()
  {
    CTonEngine::setSoundEngine(nullptr);
    CTonEngine::setMusikEngine(nullptr);
    CTonEngine::setAthmoEngine(nullptr);
    CTonEngine::setEffektEngine(nullptr);
  }
};
} // namespace

TEST_F(CTonEngineTest, OhneAnmeldungIstJederPlatzLeer)
{
  EXPECT_EQ(CTonEngine::Sound(), nullptr);
  EXPECT_EQ(CTonEngine::Musik(), nullptr);
  EXPECT_EQ(CTonEngine::Athmo(), nullptr);
  EXPECT_EQ(CTonEngine::Effekt(), nullptr);
  EXPECT_FALSE(CTonEngine::existiertSoundEngine());
  EXPECT_FALSE(CTonEngine::existiertMusikEngine());
  EXPECT_FALSE(CTonEngine::existiertAthmoEngine());
}

TEST_F(CTonEngineTest, AnmeldenUndWiederLeeren)
{
  CTestSoundEngine sound;
  CTestMusikEngine musik, athmo;
  CTestEffektEngine effekt;
  CTonEngine::setSoundEngine(&sound);
  CTonEngine::setMusikEngine(&musik);
  CTonEngine::setAthmoEngine(&athmo);
  CTonEngine::setEffektEngine(&effekt);
  EXPECT_EQ(CTonEngine::Sound(), &sound);
  // The slot can also be read directly as a public static member, which must agree with the
  // accessor.
  EXPECT_EQ(CTonEngine::mpSoundEngine, &sound);
  // Music and ambience are two players of one kind in two slots.
  EXPECT_EQ(CTonEngine::Musik(), &musik);
  EXPECT_EQ(CTonEngine::Athmo(), &athmo);
  EXPECT_EQ(CTonEngine::Effekt(), &effekt);
  EXPECT_TRUE(CTonEngine::existiertSoundEngine());
  EXPECT_TRUE(CTonEngine::existiertMusikEngine());
  EXPECT_TRUE(CTonEngine::existiertAthmoEngine());

  // Shutdown order: music, ambience, sound, effect, each slot cleared after its engine is gone.
  CTonEngine::setMusikEngine(nullptr);
  EXPECT_EQ(CTonEngine::Musik(), nullptr);
  EXPECT_FALSE(CTonEngine::existiertMusikEngine());
  // Clearing one slot must leave its neighbour alone: the ambience player stays registered after
  // the music player has gone.
  EXPECT_TRUE(CTonEngine::existiertAthmoEngine());
  CTonEngine::setAthmoEngine(nullptr);
  CTonEngine::setSoundEngine(nullptr);
  CTonEngine::setEffektEngine(nullptr);
  EXPECT_FALSE(CTonEngine::existiertAthmoEngine());
  EXPECT_FALSE(CTonEngine::existiertSoundEngine());
  EXPECT_EQ(CTonEngine::Effekt(), nullptr);
}

TEST_F(CTonEngineTest, ErsetzenLoeschtDieAlteEngineNicht)
{
  bool ersteGeloescht = false;
  // Created on the heap so that the test itself picks the moment of deletion, after the
  // replacement has been checked.
  CTestSoundEngine * erste = new CTestSoundEngine(&ersteGeloescht);
  CTestSoundEngine zweite;
  CTonEngine::setSoundEngine(erste);
  CTonEngine::setSoundEngine(&zweite);
  EXPECT_EQ(CTonEngine::Sound(), &zweite);
  // The flag turns true only in the destructor, so false here shows that registering the second
  // engine merely swapped the pointer.
  EXPECT_FALSE(ersteGeloescht);
  delete erste; // the one who created it deletes it
  EXPECT_TRUE(ersteGeloescht);
  // Deleting an engine that is no longer registered leaves its successor in the slot.
  EXPECT_EQ(CTonEngine::Sound(), &zweite);
}
