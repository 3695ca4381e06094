/*
 * Checks surfaces made by the real factory against the engine calls they cause. Each test draws or
 * changes a clip, then reads the last recorded call or the computed rectangles. The cases cover
 * scaling, windows and chains of windows, the null surface, copying to the back buffer and the
 * death of a foreign surface. Tests hold only references, since the factory owns the surfaces.
 */
#include "foundation/CEreignisBehandler0.h"
#include "gui/framework/surfaces/CVirtuelleZeichenflaeche.h"
#include "gui/framework/surfaces/CZeichenflaeche.h"
#include "gui/framework/surfaces/CZeichenflaechenFabrik.h"
#include "gui/framework/tests/PavrinTestUmgebung.h"

#include <gtest/gtest.h>

namespace
{
// Counts how often an event reaches it.
struct SKlippZeuge
{
  void wennKlipp() { ++anzahl; }
  int anzahl = 0;
};
} // namespace

class CZeichenflaecheTest : public ::testing::Test
{
protected:
  CZeichenflaechenFabrik & fabrik() { return u.manager->getZeichenflaechenFabrik(); }
  CZeichenflaeche & real(int b, int h, CFloatVektor2D s = CFloatVektor2D(1.0f, 1.0f))
  {
    return fabrik().produziereRealeZeichenflaeche(b, h, s);
  }
  CZeichenflaeche & fenster(CZeichenflaeche & fremd, const CRechteck & r)
  {
    return fabrik().produziereVirtuelleZeichenflaeche(fremd, r, CFloatVektor2D(1.0f, 1.0f));
  }
  // Needs at least one recorded call, as back() on an empty container is undefined.
  const SZeichenAufruf & letzter() const { return u.grafik.aufrufe.back(); }

  // Must stay above `bild`, whose initialiser uses it: members are built in declaration order.
  CPavrinTestUmgebung u;
  IGrafikObjekt & bild = u.grafik.produziereGrafikObjektARGB(16, 16, 0, false);
};

TEST_F(CZeichenflaecheTest, RealeFlaecheMaltUnskaliertAnDerStelleImKlipp)
{
  CZeichenflaeche & f = real(200, 100);
  f.malen(bild, 10, 20, &bild.getAusschnitt(), 0xFFFFFFFFu);
  EXPECT_EQ(letzter().art, SZeichenAufruf::EArt::Malen);
  EXPECT_EQ(letzter().ziel, &f.getGrafikObjekt());
  EXPECT_EQ(letzter().x, 10.0f);
  EXPECT_EQ(letzter().y, 20.0f);
  EXPECT_EQ(letzter().klipp, CRechteck(0, 0, 200, 100));
}

TEST_F(CZeichenflaecheTest, EineSkalierungKnappUnterEinsMaltSkaliert)
{
  // Only the Y factor differs from 1, so a check of X alone would wrongly choose the unscaled
  // call.
  CZeichenflaeche & f = real(200, 100, CFloatVektor2D(1.0f, 0.999f));
  f.malen(bild, 3, 4, &bild.getAusschnitt(), 0xFFFFFFFFu);
  EXPECT_EQ(letzter().art, SZeichenAufruf::EArt::MalenSkaliert);
  EXPECT_EQ(letzter().x, 3.0f);
  EXPECT_EQ(letzter().y, 4.0f);
  EXPECT_EQ(letzter().skalierung, CFloatVektor2D(1.0f, 0.999f));
  // The caller's own scaled drawing takes the caller's factors, not the surface's.
  f.malenSkaliert(bild, 1.5f, 2.5f, &bild.getAusschnitt(), 2.0f, 2.0f, 0xFFFFFFFFu);
  EXPECT_EQ(letzter().skalierung, CFloatVektor2D(2.0f, 2.0f));
  EXPECT_EQ(letzter().x, 1.5f);
}

TEST_F(CZeichenflaecheTest, VirtuelleFlaecheAufEinerRealen)
{
  CZeichenflaeche & r = real(120, 120);
  CZeichenflaeche & v = fenster(r, CRechteck(50, 40, 100, 100));
  // Before any recomputation the window clips to its own rectangle only.
  EXPECT_EQ(v.getVerschobenesKlippRechteck(), CRechteck(50, 40, 100, 100));
  // The offset does not change, but the setter triggers the first cut to `r`: the right edge 150
  // and the bottom edge 140 both shrink to 120, which leaves 70 by 80.
  v.setScrollVerschiebung(CIntvector2D(0, 0));
  EXPECT_EQ(v.getKlippRechteck(), CRechteck(50, 40, 70, 80));
  v.malen(bild, 0, 0, &bild.getAusschnitt(), 0xFFFFFFFFu);
  EXPECT_EQ(letzter().ziel, &r.getGrafikObjekt());
  EXPECT_EQ(letzter().x, 50.0f);
  EXPECT_EQ(letzter().y, 40.0f);
  v.setScrollVerschiebung(CIntvector2D(0, -30));
  // Moved up by 30, the window spans y 10 to 110 and fits vertically, so V is 100 high. Its right
  // edge is still cut at 120.
  EXPECT_EQ(v.getVerschobenesKlippRechteck(), CRechteck(50, 10, 70, 100));
  v.malen(bild, 0, 30, &bild.getAusschnitt(), 0xFFFFFFFFu);
  // The offset cancels the 30 in the call: 30 + 40 - 30 = 40.
  EXPECT_EQ(letzter().x, 50.0f);
  EXPECT_EQ(letzter().y, 40.0f);
  EXPECT_EQ(letzter().klipp, CRechteck(50, 10, 70, 100));
  // Reaching left of the parent's window moves the drawing origin right with the window's edge.
  CZeichenflaeche & links = fenster(v, CRechteck(-20, 0, 40, 40));
  links.setScrollVerschiebung(CIntvector2D(0, 0));
  // The left edge would be 50 - 20 = 30, but the foreign K starts at 50.
  EXPECT_EQ(links.getKlippRechteck().getPositionX(), 50);
}

TEST_F(CZeichenflaecheTest, KlippAenderungWirdDieKetteHinabGemeldet)
{
  CZeichenflaeche & r = real(100, 100);
  CZeichenflaeche & v = fenster(r, CRechteck(10, 10, 50, 50));
  CZeichenflaeche & w = fenster(v, CRechteck(5, 5, 10, 10));
  SKlippZeuge zeuge;
  CEreignisBehandler0<SKlippZeuge> behandler(&zeuge, &SKlippZeuge::wennKlipp);
  r.AnmeldenAnZerstoerung(&behandler); // a clip change is no destruction
  // `v` runs from 10 to 60 and is cut at 30, leaving 20. `w` starts at 10 + 5 = 15 and ends at 25,
  // so it keeps its full size. It hears of the change only through `v`.
  r.setZeichenflaechenKlipp(CRechteck(0, 0, 30, 30));
  // The surface outlives this test's local handler, so the handler has to be taken off before it
  // goes out of scope.
  r.AbmeldenVonZerstoerung(&behandler);
  EXPECT_EQ(zeuge.anzahl, 0);
  EXPECT_EQ(v.getKlippRechteck(), CRechteck(10, 10, 20, 20));
  EXPECT_EQ(w.getKlippRechteck(), CRechteck(15, 15, 10, 10));
  r.setZeichenflaechenKlippGroesse(CIntvector2D(12, 12));
  EXPECT_EQ(v.getKlippRechteck(), CRechteck(10, 10, 2, 2));
  // `w` begins at 15, beyond the new edge at 12. The result is an empty rectangle at its own
  // corner, not one with a negative size.
  EXPECT_EQ(w.getKlippRechteck(), CRechteck(15, 15, 0, 0));
}

TEST_F(CZeichenflaecheTest, DieNullFlaecheZeichnetNichts)
{
  CZeichenflaeche & n = fabrik().getNullZeichenflaeche();
  EXPECT_TRUE(n.istNullZeichenflaeche());
  EXPECT_EQ(n.getBreite(), 0);
  EXPECT_EQ(n.getHoehe(), 0);
  std::wstring text = L"Hallo";
  // Drops calls recorded earlier, so the check below sees only what the null surface causes.
  u.grafik.aufrufe.clear();
  EXPECT_EQ(n.textOut(text, CIntvector2D(0, 0), 0xFFFFFFFFu, 0, 12), 0);
  n.malen(bild, 0, 0, &bild.getAusschnitt(), 0xFFFFFFFFu);
  n.malenSkaliert(bild, 0, 0, &bild.getAusschnitt(), 2.0f, 2.0f, 0xFFFFFFFFu);
  CRechteck ziel(0, 0, 10, 10);
  n.kopiereAufBackbuffer(ziel);
  EXPECT_TRUE(u.grafik.aufrufe.empty());
  // Changing its clip rectangle tells nobody.
  CZeichenflaeche & fensterAufNull = fenster(n, CRechteck(1, 1, 5, 5));
  n.setZeichenflaechenKlipp(CRechteck(0, 0, 5, 5));
  // A cut to the new clip would have given (1, 1, 4, 4); the unchanged rectangle shows that no
  // message arrived.
  EXPECT_EQ(fensterAufNull.getKlippRechteck(), CRechteck(1, 1, 5, 5));
}

TEST_F(CZeichenflaecheTest, NurRealeFlaechenKopierenAufDenBackbuffer)
{
  CZeichenflaeche & r = real(40, 30);
  CZeichenflaeche & v = fenster(r, CRechteck(0, 0, 10, 10));
  CRechteck ziel(5, 6, 40, 30);
  u.grafik.aufrufe.clear();
  v.kopiereAufBackbuffer(ziel);
  // The back-buffer surface does not count as real either, so neither call reaches the engine.
  fabrik().getBackbufferZeichenflaeche().kopiereAufBackbuffer(ziel);
  EXPECT_TRUE(u.grafik.aufrufe.empty());
  r.kopiereAufBackbuffer(ziel);
  ASSERT_EQ(u.grafik.aufrufe.size(), 1u);
  EXPECT_EQ(letzter().quelle, &r.getGrafikObjekt());
  // For a copy, the recorded `klipp` is the destination rectangle.
  EXPECT_EQ(letzter().klipp, ziel);
}

TEST_F(CZeichenflaecheTest, StirbtDieFremdeFlaecheZeigtDasFensterAufDieNullFlaeche)
{
  // Held by pointer because recycleZeichenflaeche takes its address and redirects it to the null
  // surface.
  CZeichenflaeche * r = &real(100, 100);
  CZeichenflaeche & v = fenster(*r, CRechteck(10, 10, 50, 50));
  // `w` stands on `v`, not on the surface that dies, so the loss has to reach it down the chain.
  CZeichenflaeche & w = fenster(v, CRechteck(0, 0, 10, 10));
  fabrik().recycleZeichenflaeche(&r);
  auto & virtuell = static_cast<CVirtuelleZeichenflaeche &>(v);
  EXPECT_TRUE(virtuell.getFremdZeichenflaeche().istNullZeichenflaeche());
  EXPECT_EQ(v.getScrollVerschiebungDerRealenZeichenFlaeche(), CIntvector2D(0, 0));
  u.grafik.aufrufe.clear();
  v.malen(bild, 0, 0, &bild.getAusschnitt(), 0xFFFFFFFFu);
  w.malen(bild, 0, 0, &bild.getAusschnitt(), 0xFFFFFFFFu);
  // Whatever reaches the engine targets no dead picture and has no area.
  for (const SZeichenAufruf & a : u.grafik.aufrufe)
  {
    EXPECT_EQ(a.ziel, &fabrik().getNullZeichenflaeche().getGrafikObjekt());
    EXPECT_TRUE(a.klipp.degeneriert());
  }
  // No expectation follows: with the null surface at the root, the call merely has to return.
  v.setVerschiebungDerRealenZeichenFlaeche(CIntvector2D(1, 1));
}
