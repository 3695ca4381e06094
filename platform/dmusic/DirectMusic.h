#pragma once

// The DirectMusic calls of the sound-effect engine, on SDL2_mixer: a segment is a sample in memory,
// the performance plays segments on the mixer's effect channels, each play on a channel of its own,
// so several segments and several instances of one segment sound together.

#include "platform/dmusic/Com.h"

class IDirectMusic;
class IDirectSound;
class IDirectMusicSegmentState;
struct DMUS_AUDIOPARAMS;

constexpr DWORD DMUS_APATH_DYNAMIC_STEREO = 7;
constexpr DWORD DMUS_AUDIOF_ALL = 0x3F;
constexpr DWORD DMUS_SEGF_SECONDARY = 0x80;

// Volume levels are hundredths of a decibel: 0 is full volume, -9600 silence.
constexpr std::int32_t DMUS_VOLUME_MIN = -9600;

class IDirectMusicSegment8 : public IUnknown
{
public:
  // Readies the segment for playing through the performance (or audio path) given.
  virtual HRESULT Download(IUnknown * audioPfad) = 0;
  virtual HRESULT Unload(IUnknown * audioPfad) = 0;
};

class IDirectMusicAudioPath8 : public IUnknown
{
public:
  // Sets the volume of everything played on the path; the duration is not used (changes apply at once).
  virtual HRESULT SetVolume(std::int32_t lautstaerke, DWORD dauer) = 0;
};

class IDirectMusicPerformance8 : public IUnknown
{
public:
  // Opens the audio device with the number of channels. Without a usable device SDL's dummy
  // driver plays silently, so the performance still works.
  virtual HRESULT InitAudio(IDirectMusic ** directMusic, IDirectSound ** directSound, HWND fenster,
                            DWORD standardPfadTyp, DWORD kanaele, DWORD flags, DMUS_AUDIOPARAMS * parameter) = 0;
  // Plays the segment once on a free channel (flags DMUS_SEGF_SECONDARY: mixed over what plays).
  virtual HRESULT PlaySegmentEx(IUnknown * quelle, WCHAR * segmentName, IUnknown * uebergang, DWORD flags,
                                std::int64_t startZeit, IDirectMusicSegmentState ** zustand, IUnknown * vorgaenger,
                                IUnknown * audioPfad) = 0;
  // S_OK while any instance of the segment sounds, S_FALSE otherwise.
  virtual HRESULT IsPlaying(IDirectMusicSegment8 * segment, IDirectMusicSegmentState * zustand) = 0;
  // Stops every instance of the segment; no segment stops everything.
  virtual HRESULT StopEx(IUnknown * objekt, std::int64_t zeit, DWORD flags) = 0;
  virtual HRESULT Stop(IDirectMusicSegment8 * segment, IDirectMusicSegmentState * zustand, MUSIC_TIME zeit,
                       DWORD flags) = 0;
  virtual HRESULT GetDefaultAudioPath(IDirectMusicAudioPath8 ** audioPfad) = 0;
  // Stops everything and lets go of the audio device.
  virtual HRESULT CloseDown() = 0;
};

class IDirectMusicLoader8 : public IUnknown
{
public:
  // Loads a segment (CLSID_DirectMusicSegment, IID_IDirectMusicSegment8) from a sound file in any
  // format SDL2_mixer reads. Needs an initialised performance.
  virtual HRESULT LoadObjectFromFile(REFCLSID klasse, REFIID iid, WCHAR * dateiName, void ** objekt) = 0;
};
