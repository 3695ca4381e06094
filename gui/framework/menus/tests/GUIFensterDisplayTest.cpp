// A statistics chart, the tooltip window and the loading screen drawn by the OpenGL engine in a real
// window and read back from the back buffer; the pictures are those the build generates into data/.

#include "foundation/CDateiName.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/CRechteckeVerzeichnis.h"
#include "foundation/tests/TestDatenWurzel.h"
#include "graphics/CGrafik3D.h"
#include "graphics/CGrafikObjektFabrik.h"
#include "graphics/tests/GrafikTestUmgebung.h"
#include "graphics/tests/TestFarben.h"
#include "gui/framework/controls/CToolTip.h"
#include "gui/framework/input/CMausZustand.h"
#include "gui/framework/menus/AStatistikViewAnzahl.h"
#include "gui/framework/menus/CLadeBildschirm.h"
#include "gui/framework/surfaces/CGUIFabrik.h"
#include "gui/framework/surfaces/CZeichenflaechenFabrik.h"
#include "gui/framework/tests/PavrinTestUmgebung.h"
#include "gui/framework/views/AHauptView.h"
#include "platform/windows/CProgrammFenster.h"

#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

namespace
{
// A count chart over three plain pictures, its update opened to the test.
class CAnzeigeStatistikView : public AStatistikViewAnzahl
{
public:
  CAnzeigeStatistikView(const CRechteck & r, IGrafikObjekt * a, IGrafikObjekt * b, IGrafikObjekt * c)
    : AStatistikViewAnzahl(CViewRechteck(r))
  {
    initialisiere(a, b, c);
  }
  using AStatistikViewAnzahl::aktualisiere;
};

class CStatistikAnzeigeHauptView : public AHauptView
{
public:
  CStatistikAnzeigeHauptView() { mZeigeMausZeiger = false; }
};

int anzahlStatistikPixel(const SPixel & p, const CRechteck & r, const std::function<bool(D3DCOLOR)> & gilt)
{
  int n = 0;
  for (int y = r.getPositionY(); y < r.getPositionY() + r.getHoehe(); ++y)
    for (int x = r.getPositionX(); x < r.getPositionX() + r.getBreite(); ++x)
      n += gilt(p.bei(x, y)) ? 1 : 0;
  return n;
}

bool istHell(D3DCOLOR c) { return (c & 0xFFu) > 0xC0u && ((c >> 8) & 0xFFu) > 0xC0u && ((c >> 16) & 0xFFu) > 0xC0u; }
bool istDunkel(D3DCOLOR c) { return (c & 0xFFu) < 0x60u && ((c >> 8) & 0xFFu) < 0x60u && ((c >> 16) & 0xFFu) < 0x60u; }

// A data root with the generated pictures the three windows load, a window of 320 x 240 and the
// user-interface module on it; the test body gets the engine.
class GUIFensterDisplayTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    const std::filesystem::path grafiken = std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data/global/grafik";
    std::filesystem::create_directories(mWurzel.pfad() / "grafik/startmenue");
    std::filesystem::create_directories(mWurzel.pfad() / "grafik/ingamemenue/blenden");
    for (const char * datei : {"mauszeiger.png", "leer.png", "startmenue/bitte_warten.png",
                               "ingamemenue/blenden/tooltipp.png"})
    {
      ASSERT_TRUE(std::filesystem::exists(grafiken / datei)) << datei << " fehlt: das Ziel bilder baut es";
      std::filesystem::copy_file(grafiken / datei, mWurzel.pfad() / "grafik" / datei);
    }
    mWurzel.schreibe("global/data/config/PfadeVerzeichnis.cfg",
                     "{\n%ConfigDir% = benutzer/config/\n%Startmenue% = grafik/startmenue/\n"
                     "%Ingamemenue% = grafik/ingamemenue/\n}\n");
    CPfadeVerzeichnis::zuruecksetzen();
    CRechteckeVerzeichnis::zuruecksetzen();
    CDateiName::setWeltenPfad("");
    std::string fehler;
    mFenster = CProgrammFenster::erstelle("GUIFensterTest", 320, 240, true, fehler);
    ASSERT_TRUE(mFenster) << fehler;
    mManager = std::make_unique<CPavrinManager>(mFenster->getHandle(), 320, 240, 16, true);
    grafik = mManager->getGrafikEngine3D();
    ASSERT_TRUE(grafik && grafik->istBereit());
  }
  void TearDown() override
  {
    CLadeBildschirm::loescheLadeSchirm();
    if (mManager)
      mManager->getZeichenflaechenFabrik().recycleAlleZeichenflaechen();
    mManager.reset();
    mFenster.reset();
    CRechteckeVerzeichnis::zuruecksetzen();
    CPfadeVerzeichnis::zuruecksetzen();
  }

  SPixel lies()
  {
    SPixel p;
    D3DSURFACE_DESC beschreibung;
    IDirect3DSurface8 * flaeche = grafik->getBackBufferSurface();
    EXPECT_TRUE(flaeche && SUCCEEDED(flaeche->GetDesc(&beschreibung)));
    grafik->getDevice()->lesePixel(flaeche, p.farben);
    p.breite = static_cast<int>(beschreibung.Width);
    p.hoehe = static_cast<int>(beschreibung.Height);
    return p;
  }
  void leereBackbuffer() { grafik->getGrafikObjektFabrik()->getBackbufferGrafikObjekt()->clear(); }
  CPavrinManager & manager() { return *mManager; }

  CGrafik3D * grafik = nullptr;

private:
  CTestDatenWurzel mWurzel;
  std::unique_ptr<CProgrammFenster> mFenster;
  std::unique_ptr<CPavrinManager> mManager;
};
} // namespace

// Bars of three colours grow from each group's bottom edge to their share of the scale.
TEST_F(GUIFensterDisplayTest, StatistikBalkenImBackbuffer)
{
  {
    CRechteckeVerzeichnis layout;
    // Each group 100 pixels high, so a bar's pixels are its percent.
    layout.setRechteck("StatistikGruppe1", CFloatRechteck(0.0f, 0.0f, 33.0f, 50.0f));
    layout.setRechteck("StatistikGruppe2", CFloatRechteck(33.0f, 0.0f, 33.0f, 50.0f));
    layout.setRechteck("StatistikGruppe3", CFloatRechteck(66.0f, 0.0f, 33.0f, 50.0f));
  }
  IGrafikObjekt * bilder[3];
  const D3DCOLOR farben[3] = {cRot, cGruen, cBlau};
  for (int i = 0; i < 3; ++i)
  {
    bilder[i] = &grafik->produziereGrafikObjektARGB(8, 8, 0, false);
    bilder[i]->fuelle(CRechteck(0, 0, 8, 8), farben[i]);
  }
  {
    CStatistikAnzeigeHauptView haupt;
    // 300 wide: each group is 99 pixels wide, its bars 22 % of that.
    auto * chart = new CAnzeigeStatistikView(CRechteck(10, 20, 300, 200), bilder[0], bilder[1], bilder[2]);
    haupt.fuegeZu(chart);
    chart->aktualisiere(20, 10, 5, 0, 40, 0, 0, 0, 30);
    leereBackbuffer();
    haupt.zeigeDich();
    const SPixel p = lies();
    ASSERT_EQ(p.breite, 320);
    // Group 1 at x 10: bars at 8, 39 and 70 % of 99 pixels; the scale is 40, so 50, 25 and 12 %.
    const int unten = 20 + 100;
    EXPECT_EQ(p.bei(10 + 12, unten - 1), cRot);
    EXPECT_EQ(p.bei(10 + 12, unten - 49), cRot);
    EXPECT_NE(p.bei(10 + 12, unten - 52), cRot);
    EXPECT_EQ(p.bei(10 + 44, unten - 24), cGruen);
    EXPECT_NE(p.bei(10 + 44, unten - 27), cGruen);
    EXPECT_EQ(p.bei(10 + 75, unten - 11), cBlau);
    EXPECT_NE(p.bei(10 + 75, unten - 14), cBlau);
    // Group 2's middle bar fills the whole group; an empty bar draws nothing.
    EXPECT_EQ(p.bei(10 + 99 + 44, 21), cGruen);
    EXPECT_EQ(anzahlStatistikPixel(p, CRechteck(10 + 99 + 8, 20, 20, 100), [](D3DCOLOR c) { return c == cRot; }), 0);
    // Group 3's right bar: 30 of 40 is 75 %.
    EXPECT_EQ(p.bei(10 + 198 + 75, unten - 74), cBlau);
    EXPECT_NE(p.bei(10 + 198 + 75, unten - 77), cBlau);
  }
  for (IGrafikObjekt * bild : bilder)
    grafik->recycleGrafikObjekt(bild);
}

// The tooltip shows the text of the view under the mouse in its picture, its bottom edge on the layout
// rectangle's; above the fitted window nothing of it is drawn.
TEST_F(GUIFensterDisplayTest, ToolTipPasstSichDemTextAn)
{
  CRechteckeVerzeichnis().setRechteck("ToolTipText", CFloatRechteck(5.0f, 10.0f, 90.0f, 80.0f));
  {
    CStatistikAnzeigeHauptView haupt;
    haupt.setToolTip("");
    auto * ziel = new CTView(CViewRechteck(CRechteck(0, 0, 320, 100)));
    ziel->setToolTip("Feriant");
    haupt.fuegeZu(ziel);
    auto * tip = new CToolTip(CViewRechteck(CRechteck(10, 130, 300, 100)));
    manager().getGUIFabrik()->dekoriereRealARGB(tip, CFloatVektor2D(1.0f, 1.0f));
    haupt.fuegeZu(tip);
    CMausZustand maus;
    maus.setRelativeMausPosition(CIntvector2D(50, 50));
    haupt.verteileMausEingabe(&maus);
    ASSERT_TRUE(tip->istSichtbar());
    const int oben = tip->getPositionY();
    EXPECT_GT(oben, 140) << "one line is far less than the full window";
    EXPECT_LT(oben, 220);

    leereBackbuffer();
    haupt.zeigeDich();
    const SPixel p = lies();
    // Nothing above the window's top, the picture inside it down to the layout's bottom edge.
    EXPECT_EQ(anzahlStatistikPixel(p, CRechteck(10, 130, 300, oben - 131), [](D3DCOLOR c) { return c != cSchwarz; }), 0);
    // Near the bottom edge the picture's lower, warmer shade: drawn, not the cleared background.
    EXPECT_NE(p.bei(60, 226), cSchwarz);
    EXPECT_GT((p.bei(60, 226) >> 16) & 0xFFu, 0xC0u);
    EXPECT_TRUE(istHell(p.bei(160, oben + 12)));
    // Dark text on the light picture.
    EXPECT_GT(anzahlStatistikPixel(p, CRechteck(25, oben, 270, 230 - oben), istDunkel), 10);

    // A view without a text hides it.
    ziel->setToolTip("");
    haupt.verteileMausEingabe(&maus);
    EXPECT_FALSE(tip->istSichtbar());
  }
}

// The loading screen covers the screen with its picture and writes both texts in white; a second call
// writes the new step text.
TEST_F(GUIFensterDisplayTest, LadeBildschirmZeigtSeineTexte)
{
  {
    CRechteckeVerzeichnis layout;
    layout.setRechteck("SpielAnsicht", CFloatRechteck(0.0f, 0.0f, 100.0f, 100.0f));
    layout.setRechteck("LadeSchirm_BitteWarten", CFloatRechteck(0.0f, 30.0f, 100.0f, 12.0f));
    layout.setRechteck("LadeSchirm_InfoText", CFloatRechteck(0.0f, 60.0f, 100.0f, 12.0f));
  }
  leereBackbuffer();
  CLadeBildschirm::zeigeLadeSchirm(L"Erster Schritt");
  CLadeBildschirm::zeigeLadeSchirm(L"Zweiter Schritt");
  const SPixel p = lies();
  ASSERT_EQ(p.breite, 320);
  // The dark picture fills the screen; the texts stand out in white within their bands only.
  EXPECT_TRUE(istDunkel(p.bei(160, 20)) && p.bei(160, 20) != cSchwarz);
  EXPECT_TRUE(istDunkel(p.bei(160, 200)) && p.bei(160, 200) != cSchwarz);
  EXPECT_GT(anzahlStatistikPixel(p, CRechteck(0, 72, 320, 29), istHell), 20);
  EXPECT_GT(anzahlStatistikPixel(p, CRechteck(0, 144, 320, 29), istHell), 20);
  EXPECT_EQ(anzahlStatistikPixel(p, CRechteck(0, 110, 320, 30), istHell), 0);
  EXPECT_EQ(anzahlStatistikPixel(p, CRechteck(0, 190, 320, 40), istHell), 0);
}
