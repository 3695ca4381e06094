/*
 * Plays sound effects through SDL2_mixer behind the DirectMusic interfaces. The factory at the end
 * makes a loader or a performance; the loader decodes a file into a segment that owns the sample,
 * and the performance takes the sample back out of a segment to start or stop it. No list of
 * running sounds is kept: whether a segment sounds is read from the mixer by comparing sample
 * pointers on the effect channels. Segments and the performance hold the device open separately,
 * so InitAudio has to come before playing, and CloseDown does not free the segments.
 */
#include "platform/dmusic/DirectMusic.h"

#include "platform/dmusic/AudioGeraet.h"

#include <SDL_mixer.h>

namespace
{
// The channel group of the effect channels.
constexpr int mcDMusikEffektGruppe = 1;

class CDMusikSegment : public TDMusikComObjekt<IDirectMusicSegment8>
{
public:
  // Takes the sample over; keeps the device open while it lives.
  explicit CDMusikSegment(Mix_Chunk * probe) : mpProbe(probe) { CAudioGeraet::oeffne(); }

  HRESULT QueryInterface(REFIID iid, void ** objekt) override
  {
    return frageEineSchnittstelle<IDirectMusicSegment8>(iid, objekt, {IID_IDirectMusicSegment8});
  }
  HRESULT Download(IUnknown * audioPfad) override { return audioPfad ? S_OK : E_POINTER; }
  HRESULT Unload(IUnknown * audioPfad) override { return audioPfad ? S_OK : E_POINTER; }

  Mix_Chunk * getProbe() const { return mpProbe; }

private:
  // The sample goes first, so that the free still finds the mixer open; only then is this
  // segment's hold on the device given up.
  ~CDMusikSegment() override
  {
    // Freeing a sample halts the channels that play it.
    Mix_FreeChunk(mpProbe);
    CAudioGeraet::schliesse();
  }

  Mix_Chunk * mpProbe;
};

// Two plays of one segment share the sample pointer, so both stop. The mixer still names the last
// sample of a channel that has finished, hence the additional check for playing. Null halts the
// whole effect range, and lower channels stay untouched.
void haltePerformanceKanaele(Mix_Chunk * nurDiese)
{
  for (int kanal = CAudioGeraet::getErsterEffektKanal(); kanal < CAudioGeraet::getAnzahlKanaele(); ++kanal)
    if (nurDiese == nullptr || (Mix_Playing(kanal) && Mix_GetChunk(kanal) == nurDiese))
      Mix_HaltChannel(kanal);
}

class CDMusikAudioPfad : public TDMusikComObjekt<IDirectMusicAudioPath8>
{
public:
  HRESULT QueryInterface(REFIID iid, void ** objekt) override
  {
    return frageEineSchnittstelle<IDirectMusicAudioPath8>(iid, objekt, {});
  }
  HRESULT SetVolume(std::int32_t lautstaerke, DWORD) override
  {
    if (!CAudioGeraet::istOffen())
      return E_FAIL;
    // Converts the logarithmic level to the mixer's linear 0 to 128: -600 is -6 dB, about half the
    // amplitude, and gives about 64.
    const int mix = CAudioGeraet::mixLautstaerke(lautstaerke, DMUS_VOLUME_MIN);
    // The level sticks to the channels, not to a sample, so it also holds for segments started
    // later.
    for (int kanal = CAudioGeraet::getErsterEffektKanal(); kanal < CAudioGeraet::getAnzahlKanaele(); ++kanal)
      Mix_Volume(kanal, mix);
    return S_OK;
  }
};

class CDMusikPerformance : public TDMusikComObjekt<IDirectMusicPerformance8>
{
public:
  HRESULT QueryInterface(REFIID iid, void ** objekt) override
  {
    return frageEineSchnittstelle<IDirectMusicPerformance8>(iid, objekt, {IID_IDirectMusicPerformance8});
  }

  HRESULT InitAudio(IDirectMusic **, IDirectSound **, HWND, DWORD, DWORD kanaele, DWORD,
                    DMUS_AUDIOPARAMS *) override
  {
    // A second call is refused until CloseDown, so one performance never holds more than one
    // opening of the device.
    if (mGeoeffnet)
      return E_FAIL;
    mGeoeffnet = CAudioGeraet::oeffne(static_cast<int>(kanaele));
    return mGeoeffnet ? S_OK : E_FAIL;
  }

  HRESULT PlaySegmentEx(IUnknown * quelle, WCHAR *, IUnknown *, DWORD, std::int64_t, IDirectMusicSegmentState ** zustand,
                        IUnknown *, IUnknown *) override
  {
    // No state object is ever handed out; the caller's pointer is null on success as well as on
    // failure.
    if (zustand)
      *zustand = nullptr;
    if (!mGeoeffnet)
      return E_FAIL;
    Mix_Chunk * probe = probeVon(quelle);
    if (!probe)
      return E_POINTER;
    // -1 lets the mixer pick a free channel and 0 means no repeats. With no channel free the call
    // fails and cuts off nothing that plays.
    return Mix_PlayChannel(-1, probe, 0) >= 0 ? S_OK : E_FAIL;
  }

  HRESULT IsPlaying(IDirectMusicSegment8 * segment, IDirectMusicSegmentState *) override
  {
    if (!mGeoeffnet)
      return S_FALSE;
    Mix_Chunk * probe = probeVon(segment);
    // Without a sample to look for, any sounding effect channel counts as playing.
    for (int kanal = CAudioGeraet::getErsterEffektKanal(); kanal < CAudioGeraet::getAnzahlKanaele(); ++kanal)
      if (Mix_Playing(kanal) && (probe == nullptr || Mix_GetChunk(kanal) == probe))
        return S_OK;
    return S_FALSE;
  }

  HRESULT StopEx(IUnknown * objekt, std::int64_t, DWORD) override
  {
    if (!mGeoeffnet)
      return E_FAIL;
    // An object that yields no sample stops nothing, and the call still returns S_OK.
    if (objekt == nullptr)
      Mix_HaltGroup(mcDMusikEffektGruppe);
    else if (Mix_Chunk * probe = probeVon(objekt))
      haltePerformanceKanaele(probe);
    return S_OK;
  }

  HRESULT Stop(IDirectMusicSegment8 * segment, IDirectMusicSegmentState *, MUSIC_TIME, DWORD) override
  {
    return StopEx(segment, 0, 0);
  }

  HRESULT GetDefaultAudioPath(IDirectMusicAudioPath8 ** audioPfad) override
  {
    // Each successful call makes a new path object, which the caller has to release.
    if (!audioPfad)
      return E_POINTER;
    *audioPfad = mGeoeffnet ? new CDMusikAudioPfad : nullptr;
    return mGeoeffnet ? S_OK : E_FAIL;
  }

  HRESULT CloseDown() override
  {
    if (!mGeoeffnet)
      return S_FALSE;
    Mix_HaltGroup(mcDMusikEffektGruppe);
    mGeoeffnet = false;
    CAudioGeraet::schliesse();
    return S_OK;
  }

private:
  // Covers a release without CloseDown. After an explicit one the flag is already false, so the
  // device is not given back twice.
  ~CDMusikPerformance() override { CloseDown(); }

  // Every segment is one of ours.
  static Mix_Chunk * probeVon(IUnknown * objekt)
  {
    if (objekt == nullptr)
      return nullptr;
    void * segment = nullptr;
    if (objekt->QueryInterface(IID_IDirectMusicSegment8, &segment) != S_OK)
      return nullptr;
    // The void pointer was stored as the interface type, so it must go back through that type
    // before the step down to the class.
    CDMusikSegment * unseres = static_cast<CDMusikSegment *>(static_cast<IDirectMusicSegment8 *>(segment));
    Mix_Chunk * probe = unseres->getProbe();
    // Drops the reference the query added. The sample stays valid because the caller still holds
    // the segment.
    unseres->Release();
    return probe;
  }

  bool mGeoeffnet = false;
};

class CDMusikLader : public TDMusikComObjekt<IDirectMusicLoader8>
{
public:
  HRESULT QueryInterface(REFIID iid, void ** objekt) override
  {
    return frageEineSchnittstelle<IDirectMusicLoader8>(iid, objekt, {IID_IDirectMusicLoader8});
  }

  HRESULT LoadObjectFromFile(REFCLSID klasse, REFIID iid, WCHAR * dateiName, void ** objekt) override
  {
    if (!objekt)
      return E_POINTER;
    *objekt = nullptr;
    if (!(klasse == CLSID_DirectMusicSegment) || !(iid == IID_IDirectMusicSegment8))
      return E_NOINTERFACE;
    // Decoding comes first, so an unreadable file creates no segment. On success the segment owns
    // the sample and frees it.
    Mix_Chunk * probe = CAudioGeraet::ladeProbe(dateiName);
    if (!probe)
      return E_FAIL;
    *objekt = static_cast<IDirectMusicSegment8 *>(new CDMusikSegment(probe));
    return S_OK;
  }
};
} // namespace

HRESULT erzeugeDirectMusicObjekt(REFCLSID klasse, REFIID iid, void ** objekt)
{
  IUnknown * neu = nullptr;
  if (klasse == CLSID_DirectMusicPerformance)
    neu = static_cast<IDirectMusicPerformance8 *>(new CDMusikPerformance);
  else if (klasse == CLSID_DirectMusicLoader)
    neu = static_cast<IDirectMusicLoader8 *>(new CDMusikLader);
  else
    return REGDB_E_CLASSNOTREG;
  // The query adds the caller's reference and the release drops the creator's. If the id is
  // unknown, that release destroys the new object.
  const HRESULT ergebnis = neu->QueryInterface(iid, objekt);
  neu->Release();
  return ergebnis;
}
