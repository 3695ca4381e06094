#pragma once

// A picture file decoded into ARGB pixels: PNG (libpng), JPEG (libjpeg) or BMP (SDL2), told apart
// by their first bytes, not by the name. A missing, unknown or broken file is a failure result
// with a log line naming the file.

#include "platform/d3d/D3DTypen.h"

#include <string>
#include <system_error>
#include <vector>

class CBildDatei
{
public:
  // Larger pictures are refused as broken rather than allocated.
  static constexpr std::uint32_t mcGroessteKante = 16384;

  // `pfad` is Windows-1252 text, like every file name of the system.
  static HRESULT lade(const std::string & pfad, CBildDatei & bild);
  // Size and format of the file's picture.
  static HRESULT leseInfo(const std::string & pfad, D3DXIMAGE_INFO & info);

  const D3DXIMAGE_INFO & getInfo() const { return mInfo; }
  std::uint32_t getBreite() const { return mInfo.Width; }
  std::uint32_t getHoehe() const { return mInfo.Height; }
  // Rows from the top, one ARGB word per pixel; pictures without alpha are opaque.
  const std::vector<D3DCOLOR> & getPixel() const { return mPixel; }

  // Writes ARGB rows from the top as a PNG file with alpha. `pfadUtf8` is a path of the operating
  // system as a user typed it. False with the system's reason when the file cannot be written.
  static bool speicherePNG(const std::string & pfadUtf8, std::uint32_t breite, std::uint32_t hoehe,
                           const std::vector<D3DCOLOR> & pixel, std::error_code & fehler);

  // Every pixel equal to the key (alpha included) becomes transparent black; 0 switches the key off.
  void wendeFarbschluesselAn(D3DCOLOR schluessel);

  // The content of a texture of the given size: with D3DX_FILTER_NONE the picture sits unscaled in
  // the top-left corner and the rest is transparent black (a larger picture is cut); with any other
  // filter it is stretched over the whole texture (point sampling for D3DX_FILTER_POINT, else linear).
  std::vector<D3DCOLOR> alsTexturInhalt(std::uint32_t breite, std::uint32_t hoehe,
                                        std::uint32_t filter) const;

private:
  D3DXIMAGE_INFO mInfo;
  std::vector<D3DCOLOR> mPixel;
};
