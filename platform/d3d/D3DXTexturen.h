#pragma once

// Textures of the utility library: empty ones and ones loaded from picture files (PNG, JPEG, BMP).
// Sizes follow the device's rule that texture edges are powers of two (texturKanteFuer); a picture
// smaller than its texture sits in the top-left corner when loaded with D3DX_FILTER_NONE.

#include "platform/d3d/D3DTypen.h"

class IDirect3DDevice8;
class IDirect3DTexture8;

// R8G8B8 and formats the device lacks become the nearest it has (texturFormatFuer).
HRESULT D3DXCreateTexture(IDirect3DDevice8 * geraet, std::uint32_t breite, std::uint32_t hoehe, std::uint32_t stufen,
                          std::uint32_t verwendung, D3DFORMAT format, D3DPOOL pool, IDirect3DTexture8 ** textur);

// `datei` is a Windows-1252 file name. Pixels equal to `farbschluessel` (ARGB, alpha included;
// 0 for none) become transparent black. `info` receives the file's own picture size and format;
// the palette is not used. A missing or broken file fails with a log line and no texture.
HRESULT D3DXCreateTextureFromFileExA(IDirect3DDevice8 * geraet, const char * datei, std::uint32_t breite,
                                     std::uint32_t hoehe, std::uint32_t stufen, std::uint32_t verwendung,
                                     D3DFORMAT format, D3DPOOL pool, std::uint32_t filter, std::uint32_t mipFilter,
                                     D3DCOLOR farbschluessel, D3DXIMAGE_INFO * info, void * palette,
                                     IDirect3DTexture8 ** textur);

// Size and format of a picture file without making a texture.
HRESULT D3DXGetImageInfoFromFileA(const char * datei, D3DXIMAGE_INFO * info);
