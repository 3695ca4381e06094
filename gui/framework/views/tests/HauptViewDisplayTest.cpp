#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/tests/TestDatenWurzel.h"
#include "graphics/CGrafik3D.h"
#include "graphics/CGrafikObjektFabrik.h"
#include "graphics/tests/GrafikTestUmgebung.h"
#include "graphics/tests/TestFarben.h"
#include "gui/framework/decorators/CRahmenDekorierer.h"
#include "gui/framework/input/CMausZustand.h"
#include "gui/framework/tests/PavrinTestUmgebung.h"
#include "gui/framework/views/AHauptView.h"
#include "gui/framework/views/CMausZeiger.h"
#include "gui/framework/views/CSkalierteGrafikView.h"
#include "gui/framework/views/CTextFeld.h"
#include "platform/windows/CProgrammFenster.h"

#include <filesystem>

#include <gtest/gtest.h>

namespace
{
class CAnzeigeHauptView : public AHauptView
{
public:
  using AHauptView::verarbeiteMausEingabeUnabhaengigVonUnterviews;
};

int anzahlPixel(const SPixel & p, const CRechteck & r, bool (*gilt)(D3DCOLOR))
{
  int n = 0;
  for (int y = r.getPositionY(); y < r.getPositionY() + r.getHoehe(); ++y)
    for (int x = r.getPositionX(); x < r.getPositionX() + r.getBreite(); ++x)
      n += gilt(p.bei(x, y)) ? 1 : 0;
  return n;
}
} // namespace

// The root view with a framed text field, a stretched picture and the mouse pointer, drawn by the
// OpenGL engine in a real window and read back from the back buffer. The pointer and the frame strips
// are the pictures the build generates into data/.
TEST(HauptViewDisplayTest, TextRahmenBildUndZeigerLandenImBackbuffer)
{
  CTestDatenWurzel wurzel;
  const std::filesystem::path grafiken = std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data/global/grafik";
  std::filesystem::create_directories(wurzel.pfad() / "grafik/startmenue/allgemein");
  for (const char * datei : {"mauszeiger.png", "startmenue/allgemein/RahmenHorizontal.bmp",
                             "startmenue/allgemein/RahmenVertikal.bmp"})
  {
    ASSERT_TRUE(std::filesystem::exists(grafiken / datei)) << datei << " fehlt: das Ziel bilder baut es";
    std::filesystem::copy_file(grafiken / datei, wurzel.pfad() / "grafik" / datei);
  }
  wurzel.schreibe("global/data/config/PfadeVerzeichnis.cfg",
                  "{\n%ConfigDir% = benutzer/config/\n%Startmenue% = grafik/startmenue/\n}\n");
  CPfadeVerzeichnis::zuruecksetzen();
  std::string fehler;
  std::unique_ptr<CProgrammFenster> fenster = CProgrammFenster::erstelle("Test", 320, 240, true, fehler);
  ASSERT_TRUE(fenster) << fehler;
  {
    CPavrinManager manager(fenster->getHandle(), 320, 240, 16, true);
    CGrafik3D * grafik = manager.getGrafikEngine3D();
    ASSERT_TRUE(grafik && grafik->istBereit());
    {
      CAnzeigeHauptView haupt;
      // A framed text field; its own background would hide the frame, so it has none.
      auto * feld = new CTextFeld(CRechteck(20, 20, 200, 40), 0xFFFFFFFFu, 0);
      feld->setText(L"Feriant");
      feld->setTextFormat(37);
      auto * rahmen = new CRahmenDekorierer(*feld);
      rahmen->fuegeZu(feld);
      rahmen->setRahmenStaerke(3);
      rahmen->setAlphawert(0xFFFFFFFFu);
      haupt.fuegeZu(rahmen);
      haupt.fuegeZu(new CTextFeld(CRechteck(20, 180, 80, 30), 0xFFFFFFFFu, 0xFF0000FFu));
      // A field whose background stays below the threshold paints nothing of it.
      auto * durchsichtig = new CTextFeld(CRechteck(240, 20, 60, 20), 0xFFFFFFFFu, 0x01000000u);
      haupt.fuegeZu(durchsichtig);
      // A 20 x 20 green picture stretched to 60 x 40.
      IGrafikObjekt & gruen = grafik->produziereGrafikObjektARGB(20, 20, 0, false);
      gruen.fuelle(CRechteck(0, 0, 20, 20), cGruen);
      auto * bild = new CSkalierteGrafikView(CRechteck(100, 100, 60, 40), gruen, CIntvector2D(60, 40));
      bild->setGrafikObjektBeimZerstoerenLoeschen(true);
      haupt.fuegeZu(bild);
      CMausZustand maus;
      maus.setX(250);
      maus.setY(170);
      haupt.verarbeiteMausEingabeUnabhaengigVonUnterviews(&maus);

      grafik->getGrafikObjektFabrik()->getBackbufferGrafikObjekt()->clear();
      haupt.zeigeDich();

      SPixel p;
      D3DSURFACE_DESC beschreibung;
      IDirect3DSurface8 * flaeche = grafik->getBackBufferSurface();
      ASSERT_TRUE(flaeche && SUCCEEDED(flaeche->GetDesc(&beschreibung)));
      grafik->getDevice()->lesePixel(flaeche, p.farben);
      p.breite = static_cast<int>(beschreibung.Width);
      p.hoehe = static_cast<int>(beschreibung.Height);
      ASSERT_EQ(p.breite, 320);

      // The frame's strips lie along the field's inner edges, in their own colours.
      const auto nichtSchwarz = [](D3DCOLOR c) { return (c & 0x00FFFFFFu) != 0; };
      EXPECT_EQ(anzahlPixel(p, CRechteck(20, 20, 200, 3), nichtSchwarz), 600);
      EXPECT_EQ(anzahlPixel(p, CRechteck(20, 57, 200, 3), nichtSchwarz), 600);
      EXPECT_EQ(anzahlPixel(p, CRechteck(20, 20, 3, 40), nichtSchwarz), 120);
      EXPECT_EQ(anzahlPixel(p, CRechteck(217, 20, 3, 40), nichtSchwarz), 120);
      EXPECT_EQ(anzahlPixel(p, CRechteck(20, 60, 200, 3), nichtSchwarz), 0);
      EXPECT_EQ(p.bei(26, 26), cSchwarz);
      // The text is centred inside the frame.
      const auto hell = [](D3DCOLOR c) { return (c & 0xFFu) > 0xC0u && ((c >> 8) & 0xFFu) > 0xC0u; };
      EXPECT_GT(anzahlPixel(p, CRechteck(60, 24, 120, 32), hell), 20);
      // A background above the threshold fills the field; one at it paints nothing.
      EXPECT_EQ(p.bei(30, 190), cBlau);
      EXPECT_EQ(p.bei(99, 209), cBlau);
      EXPECT_EQ(p.bei(270, 30), cSchwarz);
      // The stretched picture fills exactly its target size.
      EXPECT_EQ(p.bei(100, 100), cGruen);
      EXPECT_EQ(p.bei(158, 138), cGruen);
      EXPECT_EQ(p.bei(161, 141), cSchwarz);
      EXPECT_EQ(p.bei(98, 98), cSchwarz);
      // The pointer lies over everything, its hot spot on the mouse position.
      const CIntvector2D hotSpot = haupt.getMausZeiger().getHotSpot();
      const CRechteck zeiger(250 - hotSpot.getX(), 170 - hotSpot.getY(), 40, 40);
      EXPECT_GT(anzahlPixel(p, zeiger, nichtSchwarz), 50);
      EXPECT_EQ(anzahlPixel(p, CRechteck(180, 150, 60, 10), nichtSchwarz), 0);
    }
    manager.getZeichenflaechenFabrik().recycleAlleZeichenflaechen();
  }
  fenster.reset();
  CPfadeVerzeichnis::zuruecksetzen();
}
