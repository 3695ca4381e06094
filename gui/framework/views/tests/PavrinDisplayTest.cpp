/*
 * Draws a small tree of views through a CPavrinManager into a real 320 x 240 window and compares
 * single pixels read back from the back buffer. The fixture builds the window first, then the
 * manager on its handle, and borrows the engine from the manager. The test draws one frame, moves
 * a window and draws a second frame.
 */
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/tests/TestDatenWurzel.h"
#include "graphics/CGrafik3D.h"
#include "graphics/CGrafikObjekt3D.h"
#include "graphics/CGrafikObjektFabrik.h"
#include "graphics/tests/GrafikTestUmgebung.h"
#include "graphics/tests/TestFarben.h"
#include "gui/framework/decorators/CHintergrundGrafikDekorierer.h"
#include "gui/framework/surfaces/CGUIFabrik.h"
#include "gui/framework/surfaces/CZeichenflaeche.h"
#include "gui/framework/surfaces/CZeichenflaechenFabrik.h"
#include "gui/framework/tests/PavrinTestUmgebung.h"
#include "platform/windows/CProgrammFenster.h"

#include <gtest/gtest.h>

// The view tree in a real window under the OpenGL engine: what reaches the back buffer is read back.
class PavrinDisplayTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    mWurzel.schreibe("global/data/config/PfadeVerzeichnis.cfg", "{\n%ConfigDir% = benutzer/config/\n}\n");
    CPfadeVerzeichnis::zuruecksetzen();
    std::string fehler;
    mFenster = CProgrammFenster::erstelle("Test", 320, 240, true, fehler);
    ASSERT_TRUE(mFenster) << fehler;
    manager = std::make_unique<CPavrinManager>(mFenster->getHandle(), 320, 240, 16, true);
    grafik = manager->getGrafikEngine3D();
    ASSERT_TRUE(grafik && grafik->istBereit());
  }
  void TearDown() override
  {
    // The manager was built on the window's handle, so it goes first. Left to the destructors the
    // order would be reversed, because mFenster is declared after manager and members die last to
    // first.
    manager.reset();
    mFenster.reset();
    CPfadeVerzeichnis::zuruecksetzen();
  }
  SPixel backbuffer() const
  {
    SPixel p;
    D3DSURFACE_DESC beschreibung;
    IDirect3DSurface8 * flaeche = grafik->getBackBufferSurface();
    // Without a surface or its description the SPixel goes back as constructed; the test checks
    // the width of its first read before it looks at pixels.
    if (!flaeche || FAILED(flaeche->GetDesc(&beschreibung)))
      return p;
    grafik->getDevice()->lesePixel(flaeche, p.farben);
    p.breite = static_cast<int>(beschreibung.Width);
    p.hoehe = static_cast<int>(beschreibung.Height);
    return p;
  }
  IGrafikObjekt & bild(int breite, int hoehe, D3DCOLOR farbe)
  {
    IGrafikObjekt & b = grafik->produziereGrafikObjektARGB(breite, hoehe, 0, false);
    b.fuelle(CRechteck(0, 0, breite, hoehe), farbe);
    return b;
  }

  std::unique_ptr<CPavrinManager> manager;
  CGrafik3D * grafik = nullptr;
  std::vector<std::string> protokoll;

private:
  CTestDatenWurzel mWurzel;
  std::unique_ptr<CProgrammFenster> mFenster;
};

TEST_F(PavrinDisplayTest, EinViewBaumLandetUeberSeineFlaechenImBackbuffer)
{
  CGUIFabrik & gui = *manager->getGUIFabrik();
  // The root paints the screen: the back buffer is its surface.
  auto wurzel = std::make_unique<CProtokollView>("W", CRechteck(0, 0, 320, 240), protokoll);
  gui.dekoriereBackbuffer(wurzel.get());
  wurzel->erstelleEigeneZeichenflaeche(manager->getZeichenflaechenFabrik().getNullZeichenflaeche());
  wurzel->fuellFarbe = cSchwarz;

  // A window with its own render target, and a view drawing into a window of it.
  auto * fenster = new CProtokollView("F", CRechteck(20, 20, 100, 80), protokoll);
  gui.dekoriereReal(fenster, CFloatVektor2D(1.0f, 1.0f));
  fenster->fuellFarbe = cRot;
  auto * drin = new CProtokollView("D", CRechteck(10, 10, 30, 30), protokoll);
  drin->fuellFarbe = cBlau;
  fenster->fuegeZu(drin);
  wurzel->fuegeZu(fenster);

  // A view straight on the back buffer that draws a picture, clipped to its own rectangle.
  auto * bildView = new CProtokollView("B", CRechteck(200, 100, 50, 50), protokoll);
  // The picture is larger than its view: unclipped it would reach (279, 179), clipped it ends at
  // (249, 149).
  bildView->bild = &bild(80, 80, cGruen);
  wurzel->fuegeZu(bildView);

  // A 20 x 20 picture stretched over a 60 x 40 decorator.
  auto * innen = new CProtokollView("I", CRechteck(150, 20, 60, 40), protokoll);
  wurzel->fuegeZu(gui.dekoriereHintergrund(bild(20, 20, cWeiss), innen));

  grafik->getGrafikObjektFabrik()->getBackbufferGrafikObjekt()->clear();
  wurzel->zeigeDich();
  wurzel->zeigeUnterViews();
  // This copy brings what was drawn into the window's own render target to the back buffer, so it
  // has to come before the pixels are read.
  wurzel->kopiereZeichenflaecheAufBackbuffer(CIntvector2D(0, 0));
  EXPECT_EQ(protokoll, (std::vector<std::string>{"W", "F", "D", "B", "I"}));

  const SPixel p = backbuffer();
  ASSERT_EQ(p.breite, 320);
  // The window covers x 20 to 119 and y 20 to 99, so (119, 99) is its last pixel and (120, 100)
  // lies just outside.
  EXPECT_EQ(p.bei(25, 25), cRot);
  EXPECT_EQ(p.bei(119, 99), cRot);
  EXPECT_EQ(p.bei(120, 100), cSchwarz);
  // The child's position counts from the window's corner: 20 + 10 = 30, and with 30 pixels it ends
  // at 59.
  EXPECT_EQ(p.bei(30, 30), cBlau);
  EXPECT_EQ(p.bei(59, 59), cBlau);
  EXPECT_EQ(p.bei(60, 60), cRot);
  EXPECT_EQ(p.bei(200, 100), cGruen);
  EXPECT_EQ(p.bei(249, 149), cGruen);
  EXPECT_EQ(p.bei(250, 150), cSchwarz);
  EXPECT_EQ(p.bei(151, 21), cWeiss);
  EXPECT_EQ(p.bei(208, 58), cWeiss);
  EXPECT_EQ(p.bei(211, 30), cSchwarz);
  EXPECT_EQ(p.bei(5, 5), cSchwarz);

  // Moving the real window shows it at its new place in the next frame.
  fenster->verschiebeUm(CIntvector2D(100, 100));
  // The next walk does not draw the root itself, so its black fill cannot cover the window's old
  // place; this clear does.
  grafik->getGrafikObjektFabrik()->getBackbufferGrafikObjekt()->clear();
  wurzel->zeigeUnterViews();
  wurzel->kopiereZeichenflaecheAufBackbuffer(CIntvector2D(0, 0));
  const SPixel q = backbuffer();
  // The window's corner is now at 20 + 100 = 120 and its child's at 130.
  EXPECT_EQ(q.bei(125, 125), cRot);
  EXPECT_EQ(q.bei(135, 135), cBlau);
  EXPECT_EQ(q.bei(25, 25), cSchwarz);
  // The views go while the manager still lives; TearDown destroys it afterwards.
  wurzel.reset();
}
