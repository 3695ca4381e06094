/*
 * Paints test pictures in memory and writes them as PNG, JPEG or BMP. The painter fills a
 * row-by-row ARGB buffer without padding, and each writer takes that buffer with the same width
 * and height. The writers don't check its size, so it must hold width x height pixels.
 */
#pragma once

// Test-only helpers: picture files written on the spot (PNG, JPEG, BMP).

#include "platform/d3d/D3DTypen.h"

#include <SDL.h>
#include <png.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace testbilder
{
// A picture of width x height ARGB pixels from a function of the position.
template <typename F>
std::vector<D3DCOLOR> male(int breite, int hoehe, F farbe)
{
  // The cast comes before the multiplication, so the product is formed in size_t and not in int.
  std::vector<D3DCOLOR> p(static_cast<std::size_t>(breite) * hoehe);
  for (int y = 0; y < hoehe; ++y)
    for (int x = 0; x < breite; ++x)
      p[static_cast<std::size_t>(y) * breite + x] = farbe(x, y);
  return p;
}

inline bool schreibePng(const std::string & pfad, int breite, int hoehe, const std::vector<D3DCOLOR> & argb)
{
  png_image bild;
  std::memset(&bild, 0, sizeof(bild));
  bild.version = PNG_IMAGE_VERSION;
  bild.width = static_cast<png_uint_32>(breite);
  bild.height = static_cast<png_uint_32>(hoehe);
  // On a little-endian machine the ARGB value 0xFF102030 lies in memory as 30 20 10 FF, which is
  // the byte order BGRA.
  bild.format = PNG_FORMAT_BGRA;
  return png_image_write_to_file(&bild, pfad.c_str(), 0, argb.data(), 0, nullptr) != 0;
}

inline bool schreibeJpeg(const std::string & pfad, int breite, int hoehe, const std::vector<D3DCOLOR> & argb)
{
  FILE * datei = std::fopen(pfad.c_str(), "wb");
  if (!datei)
    return false;
  jpeg_compress_struct jpeg;
  jpeg_error_mgr fehler;
  // The error handler is set before jpeg_create_compress, which may already report errors through
  // it.
  jpeg.err = jpeg_std_error(&fehler);
  jpeg_create_compress(&jpeg);
  jpeg_stdio_dest(&jpeg, datei);
  jpeg.image_width = static_cast<JDIMENSION>(breite);
  jpeg.image_height = static_cast<JDIMENSION>(hoehe);
  jpeg.input_components = 4;
  jpeg.in_color_space = JCS_EXT_BGRA;
  // The defaults depend on in_color_space, so that is set first; the quality follows because the
  // defaults would overwrite it.
  jpeg_set_defaults(&jpeg);
  jpeg_set_quality(&jpeg, 100, TRUE);
  jpeg_start_compress(&jpeg, TRUE);
  while (jpeg.next_scanline < jpeg.image_height)
  {
    JSAMPROW zeile = const_cast<JSAMPROW>(reinterpret_cast<const JSAMPLE *>(
      argb.data() + static_cast<std::size_t>(jpeg.next_scanline) * breite));
    // Advances next_scanline, which ends the loop and picks the next row.
    jpeg_write_scanlines(&jpeg, &zeile, 1);
  }
  jpeg_finish_compress(&jpeg);
  jpeg_destroy_compress(&jpeg);
  std::fclose(datei);
  return true;
}

// A 24-bit BMP: alpha is dropped.
inline bool schreibeBmp(const std::string & pfad, int breite, int hoehe, const std::vector<D3DCOLOR> & argb)
{
  // Wraps the caller's pixels without copying them.
  SDL_Surface * quelle = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<D3DCOLOR *>(argb.data()), breite, hoehe, 32,
                                                            breite * 4, SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface * rgb = quelle ? SDL_ConvertSurfaceFormat(quelle, SDL_PIXELFORMAT_RGB24, 0) : nullptr;
  bool gut = rgb && SDL_SaveBMP(rgb, pfad.c_str()) == 0;
  // SDL_FreeSurface accepts null, so a failed step above needs no branch.
  SDL_FreeSurface(rgb);
  SDL_FreeSurface(quelle);
  return gut;
}
} // namespace testbilder
