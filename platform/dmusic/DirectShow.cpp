/*
 * Plays music files through SDL2_mixer behind the DirectShow graph interfaces. A graph decodes a
 * file into a source, the source hands out a pin, and rendering that pin ties the source to the
 * graph's one channel. Run, Stop and seeking then work on that source, with the position kept as a
 * stored value while stopped and computed from a clock while running. Graph and pin each hold a
 * reference on the source, since a section started midway borrows its memory. Each graph owns its
 * channel and one opening of the device until it is destroyed.
 */
#include "platform/dmusic/DirectShow.h"

#include "platform/dmusic/AudioGeraet.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <string>

namespace
{
constexpr LONGLONG mcDShowEinheitenProSekunde = 10'000'000;

class CDShowQuelle : public TDMusikComObjekt<IBaseFilter>
{
public:
  CDShowQuelle(Mix_Chunk * probe, int bytesProSekunde) : mpProbe(probe), mBytesProSekunde(bytesProSekunde)
  {
    CAudioGeraet::oeffne();
  }

  HRESULT QueryInterface(REFIID iid, void ** objekt) override
  {
    return frageEineSchnittstelle<IBaseFilter>(iid, objekt, {});
  }
  HRESULT FindPin(LPCWSTR name, IPin ** pin) override;

  Mix_Chunk * getProbe() const { return mpProbe; }
  LONGLONG getDauer() const { return zeitAusBytes(mpProbe->alen); }
  LONGLONG zeitAusBytes(std::uint32_t bytes) const
  {
    // Widened before multiplying, as the product soon exceeds 32 bits. At 176400 bytes per second,
    // 17640 bytes give 1,000,000 units, or 0.1 s. An unknown rate of 0 gives 0 instead of a
    // division by zero.
    return mBytesProSekunde > 0 ? static_cast<LONGLONG>(bytes) * mcDShowEinheitenProSekunde / mBytesProSekunde : 0;
  }
  // Whole sample frames, so a piece started in the middle stays aligned.
  std::uint32_t bytesAusZeit(LONGLONG zeit) const
  {
    const int rahmen = 4; // 16-bit stereo
    // At 176400 bytes per second, 1000 units give 17 bytes, which are cut to 16, or four frames.
    // Times past the end stop at the sample's length.
    const LONGLONG bytes = zeit * mBytesProSekunde / mcDShowEinheitenProSekunde;
    return static_cast<std::uint32_t>(std::clamp<LONGLONG>(bytes - bytes % rahmen, 0, mpProbe->alen));
  }

private:
  ~CDShowQuelle() override
  {
    Mix_FreeChunk(mpProbe);
    CAudioGeraet::schliesse();
  }

  Mix_Chunk * mpProbe;
  int mBytesProSekunde;
};

// Holds a reference on its source, so the pin stays usable after the caller has released the
// filter.
class CDShowPin : public TDMusikComObjekt<IPin>
{
public:
  explicit CDShowPin(CDShowQuelle * quelle) : mpQuelle(quelle) { mpQuelle->AddRef(); }

  HRESULT QueryInterface(REFIID iid, void ** objekt) override
  {
    return frageEineSchnittstelle<IPin>(iid, objekt, {});
  }
  CDShowQuelle * getQuelle() const { return mpQuelle; }

private:
  ~CDShowPin() override { mpQuelle->Release(); }

  CDShowQuelle * mpQuelle;
};

// Defined outside the class because it needs the complete pin class, whose constructor in turn
// calls the source.
HRESULT CDShowQuelle::FindPin(LPCWSTR name, IPin ** pin)
{
  if (!pin)
    return E_POINTER;
  *pin = nullptr;
  if (!name || std::wstring(name) != L"Output")
    return VFW_E_NOT_FOUND;
  *pin = new CDShowPin(this);
  return S_OK;
}

class CDShowGraph : public TDMusikComObjekt<IGraphBuilder, IMediaControl, IMediaSeeking, IBasicAudio>
{
public:
  CDShowGraph(int kanal) : mKanal(kanal) {}

  HRESULT QueryInterface(REFIID iid, void ** objekt) override
  {
    if (!objekt)
      return E_POINTER;
    *objekt = nullptr;
    // The object contains IUnknown once per interface, so one of them has to be chosen. Using the
    // same one each time lets callers compare identities by pointer.
    if (iid == IID_IUnknown || iid == IID_IGraphBuilder)
      *objekt = static_cast<IGraphBuilder *>(this);
    else if (iid == IID_IMediaControl)
      *objekt = static_cast<IMediaControl *>(this);
    else if (iid == IID_IMediaSeeking)
      *objekt = static_cast<IMediaSeeking *>(this);
    else if (iid == IID_IBasicAudio)
      *objekt = static_cast<IBasicAudio *>(this);
    else
      return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }

  HRESULT AddSourceFilter(LPCWSTR datei, LPCWSTR, IBaseFilter ** filter) override
  {
    if (!filter)
      return E_POINTER;
    *filter = nullptr;
    // The graph does not remember the new source. It belongs to the caller until Render takes a
    // reference of its own.
    Mix_Chunk * probe = CAudioGeraet::ladeProbe(datei);
    if (!probe)
      return VFW_E_NOT_FOUND;
    *filter = new CDShowQuelle(probe, CAudioGeraet::getBytesProSekunde());
    return S_OK;
  }

  HRESULT Render(IPin * pin) override
  {
    if (!pin)
      return E_POINTER;
    // The cast relies on the pin coming from FindPin of a source made here.
    CDShowQuelle * quelle = static_cast<CDShowPin *>(pin)->getQuelle();
    // Playback has to end before the old source can go, because the channel may be reading its
    // memory.
    halte();
    // Taken before the old reference is dropped, so rendering the same source again cannot destroy
    // it in between.
    quelle->AddRef();
    if (mpQuelle)
      mpQuelle->Release();
    mpQuelle = quelle;
    mPosition = 0;
    mLaeuft = false;
    return S_OK;
  }

  HRESULT Run() override
  {
    if (!mpQuelle)
      return S_FALSE;
    halte();
    Mix_Chunk * probe = mpQuelle->getProbe();
    const std::uint32_t ab = mpQuelle->bytesAusZeit(mPosition);
    if (ab > 0)
    {
      // The rest of the piece, as a sample that borrows the piece's memory.
      mpAbschnitt = Mix_QuickLoad_RAW(probe->abuf + ab, probe->alen - ab);
      probe = mpAbschnitt;
    }
    // Taken from the rounded byte offset, so the reported position matches the frame where the
    // sound really begins.
    mStartPosition = mpQuelle->zeitAusBytes(ab);
    mStart = std::chrono::steady_clock::now();
    mLaeuft = probe && probe->alen > 0 && Mix_PlayChannel(mKanal, probe, 0) >= 0;
    // A start at the very end leaves a section of length zero, which is not a failure: the channel
    // is silent, so the position reads as the full duration.
    if (!mLaeuft && probe && probe->alen == 0)
      mLaeuft = true; // an empty piece is at its end at once
    return mLaeuft ? S_OK : E_FAIL;
  }

  HRESULT Stop() override
  {
    // Has to be read before the halt: a silent channel would make a piece stopped midway look
    // finished.
    if (mLaeuft)
      mPosition = aktuellePosition();
    halte();
    mLaeuft = false;
    return S_OK;
  }

  HRESULT SetPositions(LONGLONG * aktuell, DWORD aktuellFlags, LONGLONG *, DWORD) override
  {
    // Without the absolute flag nothing moves. The stop position is not used in either case.
    if ((aktuellFlags & AM_SEEKING_AbsolutePositioning) == 0)
      return S_OK;
    if (!aktuell)
      return E_POINTER;
    if (!mpQuelle)
      return E_FAIL;
    mPosition = std::clamp<LONGLONG>(*aktuell, 0, mpQuelle->getDauer());
    // A running graph starts again at the new place, while a stopped one keeps it for the next
    // Run.
    if (mLaeuft)
      return Run();
    return S_OK;
  }

  HRESULT GetPositions(LONGLONG * aktuell, LONGLONG * stopp) override
  {
    if (!mpQuelle)
      return E_FAIL;
    if (aktuell)
      *aktuell = aktuellePosition();
    if (stopp)
      *stopp = mpQuelle->getDauer();
    return S_OK;
  }

  HRESULT put_Volume(std::int32_t lautstaerke) override
  {
    // The level belongs to the channel, so it can be set before a source is rendered and survives
    // a restart.
    Mix_Volume(mKanal, CAudioGeraet::mixLautstaerke(lautstaerke, -10000));
    return S_OK;
  }

private:
  ~CDShowGraph() override
  {
    // Halting comes before releasing the source, whose memory the section borrows. The channel is
    // returned while the device is still held.
    halte();
    if (mpQuelle)
      mpQuelle->Release();
    CAudioGeraet::gibMusikKanalFrei(mKanal);
    CAudioGeraet::schliesse();
  }

  void halte()
  {
    Mix_HaltChannel(mKanal);
    if (mpAbschnitt)
    {
      // Frees just the section's header; the audio data belongs to the source.
      Mix_FreeChunk(mpAbschnitt);
      mpAbschnitt = nullptr;
    }
  }

  // While running: from the wall clock, short of the end while the channel still sounds, the end
  // once it has fallen silent.
  LONGLONG aktuellePosition() const
  {
    if (!mLaeuft)
      return mPosition;
    const LONGLONG dauer = mpQuelle->getDauer();
    if (!Mix_Playing(mKanal))
      return dauer;
    // Microseconds times ten are 100-nanosecond units: 50 ms give 500,000.
    const auto vergangen =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - mStart).count() * 10;
    // The clock may run ahead of the sound, so a piece of 1,000,000 units shows at most 999,999
    // while it sounds. The inner maximum keeps the upper bound from going negative for an empty
    // piece.
    return std::clamp<LONGLONG>(mStartPosition + vergangen, 0, std::max<LONGLONG>(dauer - 1, 0));
  }

  int mKanal;
  CDShowQuelle * mpQuelle = nullptr;
  Mix_Chunk * mpAbschnitt = nullptr;
  bool mLaeuft = false;
  // Where the next Run begins. It is not updated during playback, so a piece that ran out by
  // itself starts again from the same place.
  LONGLONG mPosition = 0;
  LONGLONG mStartPosition = 0;
  std::chrono::steady_clock::time_point mStart;
};
} // namespace

HRESULT erzeugeFilterGraph(REFIID iid, void ** objekt)
{
  if (!objekt)
    return E_POINTER;
  *objekt = nullptr;
  // The device is opened before a channel is asked for, and each failure below gives back what was
  // taken.
  if (!CAudioGeraet::oeffne())
    return E_FAIL;
  const int kanal = CAudioGeraet::belegeMusikKanal();
  if (kanal < 0)
  {
    CAudioGeraet::schliesse();
    return E_OUTOFMEMORY;
  }
  // From here the graph owns the channel and the opening; its destructor returns both, even when
  // the query below fails.
  CDShowGraph * graph = new CDShowGraph(kanal);
  const HRESULT ergebnis = graph->QueryInterface(iid, objekt);
  graph->Release();
  return ergebnis;
}
