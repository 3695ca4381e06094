/*
 * Converts between 32-bit ARGB colours and the pixel formats of the surfaces, and chooses format
 * and edge length for textures. packePixel and entpackePixel treat one pixel as an integer;
 * argbNachFormat and formatNachArgb apply them to runs of pixels, lowest byte first, with the
 * pixel size from bytesProPixel. The single-pixel functions return 0 for formats that hold no
 * colour.
 */
#include "platform/d3d/D3DFormate.h"

#include <algorithm>

namespace
{
// Widens a channel of `bits` bits to eight by repeating its high bits.
std::uint32_t aufAcht(std::uint32_t wert, int bits)
{
  // Five bits 0x15 become 0xA8, then 0xA8 | 0x05 = 0xAD. Repeating the bits, not padding with
  // zeros, makes a full 0x1F come out as 0xFF.
  std::uint32_t w = wert << (8 - bits);
  for (int schon = bits; schon < 8; schon += bits)
    w |= w >> schon;
  return w & 0xFF;
}
} // namespace

std::uint32_t bytesProPixel(D3DFORMAT format)
{
  switch (format)
  {
  case D3DFMT_R8G8B8:
    return 3;
  case D3DFMT_A8R8G8B8:
  case D3DFMT_X8R8G8B8:
    return 4;
  case D3DFMT_R5G6B5:
  case D3DFMT_A1R5G5B5:
  case D3DFMT_A4R4G4B4:
  case D3DFMT_D16:
  case D3DFMT_INDEX16:
    return 2;
  case D3DFMT_INDEX32:
    return 4;
  case D3DFMT_UNKNOWN:
    break;
  }
  // With size 0 the run converters write no bytes and read none.
  return 0;
}

bool formatHatAlpha(D3DFORMAT format)
{
  return format == D3DFMT_A8R8G8B8 || format == D3DFMT_A1R5G5B5 || format == D3DFMT_A4R4G4B4;
}

bool istTexturFormat(D3DFORMAT format)
{
  switch (format)
  {
  case D3DFMT_A8R8G8B8:
  case D3DFMT_X8R8G8B8:
  case D3DFMT_R5G6B5:
  case D3DFMT_A1R5G5B5:
  case D3DFMT_A4R4G4B4:
    return true;
  default:
    return false;
  }
}

D3DFORMAT texturFormatFuer(D3DFORMAT gewuenscht, bool alphaGewuenscht)
{
  if (istTexturFormat(gewuenscht))
    return gewuenscht;
  // Three-byte pixels are not accepted as a texture format; their colours fit X8R8G8B8, whatever
  // `alphaGewuenscht` says.
  if (gewuenscht == D3DFMT_R8G8B8)
    return D3DFMT_X8R8G8B8;
  return alphaGewuenscht ? D3DFMT_A8R8G8B8 : D3DFMT_X8R8G8B8;
}

std::uint32_t packePixel(D3DFORMAT format, D3DCOLOR farbe)
{
  std::uint32_t a = farbeAlpha(farbe), r = farbeRot(farbe), g = farbeGruen(farbe), b = farbeBlau(farbe);
  switch (format)
  {
  case D3DFMT_A8R8G8B8:
    return farbe;
  case D3DFMT_X8R8G8B8:
  case D3DFMT_R8G8B8:
    return farbe & 0x00FFFFFF;
  case D3DFMT_R5G6B5:
    // The low bits are cut off, not rounded: red 0xFF, green 0x80, blue 0x40 become 31, 32 and 8,
    // together 0xFC08.
    return ((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3);
  case D3DFMT_A1R5G5B5:
    // One bit of alpha: 128 and above counts as opaque.
    return ((a >> 7) << 15) | ((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3);
  case D3DFMT_A4R4G4B4:
    return ((a >> 4) << 12) | ((r >> 4) << 8) | ((g >> 4) << 4) | (b >> 4);
  default:
    return 0;
  }
}

D3DCOLOR entpackePixel(D3DFORMAT format, std::uint32_t wert)
{
  switch (format)
  {
  case D3DFMT_A8R8G8B8:
    return wert;
  case D3DFMT_X8R8G8B8:
  case D3DFMT_R8G8B8:
    // Formats without alpha read back as fully opaque.
    return 0xFF000000u | (wert & 0x00FFFFFF);
  case D3DFMT_R5G6B5:
    return D3DCOLOR_ARGB(0xFF, aufAcht((wert >> 11) & 0x1F, 5), aufAcht((wert >> 5) & 0x3F, 6),
                         aufAcht(wert & 0x1F, 5));
  case D3DFMT_A1R5G5B5:
    return D3DCOLOR_ARGB((wert & 0x8000) ? 0xFF : 0, aufAcht((wert >> 10) & 0x1F, 5),
                         aufAcht((wert >> 5) & 0x1F, 5), aufAcht(wert & 0x1F, 5));
  case D3DFMT_A4R4G4B4:
    return D3DCOLOR_ARGB(aufAcht((wert >> 12) & 0xF, 4), aufAcht((wert >> 8) & 0xF, 4),
                         aufAcht((wert >> 4) & 0xF, 4), aufAcht(wert & 0xF, 4));
  default:
    return 0;
  }
}

void argbNachFormat(D3DFORMAT format, const D3DCOLOR * quelle, std::size_t anzahl, std::uint8_t * ziel)
{
  std::uint32_t groesse = bytesProPixel(format);
  for (std::size_t i = 0; i < anzahl; ++i)
  {
    // The 16-bit value 0xFC08 is stored as the bytes 08 FC.
    std::uint32_t wert = packePixel(format, quelle[i]);
    for (std::uint32_t b = 0; b < groesse; ++b)
      ziel[i * groesse + b] = static_cast<std::uint8_t>(wert >> (8 * b));
  }
}

void formatNachArgb(D3DFORMAT format, const std::uint8_t * quelle, std::size_t anzahl, D3DCOLOR * ziel)
{
  std::uint32_t groesse = bytesProPixel(format);
  for (std::size_t i = 0; i < anzahl; ++i)
  {
    std::uint32_t wert = 0;
    for (std::uint32_t b = 0; b < groesse; ++b)
      wert |= static_cast<std::uint32_t>(quelle[i * groesse + b]) << (8 * b);
    ziel[i] = entpackePixel(format, wert);
  }
}

std::uint32_t naechsteZweierpotenz(std::uint32_t n)
{
  std::uint32_t t = 1;
  // 300 gives 512, while 0 and 1 give 1. The second condition stops at the highest bit; another
  // shift would make `t` 0 and the loop endless.
  while (t < n && t < 0x80000000u)
    t <<= 1;
  return t;
}

std::uint32_t texturKanteFuer(std::uint32_t gewuenscht, std::uint32_t bildKante, std::uint32_t groessteKante)
{
  std::uint32_t kante = gewuenscht;
  // No wish means the image's own edge, or 256 when that is 0 as well.
  if (kante == 0 || kante == D3DX_DEFAULT)
    kante = bildKante > 0 ? bildKante : 256;
  // The limit applies after rounding up, so the result is a power of two only if `groessteKante`
  // is one whenever it cuts in.
  return std::min(naechsteZweierpotenz(kante), groessteKante);
}
