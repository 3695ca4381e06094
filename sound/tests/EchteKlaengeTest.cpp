#include "foundation/CDateiName.h"
#include "foundation/CGrundTakt.h"
#include "foundation/CHelfer.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/tests/DatenDateiSchaeden.h"
#include "foundation/tests/TestDatenWurzel.h"
#include "sound/CHinterGrundMusik.h"
#include "sound/CSoundEngine.h"
#include "sound/CTonEngine.h"
#include "sound/CTonEngineStart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace
{
// The game's own data (sounds and music as the generator made them), seen through a throw-away
// root so that the settings the engines save land there.
class EchteKlaengeTest : public ::testing::Test
{
protected:
  EchteKlaengeTest()
  {
    const std::filesystem::path daten = std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data";
    for (const char * ordner : {"global", "strand", "safari", "tiefsee"})
      std::filesystem::create_directory_symlink(daten / ordner, mWurzel.pfad() / ordner);
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    CPfadeVerzeichnis::zuruecksetzen();
    CDateiName::setWeltenPfad("");
    CHelfer::reset();
    CHelfer::ladeKonfiguration();
  }
  ~EchteKlaengeTest() override
  {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    CDateiName::setWeltenPfad("");
    CPfadeVerzeichnis::zuruecksetzen();
    CHelfer::reset();
  }

  // The sound names of a list: the first word of each entry after the brace.
  static std::vector<std::string> soundNamen(const std::string & datei)
  {
    std::ifstream ein(datei);
    std::vector<std::string> woerter;
    std::string wort;
    while (ein >> wort)
      woerter.push_back(wort);
    std::vector<std::string> namen;
    for (std::size_t i = 1; i + 3 < woerter.size(); i += 4)
      namen.push_back(woerter[i]);
    return namen;
  }

  bool tickeBis(CGrundTakt & takt, const std::function<bool()> & bedingung)
  {
    const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!bedingung())
    {
      if (std::chrono::steady_clock::now() > ende)
        return false;
      takt.schritt();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }

  CTestDatenWurzel mWurzel;
};
} // namespace

namespace
{
// Samples above a whisper in a raw 16-bit little-endian output file.
int lauteProben(const std::string & datei)
{
  std::ifstream ein(datei, std::ios::binary);
  const std::string roh((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
  int laut = 0;
  for (std::size_t i = 0; i + 1 < roh.size(); i += 2)
  {
    const auto probe = static_cast<std::int16_t>(static_cast<std::uint8_t>(roh[i]) |
                                                 (static_cast<std::uint8_t>(roh[i + 1]) << 8));
    laut += std::abs(probe) > 1000 ? 1 : 0;
  }
  return laut;
}
} // namespace

// SDL's disk driver writes what the mixer plays into a file: the registered engines of the start
// screen play the button sound, and the file holds its samples.
TEST_F(EchteKlaengeTest, KnopfKlangLandetImAusgabeStrom)
{
  const std::string ausgabe = (mWurzel.pfad() / "ausgabe.raw").string();
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", ausgabe.c_str(), 1);
  // Only the button: music stays off.
  CHelfer::schalteGlobalesFlagAus("Musik");
  CGrundTakt takt;
  {
    CTonEngineStart engines;
    ASSERT_TRUE(CTonEngine::existiertSoundEngine());
    ASSERT_TRUE(CTonEngine::existiertMusikEngine());
    ASSERT_TRUE(CTonEngine::existiertAthmoEngine());
    ASSERT_NE(CTonEngine::Effekt(), nullptr);
    CTonEngineStart::betreteStartScreen();
    auto * sound = static_cast<CSoundEngine *>(CTonEngine::Sound());
    ASSERT_NE(sound->getSound("KnopfDruecken"), nullptr);
    sound->playSound("KnopfDruecken");
    CTonEngine::Effekt()->SpieleEffekt("KnopfLoslassen");
    ASSERT_TRUE(tickeBis(takt, [&] { return sound->getAbgespielteSounds().empty(); }));
    // The mixer hands its last buffers to the driver in its own time.
    EXPECT_TRUE(tickeBis(takt, [&] { return lauteProben(ausgabe) > 200; }));
  }
  EXPECT_EQ(CTonEngine::Sound(), nullptr);
  EXPECT_EQ(CTonEngine::Musik(), nullptr);
  EXPECT_EQ(CTonEngine::Athmo(), nullptr);
  EXPECT_EQ(CTonEngine::Effekt(), nullptr);
  EXPECT_GT(lauteProben(ausgabe), 200);
  unsetenv("SDL_DISKAUDIOFILE");
}

// Every sound the lists name exists and plays, in the start screen and in each setting; every
// setting's players find their music and ambience and start a piece.
TEST_F(EchteKlaengeTest, JederGenannteKlangSpielt)
{
  CGrundTakt takt;
  CTonEngineStart engines;
  auto * sound = static_cast<CSoundEngine *>(CTonEngine::Sound());
  auto * musik = static_cast<CHinterGrundMusik *>(CTonEngine::Musik());
  auto * athmo = static_cast<CHinterGrundMusik *>(CTonEngine::Athmo());

  CTonEngineStart::betreteStartScreen();
  EXPECT_GT(musik->getAnzahlMusiken(), 0);
  musik->ZufaelligerTrack();
  EXPECT_EQ(musik->getAktuelleDatei(), "global/musik/titelmusik.wav");
  EXPECT_FALSE(musik->IstTrackZuende());
  for (const std::string & name : soundNamen("global/data/welt/soundliste_startscreen.cfg"))
  {
    sound->playSound(name);
    EXPECT_NE(sound->getSound(name)->getDatenZeiger(), nullptr) << name;
  }

  for (const std::string welt : {"strand", "safari", "tiefsee"})
  {
    CDateiName::setWeltenPfad(welt + "/");
    sound->ladeNeueSoundListe(CDateiName(std::string("%WeltDaten%soundliste_global.cfg")));
    sound->ergaenzeSoundListe(CDateiName(std::string("%WeltDaten%soundliste.cfg")));
    std::vector<std::string> namen = soundNamen("global/data/welt/soundliste_global.cfg");
    const std::vector<std::string> eigene = soundNamen(welt + "/data/welt/soundliste.cfg");
    ASSERT_FALSE(eigene.empty()) << welt;
    namen.insert(namen.end(), eigene.begin(), eigene.end());
    for (const std::string & name : namen)
    {
      sound->playSound(name);
      ASSERT_NE(sound->getSound(name), nullptr) << welt << " " << name;
      EXPECT_NE(sound->getSound(name)->getDatenZeiger(), nullptr) << welt << " " << name;
    }
    sound->AlleSoundZuruecksetzen();

    for (CHinterGrundMusik * spieler : {musik, athmo})
    {
      spieler->LadeTrackListen("%WeltDaten%");
      EXPECT_GT(spieler->getAnzahlMusiken(), 0) << welt;
      EXPECT_GT(spieler->getAnzahlAthmos(), 0) << welt;
      spieler->ZufaelligerTrack();
      EXPECT_EQ(spieler->getAktuelleDatei().rfind(welt + "/musik/", 0), 0u) << welt << " " << spieler->getAktuelleDatei();
      EXPECT_FALSE(spieler->IstTrackZuende()) << welt;
    }
  }
}

// A busy moment at the beach through SDL's disk driver: music, ambience and every effect of the
// lists at once. What reaches the device stays below full scale, and music and ambience sound
// different on the left and on the right.
TEST_F(EchteKlaengeTest, VolleMischungBleibtUnterVollausschlagUndIstStereo)
{
  const std::string ausgabe = (mWurzel.pfad() / "mischung.raw").string();
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", ausgabe.c_str(), 1);
  CGrundTakt takt;
  {
    CTonEngineStart engines;
    auto * sound = static_cast<CSoundEngine *>(CTonEngine::Sound());
    auto * musik = static_cast<CHinterGrundMusik *>(CTonEngine::Musik());
    auto * athmo = static_cast<CHinterGrundMusik *>(CTonEngine::Athmo());
    CDateiName::setWeltenPfad("strand/");
    sound->ladeNeueSoundListe(CDateiName(std::string("%WeltDaten%soundliste_global.cfg")));
    sound->ergaenzeSoundListe(CDateiName(std::string("%WeltDaten%soundliste.cfg")));
    for (CHinterGrundMusik * spieler : {musik, athmo})
    {
      spieler->LadeTrackListen("%WeltDaten%");
      spieler->ZufaelligerTrack();
    }
    std::vector<std::string> namen = soundNamen("global/data/welt/soundliste_global.cfg");
    for (const std::string & name : soundNamen("strand/data/welt/soundliste.cfg"))
      namen.push_back(name);
    const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(2500);
    int runde = 0;
    while (std::chrono::steady_clock::now() < ende)
    {
      if (runde++ % 100 == 0)
        for (const std::string & name : namen)
          sound->playSound(name);
      takt.schritt();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  unsetenv("SDL_DISKAUDIOFILE");

  // The device mixes in floating point, two channels interleaved.
  std::ifstream ein(ausgabe, std::ios::binary);
  std::vector<float> proben;
  float probe = 0.0f;
  while (ein.read(reinterpret_cast<char *>(&probe), sizeof probe))
    proben.push_back(probe);
  ASSERT_GT(proben.size(), 44100u); // at least half a second of stereo
  float spitze = 0.0f;
  double summe = 0.0, unterschied = 0.0;
  for (std::size_t i = 0; i + 1 < proben.size(); i += 2)
  {
    spitze = std::max({spitze, std::fabs(proben[i]), std::fabs(proben[i + 1])});
    summe += std::fabs(proben[i]) + std::fabs(proben[i + 1]);
    unterschied += std::fabs(proben[i] - proben[i + 1]);
  }
  EXPECT_GT(spitze, 0.2f) << "the mix is nearly silent";
  EXPECT_LT(spitze, 1.0f);
  EXPECT_GT(unterschied, 0.02 * summe) << "left and right are (nearly) the same";
}

// The shipped sound lists damaged line by line as an edit does it: every damage reads the same
// sounds or is named with file and line, and the sounds above it stay. A sound's name is a free key
// and the list a free list: a name misspelt or a line deleted is a sound the list lacks, which the
// engine names when it is played.
TEST_F(EchteKlaengeTest, SchaedenDerSoundlistenWerdenMitZeileGenannt)
{
  CSoundEngine engine;
  for (const std::string datei : {"global/data/welt/soundliste_global.cfg", "global/data/welt/soundliste_startscreen.cfg",
                                  "strand/data/welt/soundliste.cfg"})
  {
    CDateiName::setWeltenPfad(datei.rfind("strand/", 0) == 0 ? "strand/" : "");
    const std::string ausgeliefert = mitgelieferteDatei(datei);
    const std::vector<std::string> zeilen = teileInZeilen(ausgeliefert);
    const auto lies = [&](const std::string & text) {
      mWurzel.schreibe("schaden/soundliste.cfg", text);
      engine.ladeNeueSoundListe(CDateiName(std::string("schaden/soundliste.cfg")));
      return eintraegeJeZeile(zeilen, [&](const std::string & name) {
        CSound * sound = engine.getSound(name);
        return sound == nullptr ? std::string("-") : sound->getDateiName().getName() + (sound->istSoundImRam() ? " RAM" : "");
      });
    };
    const std::string ganz = lies(ausgeliefert);
    pruefeDatenDateiSchaeden(
      ausgeliefert, "soundliste.cfg", lies,
      [&](const std::string & gelesen, int vorher) { return gleicheEintraegeBis(ganz, gelesen, vorher); },
      {"Name verschrieben", "Zeile geloescht"});
  }
}

// The same for the music and ambience lists of the start screen and a setting: the pauses and the
// tracks. A track line deleted is one track fewer, which the list allows.
TEST_F(EchteKlaengeTest, SchaedenDerMusiklistenWerdenMitZeileGenannt)
{
  CHinterGrundMusik musik("_main");
  musik.setMusikZustand(false);
  for (const std::string datei : {"global/data/welt/musiken_main.cfg", "strand/data/welt/musiken_main.cfg",
                                  "strand/data/welt/Athmo_sub.cfg"})
  {
    CDateiName::setWeltenPfad(datei.rfind("strand/", 0) == 0 ? "strand/" : "");
    const bool athmo = datei.find("Athmo") != std::string::npos;
    const auto lies = [&](const std::string & text) {
      mWurzel.schreibe(athmo ? "schaden/Athmo_main.cfg" : "schaden/musiken_main.cfg", text);
      mWurzel.schreibe(athmo ? "schaden/musiken_main.cfg" : "schaden/Athmo_main.cfg", "");
      musik.LadeTrackListen("schaden/");
      std::ostringstream aus;
      aus << musik.getMinPause() << ' ' << musik.getMaxPause() << ' ' << musik.getAnzahlMusiken() << ' '
          << musik.getAnzahlAthmos();
      return aus.str();
    };
    pruefeDatenDateiSchaeden(mitgelieferteDatei(datei), athmo ? "Athmo_main.cfg" : "musiken_main.cfg", lies, {},
                             {"Zeile geloescht"});
  }
}
