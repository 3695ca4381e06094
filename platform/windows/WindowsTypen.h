#pragma once

// The few Windows types and constants that the game's code names, declared by us with only the
// members it uses. Windows' LONG and DWORD are 32 bits wide, so they are std::int32_t/std::uint32_t.

#include <cstdint>

// A window handle stays opaque, as on the platform; CProgrammFenster::ausHandle finds its window.
using HWND = void *;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

// Result codes: negative means failure.
using HRESULT = std::int32_t;

constexpr HRESULT S_OK = 0;

constexpr bool SUCCEEDED(HRESULT ergebnis) { return ergebnis >= 0; }
constexpr bool FAILED(HRESULT ergebnis) { return ergebnis < 0; }

// Class, interface and application ids. The sound stand-in numbers its ids in the first field
// only; network sessions carry whole ids, which other programs' sessions do not share.
struct GUID
{
  std::uint32_t Data1 = 0;
  std::uint16_t Data2 = 0;
  std::uint16_t Data3 = 0;
  std::uint8_t Data4[8] = {};

  constexpr bool operator==(const GUID &) const = default;
  constexpr bool istNull() const { return *this == GUID{}; }
};

// RECT: right and bottom lie one past the last column and row.
#include "platform/windows/Rechteck.h"

// Font description for font creation. A positive height is the cell height (ascent plus descent)
// in pixels, a negative one the character height without internal leading, 0 the default size.
constexpr std::int32_t LF_FACESIZE = 32;

constexpr std::int32_t FW_DONTCARE = 0;
constexpr std::int32_t FW_NORMAL = 400;
constexpr std::int32_t FW_BOLD = 700;

struct LOGFONTA
{
  std::int32_t lfHeight = 0;
  std::int32_t lfWidth = 0;
  std::int32_t lfEscapement = 0;
  std::int32_t lfOrientation = 0;
  std::int32_t lfWeight = 0;
  std::uint8_t lfItalic = 0;
  std::uint8_t lfUnderline = 0;
  std::uint8_t lfStrikeOut = 0;
  std::uint8_t lfCharSet = 0;
  std::uint8_t lfOutPrecision = 0;
  std::uint8_t lfClipPrecision = 0;
  std::uint8_t lfQuality = 0;
  std::uint8_t lfPitchAndFamily = 0;
  char lfFaceName[LF_FACESIZE] = {}; // Windows-1252, NUL-terminated when shorter than the field
};

// Layout flags of the text output (DrawText). Left, top and "no flag" are all 0.
constexpr std::uint32_t DT_TOP = 0x00000000;
constexpr std::uint32_t DT_LEFT = 0x00000000;
constexpr std::uint32_t DT_CENTER = 0x00000001;
constexpr std::uint32_t DT_RIGHT = 0x00000002;
constexpr std::uint32_t DT_VCENTER = 0x00000004;
constexpr std::uint32_t DT_BOTTOM = 0x00000008;
constexpr std::uint32_t DT_WORDBREAK = 0x00000010;
constexpr std::uint32_t DT_SINGLELINE = 0x00000020;
constexpr std::uint32_t DT_EXPANDTABS = 0x00000040;
constexpr std::uint32_t DT_NOCLIP = 0x00000100;
constexpr std::uint32_t DT_CALCRECT = 0x00000400;
constexpr std::uint32_t DT_NOPREFIX = 0x00000800;
constexpr std::uint32_t DT_EDITCONTROL = 0x00002000;
