/*
 * Tests the kinds of pictures on a real device by loading or creating them, drawing them onto a
 * surface and reading the pixels back. Image files are written on the spot into the data root of
 * the test environment, so each expected size and colour follows from the test itself. File
 * pictures are checked for texture size, colour key, choice of variant, remembered full size and
 * placeholder; drawing surfaces, the back buffer and copies follow. Detail level, colour depth
 * flag and size cache are global state and must be set before the picture that depends on them is
 * constructed.
 */
#include "foundation/CFloatVektor2D.h"
#include "graphics/tests/TestFarben.h"
#include "foundation/CIntvector2D.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "graphics/CARGBGrafikObjekt3D.h"
#include "graphics/CBackbufferGrafikObjekt3D.h"
#include "graphics/CDateiGrafikObjekt3D.h"
#include "graphics/CGrafikObjektFabrik.h"
#include "graphics/CRGBGrafikObjekt3D.h"
#include "graphics/tests/GrafikTestUmgebung.h"
#include "platform/d3d/tests/TestHilfen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace
{
constexpr D3DCOLOR cMagenta = 0xFFFF00FFu;

struct SVariante
{
  const char * name;
  int detailStufe;
  std::set<std::string> dateien; // besides the own file
  const char * erwartet;         // the file loaded, below global/grafik/
};
} // namespace

class BildArtenDisplayTest : public ::testing::Test
{
protected:
  // A fatal failure here makes the framework skip the test body, so no test runs without a started
  // device.
  void SetUp() override { ASSERT_EQ(u.starte(), ""); }

  // A picture below global/grafik/ of the test's data root, named as the game names it.
  std::string png(const std::string & name, int breite, int hoehe, D3DCOLOR farbe = cBlau)
  {
    // Repeated at each call because a test may have removed the directory in between; an existing
    // one is no error.
    std::filesystem::create_directories(u.wurzel().pfad() / "global/grafik");
    testbilder::schreibePng((u.wurzel().pfad() / "global/grafik" / name).string(), breite, hoehe,
                            testbilder::male(breite, hoehe, [farbe](int, int) { return farbe; }));
    return "%Grafiken%" + name;
  }

  CGrafikTestUmgebung u;
};

TEST_F(BildArtenDisplayTest, PngUndJpegMitIhrenGroessen)
{
  const std::string p = png("streifen.png", 100, 30);
  std::filesystem::create_directories(u.wurzel().pfad() / "global/grafik");
  // JPEG is lossy, so the channels are only compared with a lower bound, at x = 10 and x = 50,
  // well away from the colour edge at x = 32.
  testbilder::schreibeJpeg((u.wurzel().pfad() / "global/grafik/foto.jpg").string(), 64, 64,
                           testbilder::male(64, 64, [](int x, int) { return x < 32 ? 0xFFFF0000u : 0xFF00FF00u; }));

  CDateiGrafikObjekt3D streifen(p, 0, false);
  EXPECT_FALSE(streifen.istPlatzhalter());
  EXPECT_EQ(streifen.getGroesse(), CIntvector2D(100, 30));
  EXPECT_EQ(streifen.getAusschnitt(), CRechteck(0, 0, 100, 30));
  EXPECT_EQ(streifen.getOriginalBreite(), 100);
  // The file name comes back with its path variable resolved.
  EXPECT_EQ(streifen.getGrafikDateiName().getName(), "global/grafik/streifen.png");
  EXPECT_FALSE(streifen.IstZeichenflaeche());

  CDateiGrafikObjekt3D foto("%Grafiken%foto.jpg", 0, false);
  EXPECT_EQ(foto.getGroesse(), CIntvector2D(64, 64));
  IGrafikObjekt & ziel = u.flaeche(64, 64, cSchwarz);
  u.grafik->malen(ziel, foto, 0, 0, 0xFFFFFFFFu);
  SPixel pixel = u.lies(ziel);
  EXPECT_GT(farbeRot(pixel.bei(10, 10)), 0xF0u);
  EXPECT_GT(farbeGruen(pixel.bei(50, 10)), 0xF0u);
}

TEST_F(BildArtenDisplayTest, TexturgroesseIstDieNaechsteZweierpotenz)
{
  // Each side is rounded up on its own: 100 by 30 needs 128 by 32, and 65 by 3 needs 128 by 4. A
  // side that is already a power of two stays, as 64 and 1 do. Loaded pictures and empty surfaces
  // follow the same rule.
  const struct
  {
    int breite, hoehe;
    CFloatVektor2D textur;
  } faelle[] = {{100, 30, {128.0f, 32.0f}}, {64, 64, {64.0f, 64.0f}}, {1, 1, {1.0f, 1.0f}}, {65, 3, {128.0f, 4.0f}}};
  for (const auto & f : faelle)
  {
    SCOPED_TRACE(std::to_string(f.breite) + "x" + std::to_string(f.hoehe));
    CDateiGrafikObjekt3D bild(png("t.png", f.breite, f.hoehe), 0, false);
    EXPECT_EQ(bild.getTexturGroesse(), f.textur);
    CARGBGrafikObjekt3D flaeche(f.breite, f.hoehe, 0, false);
    EXPECT_EQ(flaeche.getTexturGroesse(), f.textur);
  }
}

TEST_F(BildArtenDisplayTest, FarbschluesselWirdDurchsichtig)
{
  // Both keys, in the full and in the reduced colour depth (16-bit textures are read as such).
  const struct
  {
    D3DCOLOR schluessel;
    bool niedrig;
  } faelle[] = {{cMagenta, false}, {cSchwarz, false}, {cMagenta, true}};
  for (const auto & f : faelle)
  {
    const D3DCOLOR schluessel = f.schluessel;
    SCOPED_TRACE(std::to_string(schluessel) + (f.niedrig ? " niedrig" : ""));
    // The flag is read when the texture is made, so it must be on before the picture is
    // constructed; it is switched off at the end of the round for the next case.
    if (f.niedrig)
      CHelfer::schalteGlobalesFlagEin("NiedrigeFarbtiefe");
    std::filesystem::create_directories(u.wurzel().pfad() / "global/grafik");
    testbilder::schreibePng((u.wurzel().pfad() / "global/grafik/maske.png").string(), 8, 8,
                            testbilder::male(8, 8, [schluessel](int x, int y) {
                              // The key fills the 2 by 2 block at x and y from 2 to 3. So (2, 3)
                              // lies inside it, while (4, 3) is the first pixel to its right.
                              return (x >= 2 && x < 4 && y >= 2 && y < 4) ? schluessel : cBlau;
                            }));
    CDateiGrafikObjekt3D bild("%Grafiken%maske.png", schluessel, true);
    ASSERT_TRUE(bild.hatTransparenzMaske());
    EXPECT_TRUE(bild.bistDuAnDieserStelleDurchsichtig(CIntvector2D(2, 3)));
    EXPECT_FALSE(bild.bistDuAnDieserStelleDurchsichtig(CIntvector2D(4, 3)));
    EXPECT_FALSE(bild.bistDuAnDieserStelleDurchsichtig(CIntvector2D(0, 0)));
    // Only the alpha byte is compared: 0 for a pixel that matched the key, 0xFF000000 for the
    // opaque blue, whose colour does not matter here.
    EXPECT_TRUE(bild.hatGrafikAnDieserStelleDieFarbe(CIntvector2D(3, 2), 0));
    EXPECT_TRUE(bild.hatGrafikAnDieserStelleDieFarbe(CIntvector2D(0, 0), 0xFF000000u));
    // Off the picture nothing is hit, and nothing has a colour.
    EXPECT_TRUE(bild.bistDuAnDieserStelleDurchsichtig(CIntvector2D(8, 0)));
    EXPECT_TRUE(bild.bistDuAnDieserStelleDurchsichtig(CIntvector2D(-1, 5)));
    EXPECT_FALSE(bild.hatGrafikAnDieserStelleDieFarbe(CIntvector2D(0, 100), 0xFF000000u));

    // Drawn, the key's pixels let the target show through.
    IGrafikObjekt & ziel = u.flaeche(8, 8, cGruen);
    u.grafik->malen(ziel, bild, 0, 0, 0xFFFFFFFFu);
    SPixel pixel = u.lies(ziel);
    EXPECT_EQ(pixel.bei(2, 2), cGruen);
    EXPECT_EQ(pixel.bei(5, 5), cBlau);
    u.grafik->recycleGrafikObjekt(&ziel);
    CHelfer::schalteGlobalesFlagAus("NiedrigeFarbtiefe");
  }
  // Without a key, or without asking, there is no mask: nothing counts as transparent.
  CDateiGrafikObjekt3D ohne(png("ohne.png", 4, 4), 0, true);
  EXPECT_FALSE(ohne.hatTransparenzMaske());
  EXPECT_FALSE(ohne.bistDuAnDieserStelleDurchsichtig(CIntvector2D(1, 1)));
}

// Level 0 takes the lowest variant, then the low one, then the full file. Level 1 accepts only the
// low variant and otherwise goes back to the full file, even if a lowest one exists. Level 2
// ignores both variants.
TEST_F(BildArtenDisplayTest, VariantenNachDetailstufe)
{
  const SVariante faelle[] = {
    {"0, nur low", 0, {"knopf_low.png"}, "knopf_low.png"},
    {"0, keine", 0, {}, "knopf.png"},
    {"0, beide", 0, {"knopf_low.png", "knopf_lowest.png"}, "knopf_lowest.png"},
    {"1, beide", 1, {"knopf_low.png", "knopf_lowest.png"}, "knopf_low.png"},
    {"1, nur lowest", 1, {"knopf_lowest.png"}, "knopf.png"},
    {"2, beide", 2, {"knopf_low.png", "knopf_lowest.png"}, "knopf.png"},
  };
  for (const SVariante & f : faelle)
  {
    SCOPED_TRACE(f.name);
    // The files and remembered sizes of the case before must go, or an old variant could be picked
    // in a case that expects none.
    std::filesystem::remove_all(u.wurzel().pfad() / "global/grafik");
    COriginalGrafikGroessen::reset();
    png("knopf.png", 64, 32);
    if (f.dateien.count("knopf_low.png"))
      png("knopf_low.png", 32, 16);
    if (f.dateien.count("knopf_lowest.png"))
      png("knopf_lowest.png", 16, 8);
    CHelfer::setDetailStufe(f.detailStufe);
    CDateiGrafikObjekt3D bild("%Grafiken%knopf.png", 0, false);
    EXPECT_EQ(bild.getGeladeneDatei(), std::string("global/grafik/") + f.erwartet);
    // The original size is that of the full file, whichever variant was loaded: with
    // knopf_lowest.png the image has 16 by 8 pixels, yet 64 by 32 is reported.
    EXPECT_EQ(bild.getOriginalBreite(), 64);
    EXPECT_EQ(bild.getOriginalHoehe(), 32);
    EXPECT_EQ(bild.getOriginalAusschnitt(), CRechteck(0, 0, 64, 32));
  }
}

TEST_F(BildArtenDisplayTest, VarianteMerktSichDieVolleGroesseImCache)
{
  png("knopf.png", 64, 32);
  png("knopf_low.png", 32, 16);
  CHelfer::setDetailStufe(1);
  {
    // The inner block ends the picture before the saved file is examined. While the picture lives,
    // its size is known but not yet marked as saved.
    CDateiGrafikObjekt3D bild("%Grafiken%knopf.png", 0, false);
    EXPECT_EQ(bild.getGroesse(), CIntvector2D(32, 16));
    EXPECT_EQ(bild.getAusschnitt(), CRechteck(0, 0, 32, 16));
    EXPECT_EQ(bild.getOriginalBreite(), 64);
    EXPECT_FALSE(COriginalGrafikGroessen::istGespeichert());
  }
  EXPECT_EQ(u.wurzel().lies("benutzer/config/originalgrafikgroessen.dat"), "[ global/grafik/knopf.png -> (64,32)  ]");

  // Next time the size comes from the cache, even when the full file is gone.
  std::filesystem::remove(u.wurzel().pfad() / "global/grafik/knopf.png");
  // The small variant now also stands under the full name, so both files measure 32 by 16. A
  // reported size of 64 by 32 can then only come from the saved entry, since reset comes before
  // the new picture.
  std::filesystem::copy_file(u.wurzel().pfad() / "global/grafik/knopf_low.png",
                             u.wurzel().pfad() / "global/grafik/knopf.png");
  COriginalGrafikGroessen::reset();
  CDateiGrafikObjekt3D wieder("%Grafiken%knopf.png", 0, false);
  EXPECT_EQ(wieder.getOriginalBreite(), 64);
  EXPECT_EQ(wieder.getOriginalHoehe(), 32);
}

TEST_F(BildArtenDisplayTest, FehlendesBildGibtSichtbarenPlatzhalter)
{
  CLogMitschnitt log;
  {
    // With no file and no remembered size, the placeholder measures 64 by 64 and is drawn in
    // magenta; the failure is also logged as an error.
    CDateiGrafikObjekt3D fehlt("%Grafiken%gibtesnicht.png", 0, false);
    EXPECT_TRUE(fehlt.istPlatzhalter());
    EXPECT_EQ(fehlt.getGroesse(), CIntvector2D(64, 64));
    EXPECT_EQ(fehlt.getOriginalBreite(), 64);
    EXPECT_EQ(fehlt.getAusschnitt(), CRechteck(0, 0, 64, 64));
    EXPECT_GE(log.anzahl(CLog::EStufe::Fehler), 1u);
    IGrafikObjekt & ziel = u.flaeche(64, 64, cSchwarz);
    u.grafik->malen(ziel, fehlt, 0, 0, 0xFFFFFFFFu);
    EXPECT_EQ(u.lies(ziel).bei(4, 4), cMagenta);
  }
  // A size the cache knows is kept, so that the layout keeps its place.
  COriginalGrafikGroessen::trageEin("global/grafik/auchnicht.png", CIntvector2D(200, 40));
  // The entry was made under the resolved path, while the picture is asked for with the path
  // variable; both must lead to the same key for 200 by 40 to be found.
  CDateiGrafikObjekt3D bekannt("%Grafiken%auchnicht.png", 0, false);
  EXPECT_EQ(bekannt.getGroesse(), CIntvector2D(200, 40));
}

TEST_F(BildArtenDisplayTest, ZeichenflaechenUndIhreMasken)
{
  // A mask is asked for, but colour 0 means no key, so none is built and no point counts as
  // transparent.
  CRGBGrafikObjekt3D rgb(64, 32, 0, true);
  EXPECT_TRUE(rgb.IstZeichenflaeche());
  EXPECT_FALSE(rgb.IstBackbuffer());
  EXPECT_EQ(rgb.getGrafikDateiName().getName(), "Zeichenflaeche");
  EXPECT_EQ(rgb.getAusschnitt(), CRechteck(0, 0, 64, 32));
  EXPECT_NE(rgb.getSurface(), nullptr);
  EXPECT_FALSE(rgb.hatTransparenzMaske());
  EXPECT_FALSE(rgb.bistDuAnDieserStelleDurchsichtig(CIntvector2D(1, 1)));

  // With a key the mask covers the whole surface, hence the checks at two opposite corners.
  CARGBGrafikObjekt3D argb(16, 16, 0xFFFF00FFu, true);
  EXPECT_TRUE(argb.hatTransparenzMaske());
  EXPECT_TRUE(argb.bistDuAnDieserStelleDurchsichtig(CIntvector2D(0, 0)));
  EXPECT_TRUE(argb.bistDuAnDieserStelleDurchsichtig(CIntvector2D(15, 15)));
  EXPECT_EQ(argb.getTransparentfarbe(), 0xFFFF00FFu);
}

TEST_F(BildArtenDisplayTest, BackbufferBildZeigtAufDenRueckpuffer)
{
  {
    CBackbufferGrafikObjekt3D rueck;
    EXPECT_TRUE(rueck.IstBackbuffer());
    EXPECT_EQ(rueck.getSurface(), u.grafik->getBackBufferSurface());
    EXPECT_EQ(rueck.getGroesse(), CIntvector2D(320, 240));
    // The back buffer's size is not rounded to powers of two: 320 by 240 stays as it is, where a
    // texture would need 512 by 256.
    EXPECT_EQ(rueck.getTexturGroesse(), CFloatVektor2D(320.0f, 240.0f));
    rueck.fuelle(CRechteck(0, 0, 10, 10), cGruen);
    EXPECT_EQ(u.lies(u.grafik->getBackBufferSurface()).bei(5, 5), cGruen);
  }
  // Ending the picture leaves the device's back buffer alone.
  u.grafik->getGrafikObjektFabrik()->getBackbufferGrafikObjekt()->fuelle(CRechteck(0, 0, 4, 4), cBlau);
  EXPECT_EQ(u.lies(u.grafik->getBackBufferSurface()).bei(1, 1), cBlau);
}

TEST_F(BildArtenDisplayTest, KopieTeiltDieTexturOhneSieFreizugeben)
{
  CDateiGrafikObjekt3D original(png("teil.png", 32, 32, cGruen), 0, false);
  {
    // The copy uses the same texture but is not the one to release it. Its cut-out is its own, so
    // changing it leaves the original's at the full 32 by 32.
    CDateiGrafikObjekt3D kopie(original);
    EXPECT_EQ(kopie.getTextur(), original.getTextur());
    EXPECT_FALSE(kopie.getTexturLoeschen());
    kopie.setAusschnitt(CRechteck(8, 8, 8, 8));
    EXPECT_EQ(original.getAusschnitt(), CRechteck(0, 0, 32, 32));
    EXPECT_EQ(kopie.getOriginalAusschnitt(), CRechteck(8, 8, 8, 8));
  }
  IGrafikObjekt & ziel = u.flaeche(32, 32, cSchwarz);
  // Drawn after the copy has ended: green at (20, 20) shows that the shared texture outlived it.
  u.grafik->malen(ziel, original, 0, 0, 0xFFFFFFFFu);
  EXPECT_EQ(u.lies(ziel).bei(20, 20), cGruen);
}
