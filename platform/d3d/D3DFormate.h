#pragma once

// Pixel formats and the size rules of the utility library, free of any drawing device.

#include "platform/d3d/D3DTypen.h"

#include <cstddef>
#include <cstdint>

std::uint32_t bytesProPixel(D3DFORMAT format);
bool formatHatAlpha(D3DFORMAT format);
// Whether a texture can hold this format (the formats below, with or without alpha).
bool istTexturFormat(D3DFORMAT format);

// The format the utility library gives a texture asked for in `gewuenscht`: the nearest one the
// device takes (R8G8B8 becomes X8R8G8B8; unknown becomes A8R8G8B8 when alpha is wanted).
D3DFORMAT texturFormatFuer(D3DFORMAT gewuenscht, bool alphaGewuenscht);

// One pixel between ARGB and a format's word. Packing cuts the low bits; unpacking repeats the high
// bits into the low ones so that full intensity stays 0xFF; formats without alpha unpack opaque.
std::uint32_t packePixel(D3DFORMAT format, D3DCOLOR farbe);
D3DCOLOR entpackePixel(D3DFORMAT format, std::uint32_t wert);

// A run of pixels between ARGB words and a format's bytes (bytesProPixel(format) each).
void argbNachFormat(D3DFORMAT format, const D3DCOLOR * quelle, std::size_t anzahl, std::uint8_t * ziel);
void formatNachArgb(D3DFORMAT format, const std::uint8_t * quelle, std::size_t anzahl, D3DCOLOR * ziel);

// The smallest power of two that holds n (1 for 0): the size rule of textures.
std::uint32_t naechsteZweierpotenz(std::uint32_t n);

// The edge the utility library gives a texture: the asked-for size, or for 0 and D3DX_DEFAULT the
// picture's own (256 when there is no picture), raised to a power of two and cut to the largest
// edge the device takes.
std::uint32_t texturKanteFuer(std::uint32_t gewuenscht, std::uint32_t bildKante, std::uint32_t groessteKante);
