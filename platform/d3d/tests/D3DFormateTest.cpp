/*
 * Pins exact results of pixel packing, row conversion and the choice of texture sizes and formats,
 * none of which needs a device here. Single pixels are checked in both directions first, then a
 * row goes into a byte buffer and back. The last two tests check how a requested size or format
 * turns into the one a texture gets.
 */
#include "platform/d3d/D3DFormate.h"

#include <gtest/gtest.h>

TEST(D3DFormateTest, PixelWortProFormat)
{
  struct SFall
  {
    D3DFORMAT format;
    D3DCOLOR farbe;
    std::uint32_t wort;
    D3DCOLOR zurueck; // what the word reads as
  };
  // Narrow formats lose precision and widen again by repeating bits: 0x80FF0010 packs to the
  // nibbles 8, F, 0, 1 as 0x8F01 and reads back as 0x88FF0011. Formats without alpha read as
  // opaque. The alpha of A1R5G5B5 is the top bit alone, so 0x7F packs to 0 and 0x80 to 1.
  const SFall faelle[] = {
    {D3DFMT_A8R8G8B8, 0x80123456, 0x80123456, 0x80123456},
    {D3DFMT_X8R8G8B8, 0x80123456, 0x00123456, 0xFF123456},
    {D3DFMT_R5G6B5, 0xFFFFFFFF, 0xFFFF, 0xFFFFFFFF},
    {D3DFMT_R5G6B5, 0x00FF0000, 0xF800, 0xFFFF0000},
    {D3DFMT_R5G6B5, 0xFF00FF00, 0x07E0, 0xFF00FF00},
    {D3DFMT_A4R4G4B4, 0xFFFFFFFF, 0xFFFF, 0xFFFFFFFF},
    {D3DFMT_A4R4G4B4, 0x80FF0010, 0x8F01, 0x88FF0011},
    {D3DFMT_A1R5G5B5, 0x7FFFFFFF, 0x7FFF, 0x00FFFFFF},
    {D3DFMT_A1R5G5B5, 0x800000FF, 0x801F, 0xFF0000FF},
  };
  for (const SFall & f : faelle)
  {
    EXPECT_EQ(packePixel(f.format, f.farbe), f.wort) << f.format;
    EXPECT_EQ(entpackePixel(f.format, f.wort), f.zurueck) << f.format;
  }
}

TEST(D3DFormateTest, ReihenUmwandlungHaeltBytesProPixelEin)
{
  const D3DCOLOR argb[3] = {0xFF102030, 0x00FFFFFF, 0xFFFF0000};
  std::uint8_t puffer[3 * 4] = {};
  argbNachFormat(D3DFMT_R5G6B5, argb, 3, puffer);
  EXPECT_EQ(bytesProPixel(D3DFMT_R5G6B5), 2u);
  // Little-endian words side by side; the bytes behind the three words stay untouched.
  EXPECT_EQ(puffer[4] | (puffer[5] << 8), 0xF800);
  EXPECT_EQ(puffer[6], 0);
  D3DCOLOR zurueck[3] = {};
  formatNachArgb(D3DFMT_R5G6B5, puffer, 3, zurueck);
  // The alpha of 0 went in with the white pixel but has no bits in R5G6B5, so it returns as
  // opaque.
  EXPECT_EQ(zurueck[1], 0xFFFFFFFFu);
  EXPECT_EQ(zurueck[2], 0xFFFF0000u);
  EXPECT_EQ(bytesProPixel(D3DFMT_R8G8B8), 3u);
  EXPECT_EQ(bytesProPixel(D3DFMT_A8R8G8B8), 4u);
}

TEST(D3DFormateTest, TexturKantenSindZweierpotenzen)
{
  const std::pair<std::uint32_t, std::uint32_t> zweier[] = {{0, 1}, {1, 1}, {2, 2}, {30, 32}, {64, 64},
                                                             {65, 128}, {100, 128}, {500, 512}, {65537, 131072}};
  for (auto [n, t] : zweier)
    EXPECT_EQ(naechsteZweierpotenz(n), t) << n;
  EXPECT_EQ(texturKanteFuer(D3DX_DEFAULT, 100, 2048), 128u);
  EXPECT_EQ(texturKanteFuer(0, 30, 2048), 32u);
  // With neither a requested nor a picture size the edge falls back to 256.
  EXPECT_EQ(texturKanteFuer(0, 0, 2048), 256u);
  EXPECT_EQ(texturKanteFuer(20, 100, 2048), 32u); // the asked-for size wins over the picture's
  // 3000 would round up to 4096, so the limit caps it.
  EXPECT_EQ(texturKanteFuer(D3DX_DEFAULT, 3000, 2048), 2048u);
}

TEST(D3DFormateTest, TexturFormatWaehltDasNaechsteVorhandene)
{
  EXPECT_EQ(texturFormatFuer(D3DFMT_R8G8B8, true), D3DFMT_X8R8G8B8);
  EXPECT_EQ(texturFormatFuer(D3DFMT_A4R4G4B4, false), D3DFMT_A4R4G4B4);
  EXPECT_EQ(texturFormatFuer(D3DFMT_R5G6B5, true), D3DFMT_R5G6B5);
  EXPECT_EQ(texturFormatFuer(D3DFMT_UNKNOWN, true), D3DFMT_A8R8G8B8);
  EXPECT_EQ(texturFormatFuer(D3DFMT_UNKNOWN, false), D3DFMT_X8R8G8B8);
  EXPECT_EQ(texturFormatFuer(D3DFMT_D16, true), D3DFMT_A8R8G8B8);
}
