#include "sound/CHinterGrundMusik.h"

#include "foundation/tests/CLogMitschnitt.h"
#include "sound/CTonEngine.h"
#include "sound/tests/StummeTonEngines.h"
#include "sound/tests/TonTestUmgebung.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <set>
#include <string>
#include <thread>

namespace
{
// A player whose clock the test sets.
class CUhrMusik : public CHinterGrundMusik
{
public:
  using CHinterGrundMusik::CHinterGrundMusik;
  std::uint32_t mJetzt = 5000;

protected:
  std::uint32_t getJetzt() override { return mJetzt; }
};

class CMusikLage : public CStummeMusikEngine
{
public:
  bool spieltMusik() override { return mSpieltMusik; }
  bool mSpieltMusik = false;
};

class CHinterGrundMusikTest : public CTonTestUmgebung
{
protected:
  CHinterGrundMusikTest()
  {
    for (const char * datei : {"m1.wav", "m2.wav", "m3.wav", "a1.wav", "a2.wav"})
      schreibeWav(std::string("global/musik/") + datei, 0.1);
  }
  ~CHinterGrundMusikTest() override { CTonEngine::setMusikEngine(nullptr); }

  void schreibeListen(const std::string & suffix, const std::string & musiken, const std::string & athmo)
  {
    mWurzel.schreibe("global/data/welt/musiken" + suffix + ".cfg", musiken);
    mWurzel.schreibe("global/data/welt/Athmo" + suffix + ".cfg", athmo);
  }
};
} // namespace

// After loading the current piece is the first ambience piece; the next choice takes music and
// the one after it ambience again. Words without a file are dropped.
TEST_F(CHinterGrundMusikTest, NachDemLadenZuerstAthmoDannImWechsel)
{
  schreibeListen("_main", "0 0\nm1.wav fehlt.wav\n", "a1.wav\na2.wav\n");
  CUhrMusik musik("_main");
  musik.LadeTrackListen("%WeltDaten%");
  EXPECT_EQ(musik.getAnzahlMusiken(), 1);
  EXPECT_EQ(musik.getAnzahlAthmos(), 2);
  EXPECT_FALSE(musik.spieltMusik());
  EXPECT_EQ(musik.getAthmoIndex(), 0);
  musik.setMusikZustand(true);
  EXPECT_EQ(musik.getAktuelleDatei(), "global/musik/a1.wav");

  musik.ZufaelligerTrack();
  EXPECT_TRUE(musik.spieltMusik());
  EXPECT_EQ(musik.getAthmoIndex(), -1);
  EXPECT_EQ(musik.getAktuelleDatei(), "global/musik/m1.wav");
  musik.TrackVor();
  musik.TrackZurueck();
  EXPECT_EQ(musik.getMusikIndex() % 1, 0);
  EXPECT_TRUE(musik.spieltMusik());

  musik.ZufaelligerTrack();
  EXPECT_FALSE(musik.spieltMusik());
  EXPECT_NE(musik.getAktuelleDatei().find("global/musik/a"), std::string::npos);
}

// The ambience player with music only: after a music piece it takes music again while the music
// player is on ambience, and a silent step while the music player plays music.
TEST_F(CHinterGrundMusikTest, SubFolgtDerLageDesMusikPlayers)
{
  schreibeListen("_sub", "0 0\nm2.wav\n", "");
  CMusikLage lage;
  CTonEngine::setMusikEngine(&lage);
  for (bool musikSpieltMusik : {false, true})
  {
    lage.mSpieltMusik = musikSpieltMusik;
    CUhrMusik athmo("_sub");
    athmo.LadeTrackListen("%WeltDaten%");
    athmo.ZufaelligerTrack();
    ASSERT_TRUE(athmo.spieltMusik());
    EXPECT_EQ(athmo.getAktuelleDatei(), "global/musik/m2.wav");
    athmo.ZufaelligerTrack();
    EXPECT_EQ(athmo.spieltMusik(), !musikSpieltMusik) << musikSpieltMusik;
    if (musikSpieltMusik)
    {
      EXPECT_EQ(athmo.getAthmoIndex(), 0);
    }
  }

  // The music player with one piece and no ambience: that piece, a silent step, that piece.
  schreibeListen("_main", "0 0\nm1.wav\n", "");
  CUhrMusik musik("_main");
  musik.LadeTrackListen("%WeltDaten%");
  for (int i = 0; i < 4; ++i)
  {
    musik.ZufaelligerTrack();
    EXPECT_EQ(musik.spieltMusik(), i % 2 == 0) << i;
  }
}

// Entry 0 of three is drawn about half the time, each other about a quarter. With music off the
// choice goes on but nothing starts.
TEST_F(CHinterGrundMusikTest, ZiehungMitMusikAus)
{
  schreibeListen("_main", "0 0\nm1.wav m2.wav m3.wav\n", "");
  CUhrMusik musik("_main");
  musik.setMusikZustand(false);
  musik.LadeTrackListen("%WeltDaten%");
  std::srand(7);
  int gezogen[3] = {0, 0, 0};
  int musikStuecke = 0;
  for (int i = 0; i < 6000; ++i)
  {
    musik.ZufaelligerTrack();
    if (!musik.spieltMusik())
      continue;
    ++musikStuecke;
    ++gezogen[musik.getMusikIndex() % musik.getAnzahlMusiken()];
  }
  EXPECT_EQ(musikStuecke, 3000);
  EXPECT_NEAR(gezogen[0] / 3000.0, 0.5, 0.04);
  EXPECT_NEAR(gezogen[1] / 3000.0, 0.25, 0.04);
  EXPECT_NEAR(gezogen[2] / 3000.0, 0.25, 0.04);
  EXPECT_TRUE(musik.getAktuelleDatei().empty());
}

// Pauses lie within their bounds; equal bounds give none; a maximum below the minimum, negative
// numbers and a list without numbers are refused with a log line and the bounds before stay.
TEST_F(CHinterGrundMusikTest, PausenUndIhreGrenzen)
{
  CUhrMusik musik("_main");
  musik.setMusikZustand(false);
  std::srand(3);
  auto ziehe = [&](const std::string & kopf, std::set<std::uint32_t> & pausen) {
    schreibeListen("_main", kopf + "\nm1.wav\n", "");
    musik.LadeTrackListen("%WeltDaten%");
    for (int i = 0; i < 400; ++i)
    {
      musik.ZufaelligerTrack();
      pausen.insert(musik.getPause());
    }
  };
  std::set<std::uint32_t> pausen;
  ziehe("1000 3000", pausen);
  EXPECT_GE(*pausen.begin(), 1000u);
  EXPECT_LE(*pausen.rbegin(), 3000u);
  EXPECT_GT(pausen.size(), 100u);

  for (const char * kopf : {"2000 2000", "0 0"})
  {
    pausen.clear();
    ziehe(kopf, pausen);
    EXPECT_EQ(pausen, std::set<std::uint32_t>{0}) << kopf;
  }

  // The widest bounds: the span plus one needs more than 32 bits.
  pausen.clear();
  ziehe("0 4294967295", pausen);
  EXPECT_GT(pausen.size(), 100u);

  for (const char * kopf : {"3000 1000", "-5 10", "0 4294967296"})
  {
    CLogMitschnitt log;
    pausen.clear();
    ziehe(kopf, pausen);
    EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 1u) << kopf;
    EXPECT_EQ(musik.getMinPause(), 0u) << kopf;
    EXPECT_EQ(musik.getMaxPause(), 4294967295u) << kopf;
    EXPECT_EQ(musik.getAnzahlMusiken(), 1) << kopf;
  }

  CLogMitschnitt log;
  schreibeListen("_main", "m1.wav m2.wav\n", "a1.wav\n");
  musik.LadeTrackListen("%WeltDaten%");
  EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 1u);
  EXPECT_EQ(musik.getAnzahlMusiken(), 0);
  EXPECT_EQ(musik.getAnzahlAthmos(), 1);

  // Missing lists: empty, bounds kept, no message.
  CUhrMusik leer("_x");
  leer.LadeTrackListen("%WeltDaten%");
  EXPECT_EQ(leer.getAnzahlMusiken() + leer.getAnzahlAthmos(), 0);
  leer.ZufaelligerTrack();
  EXPECT_TRUE(leer.IstTrackZuende());
}

// After the piece has played to its end, the drawn pause has to pass between the polls.
TEST_F(CHinterGrundMusikTest, TrackZuendeNachDerPause)
{
  schreibeListen("_main", "400 600\nm1.wav\n", "");
  CUhrMusik musik("_main");
  musik.LadeTrackListen("%WeltDaten%");
  musik.ZufaelligerTrack();
  ASSERT_TRUE(musik.spieltMusik());
  ASSERT_EQ(musik.getAktuelleDatei(), "global/musik/m1.wav");
  const std::uint32_t pause = musik.getPause();
  ASSERT_GE(pause, 400u);
  EXPECT_FALSE(musik.IstTrackZuende());
  // The piece is 0.1 s long.
  const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  bool gehoert = false;
  while (std::chrono::steady_clock::now() < ende && !gehoert)
  {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    musik.mJetzt += 1;
    gehoert = musik.IstTrackZuende() || musik.getPause() < pause;
  }
  ASSERT_TRUE(gehoert);
  const std::uint32_t rest = musik.getPause();
  musik.mJetzt += rest;
  EXPECT_FALSE(musik.IstTrackZuende());
  EXPECT_EQ(musik.getPause(), 0u);
  musik.mJetzt += 1;
  EXPECT_TRUE(musik.IstTrackZuende());
}

// Both players read and write the one flag "Musik", saved at once.
TEST_F(CHinterGrundMusikTest, EinFlagFuerBeide)
{
  CUhrMusik musik("_main");
  CUhrMusik athmo("_sub");
  EXPECT_TRUE(athmo.getMusikZustand());
  musik.setMusikZustand(false);
  EXPECT_FALSE(athmo.getMusikZustand());
  EXPECT_NE(mWurzel.lies("benutzer/config/konfiguration.ini").find("MUSIK aus"), std::string::npos);
  athmo.setMusikZustand(true);
  EXPECT_TRUE(musik.getMusikZustand());
}
