#include "gui/framework/decorators/CHintergrundGrafikDekorierer.h"
#include "gui/framework/decorators/CRahmenDekorierer.h"
#include "gui/framework/surfaces/CGUIFabrik.h"
#include "gui/framework/surfaces/CZeichenflaeche.h"
#include "gui/framework/surfaces/CZeichenflaechenFabrik.h"
#include "gui/framework/tests/PavrinTestUmgebung.h"

#include <gtest/gtest.h>

class CDekoriererTest : public ::testing::Test
{
protected:
  CGUIFabrik & gui() { return *u.manager->getGUIFabrik(); }

  CPavrinTestUmgebung u;
  // The CProtokollView objects write into this list; an entry "V" shows that the content behind a
  // decorator was drawn as well.
  std::vector<std::string> protokoll;
};

TEST_F(CDekoriererTest, DerStapelFolgtDerInnerstenView)
{
  IGrafikObjekt & bild = u.grafik.produziereGrafikObjektARGB(10, 10, 0, false);
  auto * view = new CProtokollView("V", CRechteck(5, 5, 40, 20), protokoll);
  CHintergrundGrafikDekorierer * innen = gui().dekoriereHintergrund(bild, view);
  std::unique_ptr<CHintergrundGrafikDekorierer> aussen(gui().dekoriereHintergrund(bild, innen));
  // The outermost decorator takes over the view's place, and everything inside it sits at (0, 0)
  // relative to it.
  EXPECT_EQ(aussen->getPosition(), CIntvector2D(5, 5));
  EXPECT_EQ(innen->getPosition(), CIntvector2D(0, 0));
  // A position set on the innermost view is passed outwards, so the whole stack moves while the
  // inner offsets stay zero.
  view->setPosition(CIntvector2D(10, 20));
  EXPECT_EQ(aussen->getPosition(), CIntvector2D(10, 20));
  EXPECT_EQ(innen->getPosition(), CIntvector2D(0, 0));
  EXPECT_EQ(view->getPosition(), CIntvector2D(0, 0));
  // Shown exactly when the view inside is.
  aussen->setSichtbar(false);
  EXPECT_TRUE(aussen->istSichtbar());
  view->setSichtbar(false);
  EXPECT_FALSE(aussen->istSichtbar());
  // The shared picture is the caller's: taken away before the stack ends.
  innen->setHintergrundGrafik(nullptr);
  aussen->setHintergrundGrafik(nullptr);
  aussen.reset();
  // Each decorator gives back the picture it still holds when it dies. Since both were set to
  // null, the count stays at 0.
  EXPECT_EQ(u.grafik.anzahlRecycle(&bild), 0);
}

TEST_F(CDekoriererTest, HintergrundFuelltDenDekorierer)
{
  auto wurzel = std::make_unique<CProtokollView>("W", CRechteck(0, 0, 800, 600), protokoll);
  // The drawing tests use a scale of 1, so the expected positions and factors below can be read
  // directly as pixels.
  gui().dekoriereReal(wurzel.get(), CFloatVektor2D(1.0f, 1.0f));
  wurzel->erstelleEigeneZeichenflaeche(u.manager->getZeichenflaechenFabrik().getNullZeichenflaeche());
  IGrafikObjekt & bild = u.grafik.produziereGrafikObjektARGB(800, 600, 0, false);
  auto * view = new CProtokollView("V", CRechteck(100, 50, 400, 300), protokoll);
  CHintergrundGrafikDekorierer * deko = gui().dekoriereHintergrund(bild, view);
  deko->setEinfaerbung(0x80FFFFFFu);
  wurzel->fuegeZu(deko);
  // Building the tree may already have drawn something; from here on the list holds just the calls
  // of the next line.
  u.grafik.aufrufe.clear();
  wurzel->zeigeUnterViews();
  const auto gemalt = u.grafik.nur(SZeichenAufruf::EArt::MalenSkaliert);
  ASSERT_EQ(gemalt.size(), 1u);
  EXPECT_EQ(gemalt[0].quelle, &bild);
  // The factor is picture size divided by target size: 800 / 400 and 600 / 300 both give 2, so a
  // value above 1 shrinks the picture.
  EXPECT_EQ(gemalt[0].skalierung, CFloatVektor2D(2.0f, 2.0f));
  EXPECT_EQ(gemalt[0].x, 100.0f);
  EXPECT_EQ(gemalt[0].farbe, 0x80FFFFFFu);
  // The content is drawn too, exactly once; the background does not replace it.
  EXPECT_EQ(protokoll, (std::vector<std::string>{"V"}));
  // The same picture again redraws nothing; null keeps none and gives nothing back at the end.
  u.grafik.aufrufe.clear();
  deko->setHintergrundGrafik(&bild);
  EXPECT_TRUE(u.grafik.aufrufe.empty());
  deko->setHintergrundGrafik(nullptr);
  EXPECT_TRUE(u.grafik.aufrufe.empty());
  wurzel.reset();
  EXPECT_EQ(u.grafik.anzahlRecycle(&bild), 0);
}

// A picture of another size, set after the decorator is in the tree, still covers exactly the
// decorator; one of the first size draws as before.
TEST_F(CDekoriererTest, SpaeteresBildAndererGroesseDecktDenDekorierer)
{
  auto wurzel = std::make_unique<CProtokollView>("W", CRechteck(0, 0, 800, 600), protokoll);
  gui().dekoriereReal(wurzel.get(), CFloatVektor2D(1.0f, 1.0f));
  wurzel->erstelleEigeneZeichenflaeche(u.manager->getZeichenflaechenFabrik().getNullZeichenflaeche());
  IGrafikObjekt & klein = u.grafik.produziereGrafikObjektARGB(4, 4, 0, false);
  IGrafikObjekt & gross = u.grafik.produziereGrafikObjektARGB(80, 40, 0, false);
  IGrafikObjekt & wieKlein = u.grafik.produziereGrafikObjektARGB(4, 4, 0, false);
  CHintergrundGrafikDekorierer * deko =
    gui().dekoriereHintergrund(klein, new CProtokollView("V", CRechteck(10, 10, 40, 20), protokoll));
  wurzel->fuegeZu(deko);
  // The target is 40 by 20: the picture of 80 by 40 needs 2 and 2, the one of 4 by 4 needs 4 / 40
  // = 0.1 and 4 / 20 = 0.2. The factors must therefore be worked out again for each picture
  // instead of being kept from the first.
  const struct
  {
    IGrafikObjekt * bild;
    CFloatVektor2D skalierung;
  } faelle[] = {{&gross, CFloatVektor2D(2.0f, 2.0f)}, {&wieKlein, CFloatVektor2D(0.1f, 0.2f)}};
  for (const auto & fall : faelle)
  {
    u.grafik.aufrufe.clear();
    // Setting another picture draws at once: no call to zeigeUnterViews follows, and yet one call
    // is expected.
    deko->setHintergrundGrafik(fall.bild);
    const auto gemalt = u.grafik.nur(SZeichenAufruf::EArt::MalenSkaliert);
    ASSERT_EQ(gemalt.size(), 1u);
    EXPECT_EQ(gemalt[0].quelle, fall.bild);
    EXPECT_FLOAT_EQ(gemalt[0].skalierung.getX(), fall.skalierung.getX());
    EXPECT_FLOAT_EQ(gemalt[0].skalierung.getY(), fall.skalierung.getY());
  }
  // Leaves the decorator without a picture before the root takes the tree down.
  deko->setHintergrundGrafik(nullptr);
}

TEST_F(CDekoriererTest, DerDekoriererGibtSeinBildZurueck)
{
  IGrafikObjekt & bild = u.grafik.produziereGrafikObjektARGB(8, 8, 0, false);
  {
    // The inner block ends the decorator's life while the picture can still be asked for its
    // recycle count.
    std::unique_ptr<CHintergrundGrafikDekorierer> deko(
      gui().dekoriereHintergrund(bild, new CProtokollView("V", CRechteck(0, 0, 4, 4), protokoll)));
  }
  EXPECT_EQ(u.grafik.anzahlRecycle(&bild), 1);
}

TEST_F(CDekoriererTest, RahmenStreifenLiegenAnDenInnenkanten)
{
  // The sizes are stored under the resolved path and must be known before the frame is built,
  // since its scale factors depend on them.
  u.grafik.dateiGroessen["global/grafik/startmenue/allgemein/RahmenHorizontal.bmp"] = CIntvector2D(256, 12);
  u.grafik.dateiGroessen["global/grafik/startmenue/allgemein/RahmenVertikal.bmp"] = CIntvector2D(12, 256);
  u.wurzel().schreibe("global/data/config/PfadeVerzeichnis.cfg",
                      "{\n%ConfigDir% = benutzer/config/\n%Startmenue% = grafik/startmenue/\n}\n");
  // Comes after the configuration is written and before the frame is built, so that the strips'
  // paths resolve through the %Startmenue% entry above.
  CPfadeVerzeichnis::zuruecksetzen();
  auto wurzel = std::make_unique<CProtokollView>("W", CRechteck(0, 0, 800, 600), protokoll);
  gui().dekoriereReal(wurzel.get(), CFloatVektor2D(1.0f, 1.0f));
  wurzel->erstelleEigeneZeichenflaeche(u.manager->getZeichenflaechenFabrik().getNullZeichenflaeche());
  auto * view = new CProtokollView("V", CRechteck(30, 40, 100, 20), protokoll);
  auto * rahmen = new CRahmenDekorierer(*view);
  rahmen->fuegeZu(view);
  wurzel->fuegeZu(rahmen);
  // Four loads from two file names: the top and bottom strips load the same file separately, and
  // so do the left and right ones.
  ASSERT_EQ(u.grafik.geladeneDateien.size(), 4u);
  u.grafik.aufrufe.clear();
  wurzel->zeigeUnterViews();
  auto streifen = u.grafik.nur(SZeichenAufruf::EArt::MalenSkaliert);
  ASSERT_EQ(streifen.size(), 4u);
  // Top, bottom, left, right; each stretched to its edge and to the thickness 1.
  const std::vector<std::pair<float, float>> orte{{30.0f, 40.0f}, {30.0f, 59.0f}, {30.0f, 40.0f}, {129.0f, 40.0f}};
  // The view covers 100 by 20 at (30, 40), so with thickness 1 the bottom strip starts at 40 + 20
  // - 1 = 59 and the right one at 30 + 100 - 1 = 129.
  for (std::size_t i = 0; i < 4; ++i)
  {
    EXPECT_EQ(streifen[i].x, orte[i].first) << i;
    EXPECT_EQ(streifen[i].y, orte[i].second) << i;
    EXPECT_EQ(streifen[i].farbe, 0xFF000000u);
  }
  // The horizontal picture is 256 by 12: 256 / 100 = 2.56 along the edge and 12 / 1 = 12 across
  // it.
  EXPECT_EQ(streifen[0].skalierung, CFloatVektor2D(2.56f, 12.0f));
  // The vertical picture is 12 by 256: 12 / 1 = 12 across the edge and 256 / 20 = 12.8 along it.
  EXPECT_EQ(streifen[2].skalierung, CFloatVektor2D(12.0f, 12.8f));
  // The stack follows the view; a new thickness counts at the next drawing.
  view->setPosition(CIntvector2D(10, 20));
  EXPECT_EQ(rahmen->getPosition(), CIntvector2D(10, 20));
  rahmen->setRahmenStaerke(3);
  u.grafik.aufrufe.clear();
  rahmen->zeigeDich();
  streifen = u.grafik.nur(SZeichenAufruf::EArt::MalenSkaliert);
  ASSERT_EQ(streifen.size(), 4u);
  EXPECT_NE(streifen[0].quelle, streifen[1].quelle); // each strip a picture of its own
  // Differences are compared, so the place of the stack does not matter: 20 - 3 = 17 here and 100
  // - 3 = 97 between left and right.
  EXPECT_EQ(streifen[1].y - streifen[0].y, 17.0f);
  EXPECT_EQ(streifen[3].x - streifen[2].x, 97.0f);
  // Only the factor across the edge changes with the thickness, 12 / 3 = 4; the one along it stays
  // 2.56.
  EXPECT_EQ(streifen[0].skalierung, CFloatVektor2D(2.56f, 4.0f));
  // A thickness of 0 draws no strip instead of dividing by zero.
  rahmen->setRahmenStaerke(0);
  u.grafik.aufrufe.clear();
  rahmen->zeigeDich();
  EXPECT_TRUE(u.grafik.nur(SZeichenAufruf::EArt::MalenSkaliert).empty());
  wurzel.reset();
  // The list still holds the four strips from the drawing with thickness 3. Their pointers serve
  // as keys for the count, and each picture must have come back exactly once.
  for (const SZeichenAufruf & s : streifen)
    EXPECT_EQ(u.grafik.anzahlRecycle(s.quelle), 1);
}
