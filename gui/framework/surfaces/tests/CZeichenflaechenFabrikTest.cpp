/*
 * Exercises the surface factory through a fixture that gives each test its own module object and
 * recording engine. A test makes real surfaces and windows on them, gives them back, then compares
 * the factory's counts with the engine's log of returned pictures. The last test turns to the GUI
 * factory, which decorates views instead of handing out surfaces.
 */
#include "gui/framework/decorators/CHintergrundGrafikDekorierer.h"
#include "gui/framework/surfaces/CGUIFabrik.h"
#include "gui/framework/surfaces/CVirtuelleZeichenflaeche.h"
#include "gui/framework/surfaces/CZeichenflaeche.h"
#include "gui/framework/surfaces/CZeichenflaechenFabrik.h"
#include "gui/framework/tests/PavrinTestUmgebung.h"

#include <gtest/gtest.h>

class CZeichenflaechenFabrikTest : public ::testing::Test
{
protected:
  CZeichenflaechenFabrik & fabrik() { return u.manager->getZeichenflaechenFabrik(); }
  const CFloatVektor2D eins{1.0f, 1.0f};
  CPavrinTestUmgebung u;
};

TEST_F(CZeichenflaechenFabrikTest, DerBackbufferBleibtNachDemRecyceln)
{
  // The factory gets the address of the pointer because recycling redirects it to the null
  // surface. The back buffer itself survives, and recycling the null surface leaves the pointer
  // where it was.
  CZeichenflaeche * zeiger = &fabrik().getBackbufferZeichenflaeche();
  fabrik().recycleZeichenflaeche(&zeiger);
  EXPECT_TRUE(zeiger->istNullZeichenflaeche());
  EXPECT_TRUE(fabrik().getBackbufferZeichenflaeche().istBackbufferZeichenflaeche());
  zeiger = &fabrik().getNullZeichenflaeche();
  fabrik().recycleZeichenflaeche(&zeiger);
  EXPECT_EQ(zeiger, &fabrik().getNullZeichenflaeche());
}

TEST_F(CZeichenflaechenFabrikTest, RealeFlaecheMitZweiFensternRecyceln)
{
  CZeichenflaeche * real = &fabrik().produziereRealeZeichenflaeche(50, 50, eins);
  // Noted before recycling, since real points elsewhere afterwards. The address serves only as a
  // key into the engine's log.
  IGrafikObjekt * ziel = &real->getGrafikObjekt();
  CZeichenflaeche & a = fabrik().produziereVirtuelleZeichenflaeche(*real, CRechteck(0, 0, 10, 10), eins);
  CZeichenflaeche & b = fabrik().produziereVirtuelleZeichenflaeche(*real, CRechteck(10, 0, 10, 10), eins);
  fabrik().recycleZeichenflaeche(&real);
  EXPECT_EQ(fabrik().getAnzahlReale(), 0u);
  EXPECT_EQ(fabrik().getAnzahlVirtuelle(), 2u);
  EXPECT_EQ(u.grafik.anzahlRecycle(ziel), 1);
  // Both windows outlive the surface they looked onto and are redirected to the null surface, so
  // neither keeps a dangling reference.
  EXPECT_TRUE(static_cast<CVirtuelleZeichenflaeche &>(a).getFremdZeichenflaeche().istNullZeichenflaeche());
  EXPECT_TRUE(static_cast<CVirtuelleZeichenflaeche &>(b).getFremdZeichenflaeche().istNullZeichenflaeche());
}

TEST_F(CZeichenflaechenFabrikTest, AlleEinerKetteRecycelnGibtDasZielEinmalZurueck)
{
  CZeichenflaeche & real = fabrik().produziereRealeZeichenflaeche(50, 50, eins);
  IGrafikObjekt * ziel = &real.getGrafikObjekt();
  CZeichenflaeche & a = fabrik().produziereVirtuelleZeichenflaeche(real, CRechteck(0, 0, 40, 40), eins);
  CZeichenflaeche & b = fabrik().produziereVirtuelleZeichenflaeche(a, CRechteck(0, 0, 30, 30), eins);
  // Third window in a chain: 20 wide inside 30, inside 40, on the real surface of 50. Four
  // surfaces lead to one picture, which must still go back once.
  fabrik().produziereVirtuelleZeichenflaeche(b, CRechteck(0, 0, 20, 20), eins);
  IGrafikObjekt * argb = &fabrik().produziereRealeZeichenflaecheARGB(5, 5, eins).getGrafikObjekt();
  fabrik().recycleAlleZeichenflaechen();
  EXPECT_EQ(fabrik().getAnzahlVirtuelle() + fabrik().getAnzahlReale() + fabrik().getAnzahlRealeARGB(), 0u);
  EXPECT_EQ(u.grafik.anzahlRecycle(ziel), 1);
  EXPECT_EQ(u.grafik.anzahlRecycle(argb), 1);
  EXPECT_TRUE(fabrik().getBackbufferZeichenflaeche().istBackbufferZeichenflaeche());
}

TEST_F(CZeichenflaechenFabrikTest, GUIFabrikDekoriert)
{
  // Declared ahead of the views, which hold a reference to it, so that it is destroyed after them.
  std::vector<std::string> protokoll;
  CGUIFabrik & gui = *u.manager->getGUIFabrik();
  auto * view = new CProtokollView("V", CRechteck(0, 0, 10, 10), protokoll);
  EXPECT_EQ(gui.dekoriereReal(view, eins), view);
  // Decorating only chooses the kind of surface; none is made yet.
  EXPECT_TRUE(view->getZeichenflaeche().istNullZeichenflaeche());
  IGrafikObjekt & bild = u.grafik.produziereGrafikObjektARGB(20, 20, 0, false);
  std::unique_ptr<CHintergrundGrafikDekorierer> mitKind(gui.dekoriereHintergrund(bild, view));
  EXPECT_EQ(mitKind->getUnterViewListe(), (std::list<IUnterView *>{view}));
  CProtokollView andere("A", CRechteck(0, 0, 10, 10), protokoll);
  // This variant must not list the view as a child: andere lives on the stack and the test
  // destroys it itself.
  std::unique_ptr<CHintergrundGrafikDekorierer> ohneKind(gui.erstelleHintergrund(andere, CDateiName(std::string("x.png")), 0));
  EXPECT_TRUE(ohneKind->getUnterViewListe().empty());
}
