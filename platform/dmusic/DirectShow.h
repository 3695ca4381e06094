#pragma once

// The DirectShow calls of the music players, on SDL2_mixer. SDL2_mixer has a single music stream,
// and music and ambience sound together, so each filter graph plays on a mixer channel reserved for
// it: the rendered source file is decoded into memory and played there. Positions are measured in
// 100-nanosecond units; a piece that has played to its end reports its current position equal to
// its stop position.

#include "platform/dmusic/Com.h"

constexpr DWORD AM_SEEKING_NoPositioning = 0x0;
constexpr DWORD AM_SEEKING_AbsolutePositioning = 0x1;

constexpr HRESULT VFW_E_NOT_FOUND = static_cast<HRESULT>(0x80040216u);
constexpr HRESULT VFW_E_CANNOT_RENDER = static_cast<HRESULT>(0x80040218u);

class IPin : public IUnknown
{
};

class IBaseFilter : public IUnknown
{
public:
  // A source filter has one pin, "Output".
  virtual HRESULT FindPin(LPCWSTR name, IPin ** pin) = 0;
};

class IGraphBuilder : public IUnknown
{
public:
  // Opens the file as a new source filter of the graph; fails when the file cannot be read or decoded.
  virtual HRESULT AddSourceFilter(LPCWSTR datei, LPCWSTR filterName, IBaseFilter ** filter) = 0;
  // Connects the pin's source to the output: from now on the graph plays that source.
  virtual HRESULT Render(IPin * pin) = 0;
};

class IMediaControl : public IUnknown
{
public:
  virtual HRESULT Run() = 0;
  virtual HRESULT Stop() = 0;
};

class IMediaSeeking : public IUnknown
{
public:
  virtual HRESULT SetPositions(LONGLONG * aktuell, DWORD aktuellFlags, LONGLONG * stopp, DWORD stoppFlags) = 0;
  // Fails while the graph has no source.
  virtual HRESULT GetPositions(LONGLONG * aktuell, LONGLONG * stopp) = 0;
};

class IBasicAudio : public IUnknown
{
public:
  // Hundredths of a decibel: 0 full volume, -10000 silence.
  virtual HRESULT put_Volume(std::int32_t lautstaerke) = 0;
};
