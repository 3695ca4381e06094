/*
 * Tests the effect and music interfaces end to end on SDL's dummy audio driver, with small sound
 * files written for each test. Objects are made through CoCreateInstance as a player would make
 * them, and results are checked through the interfaces and, where these show too little, by asking
 * SDL_mixer directly. The files differ in length on purpose: the short one ends by itself within a
 * test while the long one is still sounding. Real time passes, so the ends of sounds are polled
 * for with a limit.
 */
#include "platform/dmusic/DirectMusic.h"
#include "platform/dmusic/DirectShow.h"

#include "foundation/CLog.h"
#include "foundation/tests/TestDatenWurzel.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <thread>

namespace
{
// The constructor runs anew for each test, so each one starts with its own set of files.
class DMusikTest : public ::testing::Test
{
protected:
  DMusikTest()
  {
    // Has to be set before the first object opens the device. The dummy driver needs no sound
    // hardware but still consumes audio at about real speed, which the checks on playing and
    // ending rely on.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    schreibeWav("kurz.wav", 0.1);
    schreibeWav("lang.wav", 3.0);
    // Plain text instead of a sound header, for the case of a file that exists but cannot be
    // decoded.
    mWurzel.schreibe("kaputt.wav", "kein Klang");
  }

  // Writes a mono 16-bit PCM file by hand, so the test needs no sound files from outside. The
  // length in seconds fixes the number of samples: 0.1 s gives 2205.
  void schreibeWav(const std::string & name, double sekunden)
  {
    // The same rate stands again in the header values below, with 44100 as its bytes per second;
    // all three have to change together.
    const int rate = 22050;
    const auto anzahl = static_cast<std::uint32_t>(sekunden * rate);
    std::string d = "RIFF";
    // Appends the lowest byte first, as the format demands: 44100 in four bytes becomes 44 AC 00
    // 00 in hex.
    auto le = [&d](std::uint32_t wert, int bytes) {
      for (int i = 0; i < bytes; ++i)
        d.push_back(static_cast<char>((wert >> (8 * i)) & 0xFF));
    };
    // The size counts what follows the first eight bytes: 36 bytes of header plus the data. For
    // 2205 samples that is 36 + 4410 = 4446.
    le(36 + anzahl * 2, 4);
    d += "WAVEfmt ";
    // In order: size of the format block, PCM, one channel, samples per second, bytes per second,
    // bytes per frame, bits per sample.
    for (auto [wert, bytes] : {std::pair{16u, 4}, {1u, 2}, {1u, 2}, {22050u, 4}, {44100u, 4}, {2u, 2}, {16u, 2}})
      le(wert, bytes);
    d += "data";
    le(anzahl * 2, 4);
    // A sine of about 350 Hz, well inside the 16-bit range. The step through the unsigned 16-bit
    // type keeps the bit pattern of negative values without sign extension.
    for (std::uint32_t i = 0; i < anzahl; ++i)
      le(static_cast<std::uint16_t>(static_cast<std::int16_t>(9000.0 * std::sin(0.1 * i))), 2);
    mWurzel.schreibe(name, d);
  }

  // Widens byte by byte, which keeps ASCII paths intact.
  std::wstring pfad(const std::string & name) const
  {
    const std::string p = (mWurzel.pfad() / name).string();
    return std::wstring(p.begin(), p.end());
  }

  // T has to be the interface that the id names, since the void pointer is cast without a check. A
  // failed creation is recorded and returns null, so callers assert on the pointer before using
  // it.
  template <class T>
  static T * erzeuge(REFCLSID klasse, REFIID iid)
  {
    void * objekt = nullptr;
    EXPECT_EQ(CoCreateInstance(klasse, nullptr, CLSCTX_INPROC, iid, &objekt), S_OK);
    return static_cast<T *>(objekt);
  }

  CTestDatenWurzel mWurzel;
};

// Polls every 5 ms and gives up after five seconds, so a sound that never ends fails the test
// instead of hanging it. The condition is checked before the time, so one that already holds
// returns at once.
template <class FBedingung>
bool warteBis(FBedingung bedingung)
{
  const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!bedingung())
  {
    if (std::chrono::steady_clock::now() > ende)
      return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}
} // namespace

// Segments play on channels of their own, together; a stop names one segment or all; the audio
// path's level reaches the effect channels.
TEST_F(DMusikTest, PerformanceSpieltUndStopptSegmente)
{
  auto * performance = erzeuge<IDirectMusicPerformance8>(CLSID_DirectMusicPerformance, IID_IDirectMusicPerformance8);
  auto * lader = erzeuge<IDirectMusicLoader8>(CLSID_DirectMusicLoader, IID_IDirectMusicLoader8);
  ASSERT_TRUE(performance && lader);
  // Comes before the first load, because the loader needs an initialised performance.
  ASSERT_EQ(performance->InitAudio(nullptr, nullptr, nullptr, DMUS_APATH_DYNAMIC_STEREO, 64, DMUS_AUDIOF_ALL, nullptr), S_OK);

  void * objekt = nullptr;
  // A named string rather than a temporary, because the loader takes a pointer to writable
  // characters.
  std::wstring name = pfad("lang.wav");
  ASSERT_EQ(lader->LoadObjectFromFile(CLSID_DirectMusicSegment, IID_IDirectMusicSegment8, name.data(), &objekt), S_OK);
  auto * lang = static_cast<IDirectMusicSegment8 *>(objekt);
  name = pfad("kurz.wav");
  ASSERT_EQ(lader->LoadObjectFromFile(CLSID_DirectMusicSegment, IID_IDirectMusicSegment8, name.data(), &objekt), S_OK);
  auto * kurz = static_cast<IDirectMusicSegment8 *>(objekt);
  // The pointer still holds the short segment from the load above, so the null check proves that a
  // failed load clears it.
  for (const char * falsch : {"fehlt.wav", "kaputt.wav"})
  {
    name = pfad(falsch);
    EXPECT_TRUE(FAILED(lader->LoadObjectFromFile(CLSID_DirectMusicSegment, IID_IDirectMusicSegment8, name.data(), &objekt)));
    EXPECT_EQ(objekt, nullptr);
  }
  {
    // A broken file is reported once and not read again, however often the player asks for it.
    int meldungen = 0;
    CLog::setEmpfaenger([&](CLog::EStufe, const std::string & text) {
      if (text.find("abgeschnitten.wav") != std::string::npos)
        ++meldungen;
    });
    mWurzel.schreibe("abgeschnitten.wav", "RIFF\x24\x00\x00\x00WAVEfmt ");
    name = pfad("abgeschnitten.wav");
    for (int i = 0; i < 20; ++i)
      EXPECT_TRUE(FAILED(lader->LoadObjectFromFile(CLSID_DirectMusicSegment, IID_IDirectMusicSegment8, name.data(), &objekt)));
    // The receiver refers to the local counter, so it has to be removed before the counter goes
    // out of scope.
    CLog::setEmpfaenger({});
    EXPECT_EQ(meldungen, 1);
  }
  EXPECT_EQ(lang->Download(performance), S_OK);

  EXPECT_EQ(performance->IsPlaying(lang, nullptr), S_FALSE);
  // The long segment is started twice and the short one once, so three channels sound together.
  for (IDirectMusicSegment8 * segment : {lang, lang, kurz})
    EXPECT_EQ(performance->PlaySegmentEx(segment, nullptr, nullptr, DMUS_SEGF_SECONDARY, 0, nullptr, nullptr, nullptr), S_OK);
  EXPECT_EQ(performance->IsPlaying(lang, nullptr), S_OK);
  EXPECT_EQ(performance->IsPlaying(kurz, nullptr), S_OK);
  // The short segment ends by itself after about 0.1 s; the long one, at 3 s, has to be still
  // playing afterwards.
  EXPECT_TRUE(warteBis([&] { return performance->IsPlaying(kurz, nullptr) == S_FALSE; }));
  EXPECT_EQ(performance->IsPlaying(lang, nullptr), S_OK);

  EXPECT_EQ(performance->PlaySegmentEx(kurz, nullptr, nullptr, DMUS_SEGF_SECONDARY, 0, nullptr, nullptr, nullptr), S_OK);
  // Stops one segment by name while the others go on, in contrast to the null segment below, which
  // ends both plays of the long one.
  EXPECT_EQ(performance->StopEx(kurz, 0, 0), S_OK);
  EXPECT_EQ(performance->IsPlaying(kurz, nullptr), S_FALSE);
  EXPECT_EQ(performance->IsPlaying(lang, nullptr), S_OK);
  EXPECT_EQ(performance->Stop(nullptr, nullptr, 0, 0), S_OK);
  EXPECT_EQ(performance->IsPlaying(lang, nullptr), S_FALSE);

  IDirectMusicAudioPath8 * audioPfad = nullptr;
  ASSERT_EQ(performance->GetDefaultAudioPath(&audioPfad), S_OK);
  const int effektKanal = 4; // after the channels kept for the filter graphs
  // Hundredths of a decibel against the mixer's 0 to 128: -600 is a factor of about 0.501, so 128
  // becomes about 64. The tolerance of 1 allows for rounding.
  for (auto [pegel, mix] : {std::pair{0, 128}, {-600, 64}, {-9600, 0}})
  {
    EXPECT_EQ(audioPfad->SetVolume(pegel, 0), S_OK);
    // A volume of -1 asks for the channel's level without changing it.
    EXPECT_NEAR(Mix_Volume(effektKanal, -1), mix, 1) << pegel;
  }
  audioPfad->Release();

  EXPECT_EQ(kurz->Unload(performance), S_OK);
  kurz->Release();
  lang->Release();
  EXPECT_EQ(performance->CloseDown(), S_OK);
  lader->Release();
  performance->Release();
}

// A filter graph plays the rendered source from its start; at its end the current position equals
// the stop position, after a stop before the end it does not; two graphs sound together.
TEST_F(DMusikTest, FilterGraphPositionenUndZweiGraphen)
{
  auto * graph = erzeuge<IGraphBuilder>(CLSID_FilterGraph, IID_IGraphBuilder);
  auto * zweiter = erzeuge<IGraphBuilder>(CLSID_FilterGraph, IID_IGraphBuilder);
  ASSERT_TRUE(graph && zweiter);
  void * objekt = nullptr;
  ASSERT_EQ(graph->QueryInterface(IID_IMediaControl, &objekt), S_OK);
  auto * steuerung = static_cast<IMediaControl *>(objekt);
  ASSERT_EQ(graph->QueryInterface(IID_IMediaSeeking, &objekt), S_OK);
  auto * suche = static_cast<IMediaSeeking *>(objekt);
  ASSERT_EQ(graph->QueryInterface(IID_IBasicAudio, &objekt), S_OK);
  auto * audio = static_cast<IBasicAudio *>(objekt);
  // The graph has to refuse an interface it does not implement.
  EXPECT_EQ(graph->QueryInterface(IID_IDirectMusicSegment8, &objekt), E_NOINTERFACE);

  LONGLONG aktuell = 0, stopp = 0;
  // Nothing is rendered yet, so there is no position to report.
  EXPECT_TRUE(FAILED(suche->GetPositions(&aktuell, &stopp)));
  IBaseFilter * quelle = nullptr;
  EXPECT_TRUE(FAILED(graph->AddSourceFilter(pfad("fehlt.wav").c_str(), nullptr, &quelle)));
  ASSERT_EQ(graph->AddSourceFilter(pfad("kurz.wav").c_str(), nullptr, &quelle), S_OK);
  IPin * pin = nullptr;
  EXPECT_EQ(quelle->FindPin(L"Input", &pin), VFW_E_NOT_FOUND);
  ASSERT_EQ(quelle->FindPin(L"Output", &pin), S_OK);
  ASSERT_EQ(graph->Render(pin), S_OK);
  // Pin and source are released right after rendering, so the playback below works only if the
  // graph holds a reference of its own.
  pin->Release();
  quelle->Release();
  LONGLONG null = 0;
  EXPECT_EQ(suche->SetPositions(&null, AM_SEEKING_AbsolutePositioning, nullptr, AM_SEEKING_NoPositioning), S_OK);
  EXPECT_EQ(steuerung->Run(), S_OK);
  ASSERT_EQ(suche->GetPositions(&aktuell, &stopp), S_OK);
  // 2205 samples at 22050 per second.
  EXPECT_EQ(stopp, 1'000'000); // 0.1 s in 100-ns units
  EXPECT_LT(aktuell, stopp);
  // Equality is what a player would test for. It holds only once the channel is silent, since a
  // sounding piece stays at least one unit short of the end.
  EXPECT_TRUE(warteBis([&] { return suche->GetPositions(&aktuell, &stopp) == S_OK && aktuell == stopp; }));

  // The ambience graph sounds meanwhile on its own channel.
  ASSERT_EQ(zweiter->AddSourceFilter(pfad("lang.wav").c_str(), nullptr, &quelle), S_OK);
  ASSERT_EQ(quelle->FindPin(L"Output", &pin), S_OK);
  ASSERT_EQ(zweiter->Render(pin), S_OK);
  pin->Release();
  quelle->Release();
  ASSERT_EQ(zweiter->QueryInterface(IID_IMediaControl, &objekt), S_OK);
  auto * zweiteSteuerung = static_cast<IMediaControl *>(objekt);
  EXPECT_EQ(zweiteSteuerung->Run(), S_OK);
  // The first piece ran out without a Stop, so its stored position is still 0 and Run plays it
  // from the start.
  EXPECT_EQ(steuerung->Run(), S_OK);
  ASSERT_EQ(suche->GetPositions(&aktuell, &stopp), S_OK);
  EXPECT_LT(aktuell, stopp);
  // Counts the sounding channels over the whole mixer: one for each graph.
  EXPECT_EQ(Mix_Playing(-1), 2);

  ASSERT_EQ(steuerung->Stop(), S_OK);
  // Longer than the whole piece, so a position that still followed the clock after Stop would have
  // reached the end by now.
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  ASSERT_EQ(suche->GetPositions(&aktuell, &stopp), S_OK);
  EXPECT_LT(aktuell, stopp);
  EXPECT_EQ(audio->put_Volume(-10000), S_OK);

  // Each query added a reference to the same object, so the first graph goes only with the last of
  // its four releases.
  zweiteSteuerung->Release();
  audio->Release();
  suche->Release();
  steuerung->Release();
  zweiter->Release();
  graph->Release();
  // Returns how often the device is open, so 0 shows that every opening was given back.
  EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0); // the device closed with its last user
}
