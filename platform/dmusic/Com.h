#pragma once

// The small part of COM that the sound engines use: reference counting, interface queries by id,
// object creation by class id and the per-thread initialisation. Ids are our own numbers; only
// their identity matters.

#include "platform/windows/WindowsTypen.h"

#include <cstdint>

using ULONG = std::uint32_t;
using DWORD = std::uint32_t;
using LONGLONG = std::int64_t;
using REFERENCE_TIME = std::int64_t; // 100-nanosecond units
using MUSIC_TIME = std::int32_t;
using WCHAR = wchar_t;
using LPCWSTR = const wchar_t *;

constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001u);
constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);
constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003u);
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);
constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);
constexpr HRESULT REGDB_E_CLASSNOTREG = static_cast<HRESULT>(0x80040154u);

// Class and interface ids (GUID: platform/windows/WindowsTypen.h).
using CLSID = GUID;
using IID = GUID;
using REFCLSID = const CLSID &;
using REFIID = const IID &;

inline constexpr CLSID CLSID_DirectMusicPerformance{0x0D01};
inline constexpr CLSID CLSID_DirectMusicLoader{0x0D02};
inline constexpr CLSID CLSID_DirectMusicSegment{0x0D03};
inline constexpr CLSID CLSID_FilterGraph{0x0E01};

inline constexpr IID IID_IUnknown{0x0001};
inline constexpr IID IID_IDirectMusicPerformance8{0x1D01};
inline constexpr IID IID_IDirectMusicLoader8{0x1D02};
inline constexpr IID IID_IDirectMusicSegment8{0x1D03};
inline constexpr IID IID_IGraphBuilder{0x1E01};
inline constexpr IID IID_IMediaControl{0x1E02};
inline constexpr IID IID_IMediaSeeking{0x1E03};
inline constexpr IID IID_IBasicAudio{0x1E04};

// Context of the created object: in our process, the only kind there is.
constexpr DWORD CLSCTX_INPROC_SERVER = 0x1;
constexpr DWORD CLSCTX_INPROC_HANDLER = 0x2;
constexpr DWORD CLSCTX_INPROC = CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER;

class IUnknown
{
public:
  virtual HRESULT QueryInterface(REFIID iid, void ** objekt) = 0;
  virtual ULONG AddRef() = 0;
  virtual ULONG Release() = 0;

protected:
  // Objects go through Release.
  ~IUnknown() = default;
};

HRESULT CoInitialize(void * reserviert);
void CoUninitialize();
// Creates a DirectMusic performance or loader or a DirectShow filter graph. No aggregation.
HRESULT CoCreateInstance(REFCLSID klasse, IUnknown * aeusseres, DWORD kontext, REFIID iid, void ** objekt);
