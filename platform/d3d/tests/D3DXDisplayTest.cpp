/*
 * Checks text output and the loading of textures from picture files on a device created anew for
 * each test. Text is measured with DT_CALCRECT or drawn on a black back buffer, which is read back
 * so that the bounding box of the ink can be compared with the rectangle and the measured size.
 * Pictures are generated from a colour pattern, written to disk, loaded as textures and compared
 * with the same pattern through a lock. The last test covers missing and broken files.
 */
#include "foundation/tests/TestDatenWurzel.h"
#include "platform/d3d/D3DFormate.h"
#include "platform/d3d/D3DXTexturen.h"
#include "platform/d3d/ID3DXFont.h"
#include "platform/d3d/IDirect3DTexture8.h"
#include "platform/d3d/tests/TestGeraet.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "platform/d3d/tests/TestHilfen.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{

// The 4 by 4 corner has the magenta used as colour key. Elsewhere red encodes x and green encodes
// y, so a shifted or swapped texel shows up. Blue stays 0x40, so the key cannot occur outside the
// corner. The largest picture, 100 by 30, reaches 198 and 232, which still fit into a byte.
D3DCOLOR texturMuster(int x, int y)
{
  if (x < 4 && y < 4)
    return 0xFFFF00FF;
  return D3DCOLOR_ARGB(0xFF, static_cast<std::uint32_t>(x) * 2, static_cast<std::uint32_t>(y) * 8, 0x40);
}

// Valid only for 32-bit formats. The row step is made in bytes because Pitch counts bytes, and x
// is then counted in whole texels.
D3DCOLOR texel(const D3DLOCKED_RECT & gesperrt, int x, int y)
{
  return reinterpret_cast<const D3DCOLOR *>(static_cast<const std::uint8_t *>(gesperrt.pBits) +
                                            static_cast<std::ptrdiff_t>(y) * gesperrt.Pitch)[x];
}
} // namespace

class D3DXDisplayTest : public ::testing::Test
{
protected:
  void SetUp() override { ASSERT_EQ(t.erstelle(kTestBreite, kTestHoehe), ""); }

  // The caller owns the font and must release it. A failed creation is only recorded here, because
  // gtest's fatal assertions need a function returning void; callers that must not go on check for
  // null themselves.
  ID3DXFont * schrift(const char * gesicht, int hoehe)
  {
    LOGFONTA beschreibung;
    beschreibung.lfHeight = hoehe;
    std::strncpy(beschreibung.lfFaceName, gesicht, LF_FACESIZE - 1);
    ID3DXFont * font = nullptr;
    EXPECT_EQ(D3DXCreateFontIndirect(t.geraet, &beschreibung, &font), D3D_OK);
    return font;
  }

  // Draws one text on a black back buffer and answers the back buffer and the call's result.
  std::vector<D3DCOLOR> schreibe(ID3DXFont * font, const wchar_t * text, RECT r, std::uint32_t format,
                                 D3DCOLOR farbe, int * ergebnis = nullptr)
  {
    // Black is what nichtSchwarz treats as empty, so after this clear all it finds is ink from
    // this one call.
    t.geraet->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000, 1.0f, 0);
    t.geraet->BeginScene();
    font->Begin();
    // A length of -1 means the text ends at its terminating zero. r is a copy, so the caller's
    // rectangle never changes.
    int hoehe = font->DrawTextW(text, -1, &r, format, farbe);
    font->End();
    t.geraet->EndScene();
    if (ergebnis)
      *ergebnis = hoehe;
    return t.lies();
  }

  CTestGeraet t;
};

TEST_F(D3DXDisplayTest, TextLandetImRechteckUndMessenPasst)
{
  ID3DXFont * font = schrift("Arial", 16);
  ASSERT_NE(font, nullptr);
  // The requested face is replaced by another family, and the pixel ranges below apply to that
  // one.
  EXPECT_EQ(font->getFamilie(), "Liberation Sans");
  // Large enough that no limit affects the measurement. DT_CALCRECT shrinks the rectangle to the
  // text and draws nothing, which is why it works here without a scene.
  RECT mass{0, 0, 10000000, 10000000};
  EXPECT_EQ(font->DrawTextW(L"Hallo Welt", -1, &mass, DT_CALCRECT, 0), 16);
  EXPECT_EQ(mass.bottom, 16);
  EXPECT_GT(mass.right, 50);
  EXPECT_LT(mass.right, 110);

  int hoehe = 0;
  auto pixel = schreibe(font, L"Hallo Welt", RECT{20, 30, 220, 60}, DT_LEFT | DT_TOP, 0xFFFFFFFF, &hoehe);
  EXPECT_EQ(hoehe, 16);
  RECT gezeichnet = umriss(pixel, kTestBreite, RECT{0, 0, kTestBreite, kTestHoehe}, nichtSchwarz);
  EXPECT_GE(gezeichnet.left, 20);
  EXPECT_LE(gezeichnet.left, 23);
  EXPECT_GE(gezeichnet.top, 30);
  EXPECT_LE(gezeichnet.bottom, 30 + 16);
  // Ties measuring to drawing: the ink must end where the measured width, added to the left edge
  // of 20, says it does.
  EXPECT_NEAR(gezeichnet.right, 20 + mass.right, 2);

  // Red text is red.
  pixel = schreibe(font, L"Hallo Welt", RECT{20, 30, 220, 60}, 0, 0xFFFF0000);
  // Accepts any shade of red, so that smoothed glyph edges count too, but no trace of green or
  // blue. The box must equal the one of the white text, since colour may not move the glyphs.
  RECT rot = umriss(pixel, kTestBreite, RECT{0, 0, kTestBreite, kTestHoehe}, [](D3DCOLOR p) { return farbeRot(p) > 0 && (p & 0xFFFF) == 0; });
  EXPECT_EQ(rot, gezeichnet);

  // Centred both ways on one line: the middle of the ink sits in the middle of the rectangle.
  pixel = schreibe(font, L"Hallo Welt", RECT{0, 150, kTestBreite, 200}, DT_CENTER | DT_VCENTER | DT_SINGLELINE, 0xFFFFFFFF,
                   &hoehe);
  // With DT_VCENTER the result runs from the top of the rectangle to the bottom of the text: 17
  // pixels of space above plus 16 of text give 33.
  EXPECT_EQ(hoehe, (50 - 16) / 2 + 16);
  RECT mitte = umriss(pixel, kTestBreite, RECT{0, 0, kTestBreite, kTestHoehe}, nichtSchwarz);
  EXPECT_NEAR((mitte.left + mitte.right) / 2, kTestBreite / 2, 3);
  // The middle of 150 to 200 is 175. The tolerance is needed because ink does not fill the line
  // height evenly.
  EXPECT_NEAR((mitte.top + mitte.bottom) / 2, 175, 4);
  font->Release();
}

TEST_F(D3DXDisplayTest, TextWirdAmRechteckAbgeschnittenAusserMitNoclip)
{
  ID3DXFont * font = schrift("Arial", 16);
  ASSERT_NE(font, nullptr);
  // The rectangle is 30 pixels wide, while the same text measured more than 50 in the test above,
  // so it has to be cut.
  auto pixel = schreibe(font, L"Hallo Welt", RECT{20, 100, 50, 120}, 0, 0xFFFFFFFF);
  RECT geschnitten = umriss(pixel, kTestBreite, RECT{0, 0, kTestBreite, kTestHoehe}, nichtSchwarz);
  EXPECT_GT(geschnitten.right, 20);
  EXPECT_LE(geschnitten.right, 50);
  pixel = schreibe(font, L"Hallo Welt", RECT{20, 100, 50, 120}, DT_NOCLIP, 0xFFFFFFFF);
  EXPECT_GT(umriss(pixel, kTestBreite, RECT{0, 0, kTestBreite, kTestHoehe}, nichtSchwarz).right, 60);
  // Umlauts and the sharp s have glyphs.
  pixel = schreibe(font, L"\u00C4\u00D6\u00DC\u00DF", RECT{0, 0, kTestBreite, kTestHoehe}, 0, 0xFFFFFFFF);
  EXPECT_GT(umriss(pixel, kTestBreite, RECT{0, 0, kTestBreite, kTestHoehe}, nichtSchwarz).right, 30);
  // Outside a scene nothing is drawn.
  RECT r{0, 0, 100, 100};
  EXPECT_EQ(font->DrawTextW(L"Text", -1, &r, 0, 0xFFFFFFFF), 0);
  font->Release();
}

TEST_F(D3DXDisplayTest, ZweiGroessenSindZweiSchriften)
{
  ID3DXFont * klein = schrift("Arial", 12);
  ID3DXFont * gross = schrift("Arial", 24);
  ASSERT_TRUE(klein && gross);
  RECT a{0, 0, 10000000, 10000000}, b = a;
  EXPECT_EQ(klein->DrawTextW(L"Text", -1, &a, DT_CALCRECT, 0), 12);
  EXPECT_EQ(gross->DrawTextW(L"Text", -1, &b, DT_CALCRECT, 0), 24);
  EXPECT_GT(b.right, a.right);
  // Many glyphs at a large size make the atlas grow while drawing.
  ID3DXFont * riesig = schrift("Arial", 120);
  std::wstring alle;
  // Yields 350 characters, from 0x21 up to and including 0x17E.
  for (wchar_t c = 0x21; c < 0x17F; ++c)
    alle.push_back(c);
  auto pixel = schreibe(riesig, alle.c_str(), RECT{0, 0, kTestBreite, kTestHoehe}, DT_WORDBREAK, 0xFFFFFFFF);
  // Asks only that something was drawn; the point is that growing the atlas in the middle of a
  // text neither fails nor loses all output.
  EXPECT_NE(umriss(pixel, kTestBreite, RECT{0, 0, kTestBreite, kTestHoehe}, nichtSchwarz), RECT{});
  riesig->Release();
  klein->Release();
  gross->Release();
}

TEST_F(D3DXDisplayTest, TexturenAusBilddateienMitGroesseUndFarbschluessel)
{
  CTestDatenWurzel wurzel;
  ASSERT_TRUE(testbilder::schreibePng("bild.png", 100, 30, testbilder::male(100, 30, texturMuster)));
  ASSERT_TRUE(testbilder::schreibeJpeg("foto.jpg", 40, 20, testbilder::male(40, 20, texturMuster)));
  ASSERT_TRUE(testbilder::schreibeBmp("alt.bmp", 7, 3, testbilder::male(7, 3, texturMuster)));

  D3DXIMAGE_INFO info;
  IDirect3DTexture8 * png = nullptr;
  ASSERT_EQ(D3DXCreateTextureFromFileExA(t.geraet, "bild.png", D3DX_DEFAULT, D3DX_DEFAULT, 1, 0, D3DFMT_A8R8G8B8,
                                         D3DPOOL_MANAGED, D3DX_FILTER_NONE, D3DX_FILTER_NONE, 0xFFFF00FF, &info,
                                         nullptr, &png),
            D3D_OK);
  // info reports the picture as stored in the file, 100 by 30, while the texture below has its
  // edges rounded up to 128 by 32.
  EXPECT_EQ(info.Width, 100u);
  EXPECT_EQ(info.Height, 30u);
  D3DSURFACE_DESC b;
  png->GetLevelDesc(0, &b);
  EXPECT_EQ(b.Width, 128u);
  EXPECT_EQ(b.Height, 32u);
  D3DLOCKED_RECT gesperrt;
  ASSERT_EQ(png->LockRect(0, &gesperrt, nullptr, 0), D3D_OK);
  EXPECT_EQ(texel(gesperrt, 0, 0), 0u);       // the key became transparent black
  EXPECT_EQ(texel(gesperrt, 3, 3), 0u);
  // Without a filter the picture is not stretched to the texture size, so texel and picture
  // coordinates agree up to the last one at (99, 29).
  EXPECT_EQ(texel(gesperrt, 5, 5), texturMuster(5, 5));
  EXPECT_EQ(texel(gesperrt, 99, 29), texturMuster(99, 29));
  EXPECT_EQ(texel(gesperrt, 110, 5), 0u);     // beside the picture: transparent
  png->UnlockRect(0);
  png->Release();

  // Each row holds the file name, the picture's width and height, and the texture's width and
  // height. Colours are not compared in this loop, as JPEG does not keep them exactly.
  const std::tuple<const char *, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t> faelle[] = {
    {"foto.jpg", 40, 20, 64, 32},
    {"alt.bmp", 7, 3, 8, 4},
  };
  for (auto [datei, breite, hoehe, texB, texH] : faelle)
  {
    IDirect3DTexture8 * textur = nullptr;
    ASSERT_EQ(D3DXCreateTextureFromFileExA(t.geraet, datei, D3DX_DEFAULT, D3DX_DEFAULT, 1, 0, D3DFMT_A8R8G8B8,
                                           D3DPOOL_MANAGED, D3DX_FILTER_NONE, D3DX_FILTER_NONE, 0, &info, nullptr,
                                           &textur),
              D3D_OK)
      << datei;
    EXPECT_EQ(info.Width, breite) << datei;
    EXPECT_EQ(info.Height, hoehe) << datei;
    textur->GetLevelDesc(0, &b);
    EXPECT_EQ(b.Width, texB) << datei;
    EXPECT_EQ(b.Height, texH) << datei;
    textur->Release();
  }

  // A 16-bit format holds the reduced colours.
  IDirect3DTexture8 * vier = nullptr;
  ASSERT_EQ(D3DXCreateTextureFromFileExA(t.geraet, "bild.png", D3DX_DEFAULT, D3DX_DEFAULT, 1, 0, D3DFMT_A4R4G4B4,
                                         D3DPOOL_MANAGED, D3DX_FILTER_NONE | D3DX_FILTER_DITHER, D3DX_FILTER_NONE,
                                         0xFFFF00FF, nullptr, nullptr, &vier),
            D3D_OK);
  ASSERT_EQ(vier->LockRect(0, &gesperrt, nullptr, D3DLOCK_READONLY), D3D_OK);
  EXPECT_EQ(gesperrt.Pitch, 128 * 2);
  const auto * wort = static_cast<const std::uint16_t *>(gesperrt.pBits);
  // Indexing by 5 * 128 words is valid because the pitch was just found to be exactly 128 texels.
  // The value must match plain packing even though the call asked for dithering.
  EXPECT_EQ(wort[5 * 128 + 5], packePixel(D3DFMT_A4R4G4B4, texturMuster(5, 5)));
  // The keyed corner becomes transparent black before packing, so the word is zero, alpha
  // included.
  EXPECT_EQ(wort[0], 0);
  vier->UnlockRect(0);
  vier->Release();

  // The header alone gives the size too.
  ASSERT_EQ(D3DXGetImageInfoFromFileA("foto.jpg", &info), D3D_OK);
  EXPECT_EQ(info.Width, 40u);
}

TEST_F(D3DXDisplayTest, FehlendeOderKaputteBilddateiGibtKeineTextur)
{
  CTestDatenWurzel wurzel;
  // A correct 8-byte PNG signature followed by garbage: the file looks like a PNG from its first
  // bytes and can only fail once its content is decoded.
  wurzel.schreibe("kaputt.png", std::string("\x89PNG\r\n\x1A\n", 8) + "Unsinn");
  for (const char * datei : {"fehlt.png", "kaputt.png"})
  {
    // Created anew for each file, so the second file cannot pass on the message logged for the
    // first.
    CLogMitschnitt log;
    // Starts as a non-null dummy that must never be dereferenced. Only then does the null check
    // below prove that the failing call itself cleared the output.
    IDirect3DTexture8 * textur = reinterpret_cast<IDirect3DTexture8 *>(1);
    D3DXIMAGE_INFO info;
    EXPECT_TRUE(FAILED(D3DXCreateTextureFromFileExA(t.geraet, datei, D3DX_DEFAULT, D3DX_DEFAULT, 1, 0,
                                                    D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, D3DX_FILTER_NONE,
                                                    D3DX_FILTER_NONE, 0, &info, nullptr, &textur)))
      << datei;
    EXPECT_EQ(textur, nullptr);
    // The error has to name the file, since the result code alone does not say which picture is at
    // fault.
    EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, datei));
  }
}
