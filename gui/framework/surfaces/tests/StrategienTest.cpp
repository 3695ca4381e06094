/*
 * Checks how views work with their exchangeable strategies for surfaces and for being shown. A
 * test decorates a view through the GUI factory, which picks the kind of surface, and then calls
 * erstelleEigeneZeichenflaeche with the mother's surface, or the null surface for a root, to have
 * it made. Lifetimes are read from the factory's counts and the engine's log of returned pictures,
 * and movement handlers from how far a view travels when its surface is asked to move.
 */
#include "gui/framework/surfaces/ARealeZeichenflaeche.h"
#include "gui/framework/surfaces/CBackbufferZeichenflaechenStrategie.h"
#include "gui/framework/surfaces/CGUIFabrik.h"
#include "gui/framework/surfaces/CRealeZeichenflaechenStrategie.h"
#include "gui/framework/surfaces/CRealeZeichenflaechenStrategieARGB.h"
#include "gui/framework/surfaces/CSollImmerGezeigtWerdenStrategie.h"
#include "gui/framework/surfaces/CStandardSollGezeigtWerdenStrategie.h"
#include "gui/framework/surfaces/CVirtuelleZeichenflaechenStrategie.h"
#include "gui/framework/surfaces/CZeichenflaeche.h"
#include "gui/framework/surfaces/CZeichenflaechenFabrik.h"
#include "gui/framework/tests/PavrinTestUmgebung.h"

#include <gtest/gtest.h>

class ViewStrategienTest : public ::testing::Test
{
protected:
  CGUIFabrik & gui() { return *u.manager->getGUIFabrik(); }
  CZeichenflaechenFabrik & fabrik() { return u.manager->getZeichenflaechenFabrik(); }
  // The caller owns the view and holds it in the test body, so it is gone before the fixture's
  // record and environment, both of which it depends on.
  std::unique_ptr<CProtokollView> neueView(const CRechteck & r)
  {
    return std::make_unique<CProtokollView>("V", r, protokoll);
  }

  // Declared before the record, so the module object and the engine are destroyed last.
  CPavrinTestUmgebung u;
  std::vector<std::string> protokoll;
};

TEST_F(ViewStrategienTest, EineSkalierungUeberlebtDenWechselDerStrategie)
{
  auto v = neueView(CRechteck(0, 0, 10, 10));
  gui().dekoriereVirtuell(v.get(), CFloatVektor2D(2.0f, 2.0f));
  // The 1.0 passed here does not replace the 2.0 set by the first decoration, while w below,
  // decorated for the first time, takes its 0.5.
  gui().dekoriereReal(v.get(), CFloatVektor2D(1.0f, 1.0f));
  EXPECT_EQ(v->getZeichenflaechenStrategie().getSkalierung(), CFloatVektor2D(2.0f, 2.0f));
  auto w = neueView(CRechteck(0, 0, 10, 10));
  gui().dekoriereReal(w.get(), CFloatVektor2D(0.5f, 0.5f));
  EXPECT_EQ(w->getZeichenflaechenStrategie().getSkalierung(), CFloatVektor2D(0.5f, 0.5f));
  // The real surface made later is made with the scaling kept.
  v->erstelleEigeneZeichenflaeche(fabrik().getNullZeichenflaeche());
  EXPECT_EQ(v->getZeichenflaeche().getSkalierung(), CFloatVektor2D(2.0f, 2.0f));
}

TEST_F(ViewStrategienTest, EinKlonBeginntMitDerNullFlaeche)
{
  auto v = neueView(CRechteck(0, 0, 30, 20));
  gui().dekoriereReal(v.get(), CFloatVektor2D(1.0f, 1.0f));
  v->erstelleEigeneZeichenflaeche(fabrik().getNullZeichenflaeche());
  IGrafikObjekt * ziel = &v->getZeichenflaeche().getGrafikObjekt();
  {
    // The inner scope destroys the clone before the counts are read. Had it shared the view's
    // surface, its end could have given that surface back under the view.
    std::unique_ptr<IZeichenflaechenStrategie> klon(v->getZeichenflaechenStrategie().clone());
    EXPECT_TRUE(klon->getZeichenflaeche().istNullZeichenflaeche());
  }
  // The clone gave nothing back: the view's surface is alive and in the factory's list.
  EXPECT_EQ(fabrik().getAnzahlReale(), 1u);
  EXPECT_EQ(u.grafik.anzahlRecycle(ziel), 0);
  // Destroying the view does return the surface: the factory's list empties and the engine logs
  // one give-back for the noted picture.
  v.reset();
  EXPECT_EQ(fabrik().getAnzahlReale(), 0u);
  EXPECT_EQ(u.grafik.anzahlRecycle(ziel), 1);
}

TEST_F(ViewStrategienTest, ZweiRealeFlaechenLassenEinenBewegungsBehandler)
{
  auto wurzel = neueView(CRechteck(0, 0, 100, 100));
  gui().dekoriereReal(wurzel.get(), CFloatVektor2D(1.0f, 1.0f));
  wurzel->erstelleEigeneZeichenflaeche(fabrik().getNullZeichenflaeche());
  CProtokollView * v = new CProtokollView("K", CRechteck(10, 10, 20, 20), protokoll);
  gui().dekoriereReal(v, CFloatVektor2D(1.0f, 1.0f));
  CProtokollView * drin = new CProtokollView("D", CRechteck(0, 0, 5, 5), protokoll);
  v->fuegeZu(drin);
  wurzel->fuegeZu(v);
  // The root already has a surface when v is added, so v receives one there and a second one here.
  // The count of two real surfaces, the root's and v's, shows that the first was given back.
  v->erstelleEigeneZeichenflaeche(wurzel->getZeichenflaeche());
  EXPECT_EQ(fabrik().getAnzahlReale(), 2u);
  EXPECT_EQ(v->anzahlNeueZeichenflaechen, 2);
  // Asking the newest surface (through a window on it) to move moves the view once.
  drin->erstelleEigeneZeichenflaeche(v->getZeichenflaeche());
  drin->getZeichenflaeche().setVerschiebungDerRealenZeichenFlaeche(CIntvector2D(3, 4));
  // One handler moves the view from (10, 10) by (3, 4) to (13, 14). A handler left over from the
  // first surface and firing too would give (16, 18).
  EXPECT_EQ(v->getPosition(), CIntvector2D(13, 14));
}

TEST_F(ViewStrategienTest, VerlaesstDieViewDieRealeStrategieGehtIhrBewegungsBehandler)
{
  auto v = neueView(CRechteck(0, 0, 20, 20));
  gui().dekoriereReal(v.get(), CFloatVektor2D(1.0f, 1.0f));
  v->erstelleEigeneZeichenflaeche(fabrik().getNullZeichenflaeche());
  // Changing to the virtual strategy gives the real surface back at once and leaves the null
  // surface until a new one is requested.
  gui().dekoriereVirtuell(v.get(), CFloatVektor2D(1.0f, 1.0f));
  EXPECT_EQ(fabrik().getAnzahlReale(), 0u);
  EXPECT_TRUE(v->getZeichenflaeche().istNullZeichenflaeche());
  // A real surface again: exactly one handler, on the new surface.
  gui().dekoriereRealARGB(v.get(), CFloatVektor2D(1.0f, 1.0f));
  v->erstelleEigeneZeichenflaeche(fabrik().getNullZeichenflaeche());
  v->getZeichenflaeche().setVerschiebungDerRealenZeichenFlaeche(CIntvector2D(1, 0));
  // Starting from (0, 0), a single handler gives (1, 0); two would give (2, 0).
  EXPECT_EQ(v->getPosition(), CIntvector2D(1, 0));
}

TEST_F(ViewStrategienTest, DurchsichtigNurBeiARGBWoKeinKindDeckt)
{
  struct SFall
  {
    int art; // 0 virtual, 1 real, 2 ARGB, 3 back buffer
    bool leer;
    // The answer expected from anDieserStelleDurchsichtig at (5, 5), where true means transparent.
    bool gedeckt;
  };
  const SFall faelle[] = {{0, true, false}, {1, true, false}, {2, true, true}, {3, true, false}};
  for (const SFall & f : faelle)
  {
    auto v = neueView(CRechteck(0, 0, 50, 50));
    switch (f.art)
    {
    case 1: gui().dekoriereReal(v.get(), CFloatVektor2D(1.0f, 1.0f)); break;
    case 2: gui().dekoriereRealARGB(v.get(), CFloatVektor2D(1.0f, 1.0f)); break;
    case 3: gui().dekoriereBackbuffer(v.get()); break;
    // Case 0 stays undecorated, because a new view starts with the virtual strategy.
    default: break;
    }
    v->erstelleEigeneZeichenflaeche(fabrik().getNullZeichenflaeche());
    EXPECT_EQ(v->anDieserStelleDurchsichtig(CIntvector2D(5, 5)), f.gedeckt) << f.art;
  }
  // An opaque (virtual) child under the point makes the ARGB view opaque there.
  auto v = neueView(CRechteck(0, 0, 50, 50));
  gui().dekoriereRealARGB(v.get(), CFloatVektor2D(1.0f, 1.0f));
  v->erstelleEigeneZeichenflaeche(fabrik().getNullZeichenflaeche());
  // The child covers 0 to 10 in both directions, so (5, 5) lies on it and (20, 20) beside it,
  // where the ARGB view shows through again.
  v->fuegeZu(new CProtokollView("K", CRechteck(0, 0, 10, 10), protokoll));
  EXPECT_FALSE(v->anDieserStelleDurchsichtig(CIntvector2D(5, 5)));
  EXPECT_TRUE(v->anDieserStelleDurchsichtig(CIntvector2D(20, 20)));
}

TEST_F(ViewStrategienTest, ZeigeStrategien)
{
  auto v = neueView(CRechteck(0, 0, 50, 50));
  EXPECT_TRUE(v->getSollGezeigtWerden());
  CProtokollView * kind = new CProtokollView("K", CRechteck(0, 0, 10, 10), protokoll);
  v->fuegeZu(kind);
  kind->setSollGezeigtWerden(false);
  v->setSollGezeigtWerden(false);
  EXPECT_FALSE(v->getSollGezeigtWerden());
  EXPECT_FALSE(kind->getSollGezeigtWerden());
  // The strategy passed in is a temporary that ends with this statement, so the view must not hold
  // on to it by reference. From here on a request to hide has no effect, and the child reports
  // true as well although it was itself set to false.
  v->setSollGezeigtWerdenStrategie(CSollImmerGezeigtWerdenStrategie(v.get()));
  v->setSollGezeigtWerden(false);
  EXPECT_TRUE(v->getSollGezeigtWerden());
  EXPECT_TRUE(kind->getSollGezeigtWerden());
}

TEST_F(ViewStrategienTest, OhneFlaecheDerMutterBleibtDieNullFlaeche)
{
  auto mutter = neueView(CRechteck(0, 0, 100, 100));
  CProtokollView * v = new CProtokollView("K", CRechteck(10, 10, 20, 20), protokoll);
  mutter->fuegeZu(v);
  EXPECT_TRUE(v->getZeichenflaeche().istNullZeichenflaeche());
  gui().dekoriereReal(mutter.get(), CFloatVektor2D(1.0f, 1.0f));
  // The order matters: the child's window is cut from the mother's surface, so hers has to exist
  // before the surfaces of the subviews are made. Until then the child keeps the null surface.
  mutter->erstelleEigeneZeichenflaeche(fabrik().getNullZeichenflaeche());
  mutter->erstelleZeichenflaechenAllerUnterviews();
  EXPECT_TRUE(v->getZeichenflaeche().istVirtuelleZeichenflaeche());
  // The mother starts at (0, 0), so the child's clip rectangle equals its own rectangle.
  EXPECT_EQ(v->getZeichenflaeche().getKlippRechteck(), CRechteck(10, 10, 20, 20));
}
