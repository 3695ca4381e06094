// The spoken warnings with a recording sound engine and a clock the test sets: the conflict warnings of
// the local player, each sound name throttled on its own, every message passed on even when the sound
// is held back, and nothing for conflicts of other players.

#include "gui/framework/audio/CAudioMeldungsGenerator.h"
#include "simulation/commands/CSimulationsBefehlBauarbeiterBautHaus.h"
#include "simulation/map/CBaustelle.h"
#include "simulation/map/tests/BauFlaechenTestHilfen.h"
#include "sound/CTonEngine.h"
#include "sound/tests/StummeTonEngines.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace
{
std::uint32_t gMeldungsTestZeit = 0; // the tick count the generator reads
std::uint32_t meldungsTestUhr() { return gMeldungsTestZeit; }

class CMeldungsTestSoundEngine : public CStummeSoundEngine
{
public:
  void playSound(const std::string & name) override { gespielt.push_back(name); }
  std::vector<std::string> gespielt;
};

class CMeldungsMitschrift : public CAudioMeldungsGenerator::TMeldungsVerbindung
{
public:
  void aufrufen(const std::string & text) override { meldungen.push_back(text); }
  std::vector<std::string> meldungen;
};

// Fires the builder's announcement as its command does.
struct SAngreifendeTIMelder : CSimulationsBefehlBauarbeiterBautHaus
{
  static void melde()
  {
    std::istringstream leer;
    CBaustelle baustelle(leer);
    msEreignisAngreifendeTIIstInBau().feuern(baustelle);
  }
};

class AudioMeldungsGeneratorTest : public ABauFlaechenTest
{
protected:
  AudioMeldungsGeneratorTest()
  {
    mSimulation.mpMap = &mMap;
    gMeldungsTestZeit = 10000;
    CAudioMeldungsGenerator::setUhr(&meldungsTestUhr);
    CTonEngine::setSoundEngine(&mTon);
    CAudioMeldungsGenerator::anmeldenAnMeldungAufToolTipAusgeben(&mMitschrift);
    mLokal.mbLokal = true;
  }
  ~AudioMeldungsGeneratorTest() override
  {
    CKonflikt::loescheAlleKonflikte();
    CAudioMeldungsGenerator::abmeldenVonMeldungAufToolTipAusgeben(&mMitschrift);
    CTonEngine::setSoundEngine(nullptr);
    CAudioMeldungsGenerator::setUhr(nullptr);
  }

  // Two offices 26 fields apart in one of four corners of the map, the attacker's last: one conflict.
  // Offices of different corners are at least 50 apart, beyond the 40 that makes a conflict.
  IGebaeude & konflikt(CTestSpieler & verteidiger, CTestSpieler & angreifer, int ecke)
  {
    const int x = ecke % 2 == 0 ? 4 : 80;
    const int y = ecke < 2 ? 4 : 60;
    verteidiger.stelleInformationAuf(CKoordinate(x, y));
    IGebaeude & neu = angreifer.stelleInformationAuf(CKoordinate(x + 26, y));
    CKonflikt::erstelleEventuellKonflikt(neu);
    return neu;
  }

  CMap mMap{CIntvector2D(120, 120)};
  CTestSimulation mSimulation;
  CMeldungsTestSoundEngine mTon;
  CMeldungsMitschrift mMitschrift;
  CTestSpieler mLokal, mGegner, mDritter;
};
} // namespace

TEST_F(AudioMeldungsGeneratorTest, InnerhalbDerSperrzeitEinTonAberJedeMeldung)
{
  CAudioMeldungsGenerator generator;
  konflikt(mLokal, mGegner, 0);
  gMeldungsTestZeit += 100;
  konflikt(mLokal, mDritter, 1);
  const std::string entstanden = CAudioMeldungsGenerator::mcKonfliktEntstanden;
  EXPECT_EQ(mTon.gespielt, std::vector<std::string>{entstanden});
  EXPECT_EQ(mMitschrift.meldungen, (std::vector<std::string>{entstanden, entstanden}));

  // Exactly 500 ms after the play: still held back; 600 ms after it: plays again.
  gMeldungsTestZeit += 400;
  konflikt(mGegner, mLokal, 2);
  EXPECT_EQ(mTon.gespielt.size(), 1u);
  gMeldungsTestZeit += 100;
  konflikt(mDritter, mLokal, 3);
  EXPECT_EQ(mTon.gespielt, (std::vector<std::string>{entstanden, entstanden}));
  EXPECT_EQ(mMitschrift.meldungen.size(), 4u);
}

TEST_F(AudioMeldungsGeneratorTest, JederNameHatSeineEigeneSperrzeit)
{
  CAudioMeldungsGenerator generator;
  IGebaeude & angreifer = konflikt(mLokal, mGegner, 0);
  gMeldungsTestZeit += 50;
  CKonflikt::beendeEventuellKonflikt(angreifer);
  gMeldungsTestZeit += 50;
  SAngreifendeTIMelder::melde();
  EXPECT_EQ(mTon.gespielt,
            (std::vector<std::string>{CAudioMeldungsGenerator::mcKonfliktEntstanden,
                                      CAudioMeldungsGenerator::mcKonfliktAufgeloest,
                                      CAudioMeldungsGenerator::mcKonfliktBau}));
  // The building warning is spoken only; it sends no message.
  EXPECT_EQ(mMitschrift.meldungen, (std::vector<std::string>{CAudioMeldungsGenerator::mcKonfliktEntstanden,
                                                             CAudioMeldungsGenerator::mcKonfliktAufgeloest}));
}

TEST_F(AudioMeldungsGeneratorTest, FremdeKonflikteOhneTonUndOhneSoundEngineKeinAbsturz)
{
  {
    CAudioMeldungsGenerator generator;
    konflikt(mGegner, mDritter, 0);
    EXPECT_TRUE(mTon.gespielt.empty());
    EXPECT_TRUE(mMitschrift.meldungen.empty());

    // Without a registered sound engine the warning stays silent; the message still goes out.
    CTonEngine::setSoundEngine(nullptr);
    konflikt(mLokal, mGegner, 1);
    EXPECT_EQ(mMitschrift.meldungen.size(), 1u);
    CTonEngine::setSoundEngine(&mTon);
    SAngreifendeTIMelder::melde();
    EXPECT_EQ(mTon.gespielt, std::vector<std::string>{CAudioMeldungsGenerator::mcKonfliktBau});
  }
  // A generator that is gone hears nothing.
  SAngreifendeTIMelder::melde();
  konflikt(mLokal, mDritter, 2);
  EXPECT_EQ(mTon.gespielt.size(), 1u);
  EXPECT_EQ(mMitschrift.meldungen.size(), 1u);
}

TEST_F(AudioMeldungsGeneratorTest, LeereFehlermeldungFeuertTrotzdem)
{
  ASimulationsBefehl::setLetzterFehlerAlsString("");
  CAudioMeldungsGenerator::erstelleMeldung();
  ASimulationsBefehl::setLetzterFehlerAlsString("Nicht genug Geld");
  CAudioMeldungsGenerator::erstelleMeldung();
  EXPECT_EQ(mMitschrift.meldungen, (std::vector<std::string>{"", "Nicht genug Geld"}));
}
