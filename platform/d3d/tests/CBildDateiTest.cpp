/*
 * Checks the picture loader against files each test writes for itself: kind and size by content,
 * lookup of names with umlauts, the colour key, the copy into a texture's size, and broken input.
 * Most pictures come from muster, whose colour depends on the position, so a shifted, mirrored or
 * cut result shows up as a wrong value. Pixels are addressed as y * width + x throughout.
 */
#include "platform/d3d/CBildDatei.h"

#include "foundation/tests/TestDatenWurzel.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "platform/d3d/tests/TestHilfen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>

namespace
{
// Outside the two special cases each pixel of a 100 x 30 picture has a colour of its own: red
// reaches 99 * 2 = 198 and green 29 * 8 = 232, both within a byte.
D3DCOLOR muster(int x, int y)
{
  if (x < 4 && y < 4)
    return 0xFFFF00FF; // the colour-key corner
  if (x == 10 && y == 5)
    return 0x80FF00FF; // key colour with other alpha: not the key
  return D3DCOLOR_ARGB(0xFF, static_cast<std::uint32_t>(x) * 2, static_cast<std::uint32_t>(y) * 8, 0x40);
}
} // namespace

TEST(CBildDateiTest, PngJpegUndBmpLadenMitIhrenGroessen)
{
  CTestDatenWurzel wurzel;
  auto bild = testbilder::male(100, 30, muster);
  ASSERT_TRUE(testbilder::schreibePng("bild.png", 100, 30, bild));
  ASSERT_TRUE(testbilder::schreibeJpeg("bild.jpg", 40, 20, testbilder::male(40, 20, [](int, int) { return 0xFF2080C0u; })));
  ASSERT_TRUE(testbilder::schreibeBmp("bild.bmp", 7, 3, testbilder::male(7, 3, muster)));
  // The kind comes from the content: a PNG named .bmp is still a PNG.
  ASSERT_TRUE(testbilder::schreibePng("falsch.bmp", 3, 2, testbilder::male(3, 2, muster)));

  CBildDatei png, jpeg, bmp, falsch;
  ASSERT_EQ(CBildDatei::lade("bild.png", png), D3D_OK);
  EXPECT_EQ(png.getBreite(), 100u);
  EXPECT_EQ(png.getHoehe(), 30u);
  EXPECT_EQ(png.getInfo().ImageFileFormat, D3DXIFF_PNG);
  EXPECT_EQ(png.getInfo().Format, D3DFMT_A8R8G8B8);
  EXPECT_EQ(png.getPixel(), bild);

  ASSERT_EQ(CBildDatei::lade("bild.jpg", jpeg), D3D_OK);
  EXPECT_EQ(jpeg.getBreite(), 40u);
  EXPECT_EQ(jpeg.getHoehe(), 20u);
  EXPECT_EQ(jpeg.getInfo().ImageFileFormat, D3DXIFF_JPG);
  // JPEG is lossy, hence the tolerance of 3 per channel; the picture has a single colour, so the
  // chosen pixel (7, 5) stands for the others.
  D3DCOLOR p = jpeg.getPixel()[5 * 40 + 7];
  EXPECT_EQ(farbeAlpha(p), 0xFFu);
  EXPECT_NEAR(static_cast<int>(farbeRot(p)), 0x20, 3);
  EXPECT_NEAR(static_cast<int>(farbeGruen(p)), 0x80, 3);
  EXPECT_NEAR(static_cast<int>(farbeBlau(p)), 0xC0, 3);

  ASSERT_EQ(CBildDatei::lade("bild.bmp", bmp), D3D_OK);
  EXPECT_EQ(bmp.getBreite(), 7u);
  EXPECT_EQ(bmp.getHoehe(), 3u);
  EXPECT_EQ(bmp.getInfo().ImageFileFormat, D3DXIFF_BMP);
  // The last pixel of the bottom row tells the row order: with rows upside down it would be
  // muster(6, 0), with green 0 instead of 16.
  EXPECT_EQ(bmp.getPixel()[2 * 7 + 6], muster(6, 2));

  ASSERT_EQ(CBildDatei::lade("falsch.bmp", falsch), D3D_OK);
  EXPECT_EQ(falsch.getInfo().ImageFileFormat, D3DXIFF_PNG);

  D3DXIMAGE_INFO info;
  ASSERT_EQ(CBildDatei::leseInfo("bild.jpg", info), D3D_OK);
  EXPECT_EQ(info.Width, 40u);
  EXPECT_EQ(info.Height, 20u);
}

// A picture is found under the game's name as every other file is: on disk in UTF-8, or under the
// raw byte an older version wrote, in a folder of either kind.
TEST(CBildDateiTest, NameInWindows1252FindetDieDatei)
{
  CTestDatenWurzel wurzel;
  ASSERT_TRUE(testbilder::schreibePng("b\xC3\xA4r.png", 2, 2, testbilder::male(2, 2, muster)));
  std::filesystem::create_directory("gr\xC3\xBC" "n");
  ASSERT_TRUE(testbilder::schreibePng("gr\xC3\xBCn/h\xF6he.png", 3, 2, testbilder::male(3, 2, muster)));
  // The names asked for hold the single bytes E4, FC and F6. In the second path the folder is
  // UTF-8 on disk but the file has the raw byte, so the parts of one path need different
  // spellings. The widths 2 and 3 show that the right picture was found.
  for (const auto & [name, breite] : {std::pair<std::string, std::uint32_t>{"b\xE4r.png", 2u}, {"gr\xFCn/h\xF6he.png", 3u}})
  {
    CBildDatei bild;
    EXPECT_EQ(CBildDatei::lade(name, bild), D3D_OK) << name;
    EXPECT_EQ(bild.getBreite(), breite) << name;
  }
}

TEST(CBildDateiTest, FarbschluesselMachtNurGenauDieseFarbeDurchsichtig)
{
  CTestDatenWurzel wurzel;
  ASSERT_TRUE(testbilder::schreibePng("bild.png", 100, 30, testbilder::male(100, 30, muster)));
  CBildDatei bild;
  ASSERT_EQ(CBildDatei::lade("bild.png", bild), D3D_OK);
  bild.wendeFarbschluesselAn(0xFFFF00FF);
  const auto & p = bild.getPixel();
  // A hit becomes 0, colour and alpha alike. Pixels (0, 0) and (3, 3) are the ends of the key
  // corner; (10, 5) differs from the key only in alpha and (4, 4) lies just outside the corner, so
  // both must stay.
  EXPECT_EQ(p[0], 0u);
  EXPECT_EQ(p[3 * 100 + 3], 0u);
  EXPECT_EQ(p[5 * 100 + 10], 0x80FF00FFu);
  EXPECT_EQ(p[4 * 100 + 4], muster(4, 4));
  bild.wendeFarbschluesselAn(0); // no key: nothing changes
  EXPECT_EQ(p[4 * 100 + 4], muster(4, 4));
}

TEST(CBildDateiTest, TexturInhaltOhneFilterLiegtObenLinks)
{
  CTestDatenWurzel wurzel;
  ASSERT_TRUE(testbilder::schreibePng("bild.png", 100, 30, testbilder::male(100, 30, muster)));
  CBildDatei bild;
  ASSERT_EQ(CBildDatei::lade("bild.png", bild), D3D_OK);
  auto inhalt = bild.alsTexturInhalt(128, 32, D3DX_FILTER_NONE);
  ASSERT_EQ(inhalt.size(), 128u * 32u);
  // Pixel (99, 29) is the picture's last one; the column to its right and the row below the
  // picture must be 0, not repeated edge pixels.
  EXPECT_EQ(inhalt[29 * 128 + 99], muster(99, 29));
  EXPECT_EQ(inhalt[29 * 128 + 100], 0u);
  EXPECT_EQ(inhalt[30 * 128 + 5], 0u);
  // A texture smaller than the picture cuts it.
  auto klein = bild.alsTexturInhalt(16, 16, D3DX_FILTER_NONE | D3DX_FILTER_DITHER);
  // The dither bit beside D3DX_FILTER_NONE must not turn the cut into a stretch, which would put
  // another source pixel here.
  EXPECT_EQ(klein[15 * 16 + 15], muster(15, 15));

  // Any other filter stretches over the whole texture.
  ASSERT_TRUE(testbilder::schreibePng("vier.png", 2, 1, {0xFF000000, 0xFFFFFFFF}));
  CBildDatei vier;
  ASSERT_EQ(CBildDatei::lade("vier.png", vier), D3D_OK);
  // From 2 x 1 to 4 x 2 each source pixel appears twice across, and the single row is repeated.
  auto punkt = vier.alsTexturInhalt(4, 2, D3DX_FILTER_POINT);
  EXPECT_EQ(punkt, (std::vector<D3DCOLOR>{0xFF000000, 0xFF000000, 0xFFFFFFFF, 0xFFFFFFFF, 0xFF000000, 0xFF000000,
                                          0xFFFFFFFF, 0xFFFFFFFF}));
  // The outer pixels must keep pure black and white, without blending in the opposite edge. For
  // the inner one only a value in between is asked, so the exact weights stay free.
  auto linear = vier.alsTexturInhalt(4, 1, D3DX_FILTER_TRIANGLE);
  EXPECT_EQ(linear[0], 0xFF000000u);
  EXPECT_GT(farbeRot(linear[1]), 0u);
  EXPECT_LT(farbeRot(linear[1]), 0xFFu);
  EXPECT_EQ(linear[3], 0xFFFFFFFFu);
}

TEST(CBildDateiTest, FehlendeUndKaputteDateienScheiternMitLogzeile)
{
  CTestDatenWurzel wurzel;
  ASSERT_TRUE(testbilder::schreibePng("ganz.png", 64, 64, testbilder::male(64, 64, muster)));
  ASSERT_TRUE(testbilder::schreibeJpeg("ganz.jpg", 64, 64, testbilder::male(64, 64, muster)));
  std::string png = wurzel.lies("ganz.png"), jpg = wurzel.lies("ganz.jpg");
  // The halved files begin correctly and break off in the data, so the failure comes after the
  // kind is recognised.
  wurzel.schreibe("halb.png", png.substr(0, png.size() / 2));
  wurzel.schreibe("halb.jpg", jpg.substr(0, jpg.size() / 2));
  // Eight bytes are the whole PNG signature: the kind is recognised, then the first chunk is
  // nonsense. The JPEG and BMP cases below do the same with their own opening bytes.
  wurzel.schreibe("kopf.png", png.substr(0, 8) + std::string(40, '\x7F'));
  wurzel.schreibe("kopf.jpg", std::string("\xFF\xD8\xFF", 3) + std::string(40, '\x01'));
  wurzel.schreibe("kopf.bmp", "BM" + std::string(60, '\x02'));
  wurzel.schreibe("text.png", "kein Bild");
  wurzel.schreibe("leer.png", "");
  // A header that claims a huge picture must not be allocated.
  std::string riese = jpg;
  std::size_t sof = riese.find("\xFF\xC0");
  ASSERT_NE(sof, std::string::npos);
  // After the marker FF C0 come two bytes of length, one of precision, two of height, then the
  // width at offsets 7 and 8, high byte first: 0x4E20 = 20000. Without the check above, a missing
  // marker would let npos + 7 wrap round to index 6.
  riese[sof + 7] = 0x4E; // width 20000
  riese[sof + 8] = 0x20;
  wurzel.schreibe("riese.jpg", riese);

  const std::pair<const char *, HRESULT> faelle[] = {
    {"fehlt.png", D3DERR_NOTFOUND},           {"halb.png", D3DXERR_INVALIDDATA}, {"halb.jpg", D3DXERR_INVALIDDATA},
    {"kopf.png", D3DXERR_INVALIDDATA}, {"kopf.jpg", D3DXERR_INVALIDDATA}, {"kopf.bmp", D3DXERR_INVALIDDATA},
    {"text.png", D3DXERR_INVALIDDATA}, {"leer.png", D3DXERR_INVALIDDATA}, {"riese.jpg", D3DXERR_INVALIDDATA},
  };
  for (auto [datei, code] : faelle)
  {
    // A fresh log for each case, so a line from an earlier file cannot satisfy the check. A
    // missing file has its own code, apart from unreadable content, and no failure may leave
    // pixels behind.
    CLogMitschnitt log;
    CBildDatei bild;
    EXPECT_EQ(CBildDatei::lade(datei, bild), code) << datei;
    EXPECT_TRUE(bild.getPixel().empty()) << datei;
    EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, datei)) << datei;
  }
  CLogMitschnitt log;
  D3DXIMAGE_INFO info;
  EXPECT_EQ(CBildDatei::leseInfo("fehlt.jpg", info), D3DERR_NOTFOUND);
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "fehlt.jpg"));
}
