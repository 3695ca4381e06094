#include "foundation/CRechteck.h"
#include "graphics/tests/TestFarben.h"
#include "graphics/CDateiGrafikObjekt3D.h"
#include "graphics/CGrafikObjektFabrik.h"
#include "graphics/tests/GrafikTestUmgebung.h"
#include "platform/d3d/tests/TestHilfen.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
} // namespace

// The pool on the device: pictures of one file share one texture however they are cut, and the
// texture stays as long as any of them is shown.
class CGrafikObjekt3DFabrikDisplayTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_EQ(u.starte(), "");
    // Left half red, right half green.
    std::filesystem::create_directories(u.wurzel().pfad() / "global/grafik");
    testbilder::schreibePng((u.wurzel().pfad() / "global/grafik/blatt.png").string(), 32, 16,
                            testbilder::male(32, 16, [](int x, int) { return x < 16 ? cRot : cGruen; }));
  }

  IGrafikObjekt & hole(const CRechteck * ausschnitt)
  {
    return u.grafik->produziereGrafikObjektAusDatei(std::string("%Grafiken%blatt.png"), 0, false, ausschnitt);
  }
  static IDirect3DTexture8 * textur(IGrafikObjekt & bild) { return dynamic_cast<CGrafikObjekt3D &>(bild).getTextur(); }

  // The colour in the middle of the picture drawn at the top left of a black surface.
  D3DCOLOR gezeigt(IGrafikObjekt & bild)
  {
    IGrafikObjekt & ziel = u.flaeche(32, 16, cSchwarz);
    u.grafik->malen(ziel, bild, 0, 0, &bild.getAusschnitt(), 0xFFFFFFFFu);
    const D3DCOLOR farbe = u.lies(ziel).bei(bild.getAusschnitt().getBreite() / 2, bild.getAusschnitt().getHoehe() / 2);
    u.grafik->recycleGrafikObjekt(&ziel);
    return farbe;
  }

  CGrafikTestUmgebung u;
};

TEST_F(CGrafikObjekt3DFabrikDisplayTest, AusschnitteTeilenDieTexturUndUeberlebenIhreVorlage)
{
  const CRechteck links(0, 0, 16, 16);
  const CRechteck rechts(16, 0, 16, 16);
  IGrafikObjekt & a = hole(&links);
  IGrafikObjekt & b = hole(&rechts);
  ASSERT_NE(&a, &b);
  EXPECT_EQ(textur(a), textur(b));
  EXPECT_EQ(&hole(&links), &a);
  EXPECT_EQ(gezeigt(a), cRot);
  EXPECT_EQ(gezeigt(b), cGruen);

  // The first picture ends while the copy still shows the texture.
  u.grafik->recycleGrafikObjekt(&a);
  u.grafik->recycleGrafikObjekt(&a);
  EXPECT_EQ(gezeigt(b), cGruen);
  IGrafikObjekt & wieder = hole(&links);
  EXPECT_EQ(textur(wieder), textur(b));
  EXPECT_EQ(gezeigt(wieder), cRot);

  // A request for the whole picture never gets a cut-out.
  IGrafikObjekt & ganz = hole(nullptr);
  EXPECT_EQ(ganz.getAusschnitt(), CRechteck(0, 0, 32, 16));
  EXPECT_EQ(textur(ganz), textur(b));

  CGrafikObjektFabrik & fabrik = *u.grafik->getGrafikObjektFabrik();
  const std::size_t vorher = fabrik.getAnzahlGrafikObjekte();
  u.grafik->recycleGrafikObjekt(&b);
  u.grafik->recycleGrafikObjekt(&wieder);
  u.grafik->recycleGrafikObjekt(&ganz);
  EXPECT_EQ(fabrik.getAnzahlGrafikObjekte(), vorher - 3);
  EXPECT_EQ(fabrik.getVorlage(CDateiName("%Grafiken%blatt.png").getName()), nullptr);
}

TEST_F(CGrafikObjekt3DFabrikDisplayTest, RueckpufferBildDecktDenBildschirm)
{
  IGrafikObjekt * rueck = u.grafik->getGrafikObjektFabrik()->getBackbufferGrafikObjekt();
  ASSERT_NE(rueck, nullptr);
  EXPECT_TRUE(rueck->IstBackbuffer());
  EXPECT_EQ(rueck->getAusschnitt(), CRechteck(0, 0, 320, 240));
}
