/*
 * Turns picture files into ARGB pixels and writes such pixels as PNG. Loading runs through
 * dekodiere: the whole file is read into memory, its first bytes choose the decoder, and that
 * decoder fills the picture data and, unless just the header is wanted, the pixels. A decoder
 * hands back an error text, which dekodiere logs and turns into one error code. A loaded picture
 * can then have its colour key cleared and be fitted to a texture's size, in that order, since
 * fitting may mix neighbouring pixels.
 */
#include "platform/d3d/CBildDatei.h"

#include "foundation/CDatei.h"
#include "foundation/CLog.h"

#include <SDL.h>
#include <png.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

// jpeglib.h needs FILE and size_t declared before it.
#include <jerror.h>
#include <jpeglib.h>

namespace
{
// No picture file of the game comes near this; a larger one is not read into memory.
constexpr std::uintmax_t mcGroessteDatei = 256u * 1024u * 1024u;

enum class EArt
{
  Unbekannt,
  Png,
  Jpeg,
  Bmp
};

// Goes by the leading bytes, not by the file name. Each length is tested before the bytes are
// read, so an empty or very short file ends as Unbekannt.
EArt erkenneArt(const std::vector<unsigned char> & daten)
{
  static const unsigned char pngKennung[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  if (daten.size() >= 8 && std::memcmp(daten.data(), pngKennung, 8) == 0)
    return EArt::Png;
  if (daten.size() >= 3 && daten[0] == 0xFF && daten[1] == 0xD8 && daten[2] == 0xFF)
    return EArt::Jpeg;
  if (daten.size() >= 2 && daten[0] == 'B' && daten[1] == 'M')
    return EArt::Bmp;
  return EArt::Unbekannt;
}

// Opens at the end of the file so that tellg gives the length. An empty file succeeds with no
// bytes and is turned down later, when erkenneArt finds no format.
HRESULT lesDatei(const std::string & pfad, std::vector<unsigned char> & daten)
{
  // The path as every game file gets it: UTF-8, or the raw name an older version wrote.
  const std::string systemPfad = CDatei::betriebssystemPfad(pfad);
  // Only a regular file: opening a pipe would wait for a writer, a device would never end.
  std::error_code artFehler;
  if (!std::filesystem::is_regular_file(systemPfad, artFehler))
  {
    CLog::fehler("Bilddatei \"" + pfad + "\" fehlt oder ist keine gewoehnliche Datei");
    return D3DERR_NOTFOUND;
  }
  std::ifstream ein(systemPfad, std::ios::binary | std::ios::ate);
  if (!ein)
  {
    CLog::fehler("Bilddatei \"" + pfad + "\" laesst sich nicht oeffnen");
    return D3DERR_NOTFOUND;
  }
  std::streamoff laenge = ein.tellg();
  // tellg gives -1 on failure, so the sign is tested before the cast to an unsigned type.
  if (laenge < 0 || static_cast<std::uintmax_t>(laenge) > mcGroessteDatei)
  {
    CLog::fehler("Bilddatei \"" + pfad + "\" ist zu gross oder nicht lesbar");
    return D3DXERR_INVALIDDATA;
  }
  daten.resize(static_cast<std::size_t>(laenge));
  ein.seekg(0);
  if (laenge > 0 && !ein.read(reinterpret_cast<char *>(daten.data()), laenge))
  {
    CLog::fehler("Bilddatei \"" + pfad + "\" laesst sich nicht lesen");
    return D3DXERR_INVALIDDATA;
  }
  return D3D_OK;
}

// A header can claim any size. The decoders ask here before they size the pixel buffer, so width
// times height stays bounded by mcGroessteKante squared.
bool groesseZulaessig(std::uint32_t breite, std::uint32_t hoehe)
{
  return breite > 0 && hoehe > 0 && breite <= CBildDatei::mcGroessteKante &&
         hoehe <= CBildDatei::mcGroessteKante;
}

// ---- PNG: libpng's simplified interface delivers BGRA bytes, which are ARGB words in memory.

bool dekodierePng(const std::vector<unsigned char> & daten, bool nurKopf, D3DXIMAGE_INFO & info,
                  std::vector<D3DCOLOR> & pixel, std::string & fehler)
{
  png_image bild;
  // libpng expects the structure zeroed, with the version set, before the first call.
  std::memset(&bild, 0, sizeof(bild));
  bild.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&bild, daten.data(), daten.size()))
  {
    fehler = bild.message;
    png_image_free(&bild);
    return false;
  }
  info.Width = bild.width;
  info.Height = bild.height;
  // Must be read before bild.format is overwritten below: up to then it describes the file,
  // afterwards the wanted output.
  info.Format = (bild.format & PNG_FORMAT_FLAG_ALPHA) ? D3DFMT_A8R8G8B8 : D3DFMT_R8G8B8;
  info.ImageFileFormat = D3DXIFF_PNG;
  if (!groesseZulaessig(bild.width, bild.height))
  {
    fehler = "unzulaessige Groesse " + std::to_string(bild.width) + "x" + std::to_string(bild.height);
    png_image_free(&bild);
    return false;
  }
  if (nurKopf)
  {
    png_image_free(&bild);
    return true;
  }
  bild.format = PNG_FORMAT_BGRA;
  pixel.assign(static_cast<std::size_t>(bild.width) * bild.height, 0);
  // Row stride 0 means rows packed without gaps, which fits the pixel vector. The call also
  // releases libpng's own state, so the success path needs no png_image_free.
  if (!png_image_finish_read(&bild, nullptr, pixel.data(), 0, nullptr))
  {
    fehler = bild.message;
    png_image_free(&bild);
    pixel.clear();
    return false;
  }
  return true;
}

// ---- JPEG: libjpeg reports fatal errors through a jump; nothing with a destructor lives in the
// frames it jumps over.

struct SJpegFehler
{
  // Must stay the first member: the callbacks get a pointer to this part and cast it to the whole
  // structure.
  jpeg_error_mgr basis;
  std::jmp_buf sprung;
  char text[JMSG_LENGTH_MAX];
  bool abgeschnitten;
};

// libjpeg requires that its error_exit does not return. The text is formatted first, because the
// code after the jump reads it from the structure.
void jpegAbbruch(j_common_ptr info)
{
  SJpegFehler * f = reinterpret_cast<SJpegFehler *>(info->err);
  (*info->err->format_message)(info, f->text);
  std::longjmp(f->sprung, 1);
}

// Replaces libjpeg's own output, so warnings and trace messages are not printed; the one for a
// premature end is remembered for the check after decoding.
void jpegMeldung(j_common_ptr info, int stufe)
{
  // Warnings only: a cut-off file still decodes (grey below the cut); it counts as broken.
  if (stufe < 0 && info->err->msg_code == JWRN_JPEG_EOF)
    reinterpret_cast<SJpegFehler *>(info->err)->abgeschnitten = true;
}

bool dekodiereJpeg(const std::vector<unsigned char> & daten, bool nurKopf, D3DXIMAGE_INFO & info,
                   std::vector<D3DCOLOR> & pixel, std::string & fehler)
{
  jpeg_decompress_struct jpeg;
  SJpegFehler f;
  std::memset(&f, 0, sizeof(f));
  jpeg.err = jpeg_std_error(&f.basis);
  f.basis.error_exit = jpegAbbruch;
  f.basis.emit_message = jpegMeldung;
  // The jump target has to be set before the first libjpeg call that can fail. A fatal error comes
  // back here with a nonzero value, and rows already decoded are thrown away.
  if (setjmp(f.sprung))
  {
    jpeg_destroy_decompress(&jpeg);
    fehler = f.text;
    pixel.clear();
    return false;
  }
  jpeg_create_decompress(&jpeg);
  jpeg_mem_src(&jpeg, daten.data(), static_cast<unsigned long>(daten.size()));
  jpeg_read_header(&jpeg, TRUE);
  info.Width = jpeg.image_width;
  info.Height = jpeg.image_height;
  info.Format = D3DFMT_R8G8B8;
  info.ImageFileFormat = D3DXIFF_JPG;
  bool zulaessig = groesseZulaessig(jpeg.image_width, jpeg.image_height);
  if (nurKopf || !zulaessig)
  {
    jpeg_destroy_decompress(&jpeg);
    if (!zulaessig)
      std::snprintf(f.text, sizeof(f.text), "unzulaessige Groesse %ux%u", info.Width, info.Height);
    fehler = zulaessig ? "" : f.text;
    return zulaessig;
  }
  // Has to stand between reading the header, which sets the default, and starting the
  // decompression. This libjpeg-turbo format fills alpha with 0xFF, so JPEG pixels are opaque.
  jpeg.out_color_space = JCS_EXT_BGRA;
  jpeg_start_decompress(&jpeg);
  pixel.assign(static_cast<std::size_t>(jpeg.output_width) * jpeg.output_height, 0);
  while (jpeg.output_scanline < jpeg.output_height)
  {
    // libjpeg advances output_scanline itself, so the target row follows from it: at width 100,
    // row 2 starts at pixel 200.
    JSAMPROW zeile = reinterpret_cast<JSAMPROW>(pixel.data() +
                                                static_cast<std::size_t>(jpeg.output_scanline) * jpeg.output_width);
    jpeg_read_scanlines(&jpeg, &zeile, 1);
  }
  jpeg_finish_decompress(&jpeg);
  jpeg_destroy_decompress(&jpeg);
  if (f.abgeschnitten)
  {
    fehler = "die Datei endet vorzeitig";
    pixel.clear();
    return false;
  }
  return true;
}

// ---- BMP through SDL2's loader, converted to SDL's ARGB8888, which is the same word layout.

bool dekodiereBmp(const std::vector<unsigned char> & daten, bool nurKopf, D3DXIMAGE_INFO & info,
                  std::vector<D3DCOLOR> & pixel, std::string & fehler)
{
  SDL_RWops * strom = SDL_RWFromConstMem(daten.data(), static_cast<int>(daten.size()));
  // The 1 makes SDL close the stream, also when loading fails.
  SDL_Surface * geladen = strom ? SDL_LoadBMP_RW(strom, 1) : nullptr;
  if (!geladen)
  {
    fehler = SDL_GetError();
    return false;
  }
  info.Width = static_cast<std::uint32_t>(geladen->w);
  info.Height = static_cast<std::uint32_t>(geladen->h);
  // Judged by the loaded surface: an alpha mask gives A8R8G8B8, 32 bits without one X8R8G8B8, and
  // the rest, palette pictures included, R8G8B8.
  info.Format = geladen->format->Amask ? D3DFMT_A8R8G8B8
                : geladen->format->BitsPerPixel == 32 ? D3DFMT_X8R8G8B8
                                                      : D3DFMT_R8G8B8;
  info.ImageFileFormat = D3DXIFF_BMP;
  if (!groesseZulaessig(info.Width, info.Height))
  {
    fehler = "unzulaessige Groesse " + std::to_string(info.Width) + "x" + std::to_string(info.Height);
    SDL_FreeSurface(geladen);
    return false;
  }
  // SDL has already decoded the whole picture by now; for BMP the header-only request saves just
  // the conversion and the copy.
  if (nurKopf)
  {
    SDL_FreeSurface(geladen);
    return true;
  }
  SDL_Surface * argb = SDL_ConvertSurfaceFormat(geladen, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(geladen);
  if (!argb)
  {
    fehler = SDL_GetError();
    return false;
  }
  pixel.resize(static_cast<std::size_t>(info.Width) * info.Height);
  SDL_LockSurface(argb);
  // Copied row by row, because SDL's pitch may be larger than width times 4.
  for (std::uint32_t y = 0; y < info.Height; ++y)
    std::memcpy(pixel.data() + static_cast<std::size_t>(y) * info.Width,
                static_cast<const unsigned char *>(argb->pixels) + static_cast<std::size_t>(y) * argb->pitch,
                static_cast<std::size_t>(info.Width) * 4);
  SDL_UnlockSurface(argb);
  SDL_FreeSurface(argb);
  return true;
}

// An unreadable file keeps the code lesDatei chose and logged; an unknown format or a decoding
// failure becomes D3DXERR_INVALIDDATA.
HRESULT dekodiere(const std::string & pfad, bool nurKopf, D3DXIMAGE_INFO & info, std::vector<D3DCOLOR> & pixel)
{
  std::vector<unsigned char> daten;
  HRESULT ergebnis = lesDatei(pfad, daten);
  if (FAILED(ergebnis))
    return ergebnis;
  std::string fehler;
  bool gut = false;
  switch (erkenneArt(daten))
  {
  case EArt::Png:
    gut = dekodierePng(daten, nurKopf, info, pixel, fehler);
    break;
  case EArt::Jpeg:
    gut = dekodiereJpeg(daten, nurKopf, info, pixel, fehler);
    break;
  case EArt::Bmp:
    gut = dekodiereBmp(daten, nurKopf, info, pixel, fehler);
    break;
  case EArt::Unbekannt:
    fehler = "kein PNG-, JPEG- oder BMP-Bild";
    break;
  }
  if (!gut)
  {
    CLog::fehler("Bilddatei \"" + pfad + "\" ist beschaedigt: " + fehler);
    return D3DXERR_INVALIDDATA;
  }
  return D3D_OK;
}

D3DCOLOR mische(D3DCOLOR a, D3DCOLOR b, float anteil)
{
  D3DCOLOR ergebnis = 0;
  for (int verschiebung = 0; verschiebung < 32; verschiebung += 8)
  {
    float ka = static_cast<float>((a >> verschiebung) & 0xFF);
    float kb = static_cast<float>((b >> verschiebung) & 0xFF);
    auto k = static_cast<std::uint32_t>(std::lround(ka + (kb - ka) * anteil));
    ergebnis |= std::min<std::uint32_t>(k, 0xFF) << verschiebung;
  }
  return ergebnis;
}
} // namespace

// Replaces what the object held. After a failure the pixels are empty, though the picture data may
// already carry the header's values.
HRESULT CBildDatei::lade(const std::string & pfad, CBildDatei & bild)
{
  bild.mInfo = D3DXIMAGE_INFO();
  bild.mPixel.clear();
  return dekodiere(pfad, false, bild.mInfo, bild.mPixel);
}

HRESULT CBildDatei::leseInfo(const std::string & pfad, D3DXIMAGE_INFO & info)
{
  std::vector<D3DCOLOR> keine;
  info = D3DXIMAGE_INFO();
  return dekodiere(pfad, true, info, keine);
}

// Compares the whole word including alpha: 0xFFFF00FF matches opaque magenta, 0x00FF00FF does not.
// A key of 0 means no key; hits become transparent black.
void CBildDatei::wendeFarbschluesselAn(D3DCOLOR schluessel)
{
  if (schluessel == 0)
    return;
  for (D3DCOLOR & p : mPixel)
    if (p == schluessel)
      p = 0;
}

std::vector<D3DCOLOR> CBildDatei::alsTexturInhalt(std::uint32_t breite, std::uint32_t hoehe,
                                                  std::uint32_t filter) const
{
  std::vector<D3DCOLOR> ziel(static_cast<std::size_t>(breite) * hoehe, 0);
  // The low 16 bits name the filter kind, the higher ones hold flags that are ignored here.
  std::uint32_t art = filter & 0xFFFF;
  if (mPixel.empty())
    return ziel;
  // Copies without scaling, cropping what does not fit. A 100x50 picture in a 128x64 target leaves
  // 28 columns on the right and 14 rows at the bottom at 0.
  if (art == D3DX_FILTER_NONE || (breite == mInfo.Width && hoehe == mInfo.Height))
  {
    std::uint32_t b = std::min(breite, mInfo.Width), h = std::min(hoehe, mInfo.Height);
    for (std::uint32_t y = 0; y < h; ++y)
      std::copy_n(mPixel.begin() + static_cast<std::ptrdiff_t>(y) * mInfo.Width, b,
                  ziel.begin() + static_cast<std::ptrdiff_t>(y) * breite);
    return ziel;
  }
  auto quelle = [&](std::uint32_t x, std::uint32_t y) { return mPixel[static_cast<std::size_t>(y) * mInfo.Width + x]; };
  // Source pixels per target pixel: 4 columns brought to 2 give sx = 2, so the target centres lie
  // at 1 and 3.
  float sx = static_cast<float>(mInfo.Width) / static_cast<float>(breite);
  float sy = static_cast<float>(mInfo.Height) / static_cast<float>(hoehe);
  for (std::uint32_t y = 0; y < hoehe; ++y)
    for (std::uint32_t x = 0; x < breite; ++x)
    {
      // The centre of the target pixel in source coordinates.
      float qx = (static_cast<float>(x) + 0.5f) * sx, qy = (static_cast<float>(y) + 0.5f) * sy;
      D3DCOLOR & p = ziel[static_cast<std::size_t>(y) * breite + x];
      if (art == D3DX_FILTER_POINT)
      {
        // The limit keeps a coordinate rounded up to the full width or height inside the picture.
        p = quelle(std::min(static_cast<std::uint32_t>(qx), mInfo.Width - 1),
                   std::min(static_cast<std::uint32_t>(qy), mInfo.Height - 1));
        continue;
      }
      // The other filter kinds all blend four neighbours. Taking off 0.5 turns a centre into a
      // pixel index: with sx = 2, target 0 has qx = 1 and fx = 0.5, an even mix of columns 0 and
      // 1. The clamp repeats the edge pixels.
      float fx = std::clamp(qx - 0.5f, 0.0f, static_cast<float>(mInfo.Width - 1));
      float fy = std::clamp(qy - 0.5f, 0.0f, static_cast<float>(mInfo.Height - 1));
      auto x0 = static_cast<std::uint32_t>(fx), y0 = static_cast<std::uint32_t>(fy);
      std::uint32_t x1 = std::min(x0 + 1, mInfo.Width - 1), y1 = std::min(y0 + 1, mInfo.Height - 1);
      float ax = fx - static_cast<float>(x0), ay = fy - static_cast<float>(y0);
      p = mische(mische(quelle(x0, y0), quelle(x1, y0), ax), mische(quelle(x0, y1), quelle(x1, y1), ax), ay);
    }
  return ziel;
}

// Sets fehler on failure and leaves it untouched on success. Pixels beyond width times height are
// ignored.
bool CBildDatei::speicherePNG(const std::string & pfadUtf8, std::uint32_t breite, std::uint32_t hoehe,
                              const std::vector<D3DCOLOR> & pixel, std::error_code & fehler)
{
  if (breite == 0 || hoehe == 0 || pixel.size() < static_cast<std::size_t>(breite) * hoehe)
  {
    fehler = std::make_error_code(std::errc::invalid_argument);
    return false;
  }
  std::FILE * datei = std::fopen(pfadUtf8.c_str(), "wb");
  if (!datei)
  {
    fehler = std::error_code(errno, std::generic_category());
    return false;
  }
  png_image bild{};
  bild.version = PNG_IMAGE_VERSION;
  bild.width = breite;
  bild.height = hoehe;
  // An ARGB word in memory is the bytes B, G, R, A.
  bild.format = PNG_FORMAT_BGRA;
  // Cleared so that a value found after writing comes from this write and not from an earlier
  // call.
  errno = 0;
  const bool geschrieben = png_image_write_to_stdio(&bild, datei, 0, pixel.data(), 0, nullptr) != 0;
  const int schreibFehler = errno;
  // Closing flushes the buffer, so a full disk may show up just here; the write's errno was saved
  // above because fclose can change it.
  const bool geschlossen = std::fclose(datei) == 0;
  if (geschrieben && geschlossen)
    return true;
  // Takes the write's error first, then that of closing, then EIO, so the caller gets a nonzero
  // code. Set before the removal, which may change errno too.
  fehler = std::error_code(schreibFehler ? schreibFehler : (errno ? errno : EIO), std::generic_category());
  std::remove(pfadUtf8.c_str());
  return false;
}
