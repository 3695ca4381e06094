/*
 * Opens a font file with FreeType, fixes its pixel size once and then answers from that one face:
 * advance widths for the layout, coverage bitmaps for drawing. oeffne sets up library, face and
 * size before it makes the object, so a failure on the way returns null with a message in
 * `fehler`. vorschub and rastere both load into the face's single glyph slot, so each takes what
 * it needs before the next load. Widths are cached per character, bitmaps are not.
 */
#include "platform/d3d/CSchriftSatz.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>

struct CSchriftSatz::SFreeType
{
  FT_Library bibliothek = nullptr;
  FT_Face gesicht = nullptr;
  // The face goes before its library, because FT_Done_FreeType also discards the faces the library
  // still holds. The null checks let oeffne give up after either step.
  ~SFreeType()
  {
    if (gesicht)
      FT_Done_Face(gesicht);
    if (bibliothek)
      FT_Done_FreeType(bibliothek);
  }
};

namespace
{
constexpr int mcStandardZellHoehe = 16;

bool istSteuerzeichen(char32_t c) { return c < 0x20 || c == 0x7F; }
} // namespace

CSchriftSatz::CSchriftSatz(std::unique_ptr<SFreeType> ft) : mFt(std::move(ft)) {}

CSchriftSatz::~CSchriftSatz() = default;

std::unique_ptr<CSchriftSatz> CSchriftSatz::oeffne(const SSchriftDatei & datei, std::int32_t hoehe,
                                                   std::string & fehler)
{
  auto ft = std::make_unique<SFreeType>();
  if (FT_Init_FreeType(&ft->bibliothek) != 0)
  {
    fehler = "FreeType laesst sich nicht starten";
    return nullptr;
  }
  if (FT_New_Face(ft->bibliothek, datei.pfad.c_str(), datei.index, &ft->gesicht) != 0)
  {
    fehler = "Schriftdatei \"" + datei.pfad + "\" laesst sich nicht lesen";
    return nullptr;
  }
  FT_Face f = ft->gesicht;
  if (!FT_IS_SCALABLE(f) || f->units_per_EM == 0)
  {
    fehler = "Schriftdatei \"" + datei.pfad + "\" ist nicht skalierbar";
    return nullptr;
  }
  // Windows sizes a font by its win ascent and descent; faces without them use the general ones.
  double einheiten = f->units_per_EM;
  double oben = f->ascender, unten = -static_cast<double>(f->descender);
  double mittlereBreite = 0;
  if (auto * os2 = static_cast<TT_OS2 *>(FT_Get_Sfnt_Table(f, FT_SFNT_OS2)))
  {
    if (os2->usWinAscent + os2->usWinDescent > 0)
    {
      oben = os2->usWinAscent;
      unten = os2->usWinDescent;
    }
    mittlereBreite = os2->xAvgCharWidth;
  }
  if (oben + unten <= 0)
  {
    oben = einheiten * 0.9;
    unten = einheiten * 0.2;
  }
  double zelle = 0, em = 0;
  // With 2048 units per em, ascent 1854 and descent 434, height -16 gives em 16 and a cell of
  // round(17.875) = 18, while height 16 keeps the cell at 16 and shrinks the em to about 14.32.
  if (hoehe < 0)
  {
    em = -static_cast<double>(hoehe);
    zelle = std::round((oben + unten) * em / einheiten);
  }
  else
  {
    zelle = hoehe > 0 ? hoehe : mcStandardZellHoehe;
    em = zelle * einheiten / (oben + unten);
  }
  // FreeType wants 1/64 points, and at 72 dpi a point is one pixel; an em of 14.32 goes in as 917.
  if (FT_Set_Char_Size(f, 0, static_cast<FT_F26Dot6>(std::lround(em * 64.0)), 72, 72) != 0)
  {
    fehler = "Schriftgroesse " + std::to_string(hoehe) + " nicht einstellbar";
    return nullptr;
  }
  std::unique_ptr<CSchriftSatz> satz(new CSchriftSatz(std::move(ft)));
  int zellHoehe = std::max(1, static_cast<int>(zelle));
  satz->mOberlaenge = std::clamp(static_cast<int>(std::lround(oben * em / einheiten)), 0, zellHoehe);
  // The descent is the remainder instead of being rounded by itself, so both parts add up to the
  // cell height exactly.
  satz->mUnterlaenge = zellHoehe - satz->mOberlaenge;
  int breite = static_cast<int>(std::lround(mittlereBreite * em / einheiten));
  // vorschub gives true widths only now that the size is set.
  satz->mDurchschnittsBreite = std::max(1, breite > 0 ? breite : satz->vorschub(U'x'));
  // The face gives a position below the baseline as a negative number, hence the sign change.
  satz->mUnterstrichAbstand = std::max(1, static_cast<int>(std::lround(-f->underline_position * em / einheiten)));
  satz->mUnterstrichDicke = std::max(1, static_cast<int>(std::lround(f->underline_thickness * em / einheiten)));
  return satz;
}

int CSchriftSatz::vorschub(char32_t zeichen) const
{
  if (istSteuerzeichen(zeichen))
    return 0;
  auto it = mVorschuebe.find(zeichen);
  if (it != mVorschuebe.end())
    return it->second;
  // The advance comes in 1/64 pixel; adding 32 before the shift rounds to the nearest pixel, so
  // 600 (9.375) gives 9. A failed load leaves 0, which is cached too.
  int wert = 0;
  if (FT_Load_Char(mFt->gesicht, zeichen, FT_LOAD_DEFAULT) == 0)
    wert = static_cast<int>((mFt->gesicht->glyph->advance.x + 32) >> 6);
  mVorschuebe.emplace(zeichen, wert);
  return wert;
}

bool CSchriftSatz::rastere(char32_t zeichen, SGlyphenBild & bild) const
{
  bild = SGlyphenBild();
  if (istSteuerzeichen(zeichen))
    return false;
  if (FT_Load_Char(mFt->gesicht, zeichen, FT_LOAD_RENDER) != 0)
    return false;
  FT_GlyphSlot g = mFt->gesicht->glyph;
  const FT_Bitmap & b = g->bitmap;
  bild.breite = static_cast<int>(b.width);
  bild.hoehe = static_cast<int>(b.rows);
  bild.links = g->bitmap_left;
  bild.oben = g->bitmap_top;
  bild.deckung.assign(static_cast<std::size_t>(bild.breite) * bild.hoehe, 0);
  for (int y = 0; y < bild.hoehe; ++y)
  {
    // Rows lie `pitch` bytes apart, which can be more than the width; `deckung` is packed without
    // gaps.
    const unsigned char * zeile = b.buffer + static_cast<std::ptrdiff_t>(y) * b.pitch;
    for (int x = 0; x < bild.breite; ++x)
    {
      std::uint8_t wert = 0;
      // Grey levels are stretched to 0..255. In mono bitmaps the highest bit is the leftmost
      // pixel: x = 10 tests mask 0x20 of byte 1. Other pixel modes stay 0.
      if (b.pixel_mode == FT_PIXEL_MODE_GRAY)
        wert = static_cast<std::uint8_t>(zeile[x] * 255 / std::max(1, b.num_grays - 1));
      else if (b.pixel_mode == FT_PIXEL_MODE_MONO)
        wert = (zeile[x / 8] & (0x80 >> (x % 8))) ? 255 : 0;
      bild.deckung[static_cast<std::size_t>(y) * bild.breite + x] = wert;
    }
  }
  return true;
}
