/*
 * Draws plain coloured pictures and text through CGrafik3D, reads the pixels back and checks the
 * outline of what is not black, plus single colours. Targets are therefore black before each
 * drawing, or older pixels would widen the outline. Besides pixels, the engine's own state is
 * checked: the current target, the number of scenes and the number of fonts. The fixture starts
 * the environment before each test; the last two tests do without it because they need other
 * conditions before or instead of that start.
 */
#include "foundation/CIntvector2D.h"
#include "graphics/tests/TestFarben.h"
#include "foundation/CRechteck.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "graphics/CGrafikObjektFabrik.h"
#include "graphics/tests/GrafikTestUmgebung.h"

#include <gtest/gtest.h>

namespace
{

// The right and bottom edges of a RECT lie one past the last pixel, hence <=: the clip
// (20,30,200,40) allows right up to 220. An empty outline can pass too, so leer is checked first.
bool innerhalb(const RECT & innen, const CRechteck & aussen)
{
  return innen.left >= aussen.getPositionX() && innen.top >= aussen.getPositionY() &&
         innen.right <= aussen.getPositionX() + aussen.getBreite() &&
         innen.bottom <= aussen.getPositionY() + aussen.getHoehe();
}

bool leer(const RECT & r) { return r.right <= r.left || r.bottom <= r.top; }
} // namespace

class CGrafik3DDisplayTest : public ::testing::Test
{
protected:
  // Starting here and not in the constructor allows ASSERT_EQ, which returns from a void function.
  // If it fails, gtest skips the test body, which would otherwise use g while it is null.
  void SetUp() override
  {
    ASSERT_EQ(u.starte(), "");
    g = u.grafik;
  }

  CGrafikTestUmgebung u;
  CGrafik3D * g = nullptr;
};

TEST_F(CGrafik3DDisplayTest, MalenAnDerStelleUndNurImKlipp)
{
  IGrafikObjekt & quelle = u.flaeche(64, 64, cRot);
  IGrafikObjekt & ziel = u.flaeche(128, 128, cSchwarz);
  g->malen(ziel, quelle, 10, 20, cWeiss);
  SPixel p = u.lies(ziel);
  // 10 + 64 = 74 and 20 + 64 = 84: the outline's right and bottom edges are exclusive.
  EXPECT_EQ(p.umrissNichtSchwarz(), (RECT{10, 20, 74, 84}));
  EXPECT_EQ(p.bei(10, 20), cRot);

  ziel.fuelle(ziel.getAusschnitt(), cSchwarz);
  const CRechteck ausschnitt(0, 0, 64, 64);
  const CRechteck klipp(20, 30, 30, 30);
  g->malen(ziel, quelle, 10, 20, &ausschnitt, &klipp, cWeiss);
  // The picture would cover 10 to 74 by 20 to 84; the clip, 20 to 50 by 30 to 60, lies wholly
  // inside, so exactly the clip is filled.
  EXPECT_EQ(u.lies(ziel).umrissNichtSchwarz(), (RECT{20, 30, 50, 60}));

  // Right of the clip rectangle nothing is drawn and the target stays what it was.
  IGrafikObjekt & anderes = u.flaeche(8, 8, cSchwarz);
  ziel.fuelle(ziel.getAusschnitt(), cSchwarz);
  // Makes another picture the target first. Otherwise ziel would already be the target, and the
  // comparison below could not show a needless change.
  g->malen(anderes, quelle, 0, 0, cWeiss);
  CGrafikObjekt3D * vorher = g->getZielGrafik();
  g->malen(ziel, quelle, 60, 30, &ausschnitt, &klipp, cWeiss);
  EXPECT_EQ(g->getZielGrafik(), vorher);
  EXPECT_TRUE(leer(u.lies(ziel).umrissNichtSchwarz()));
}

TEST_F(CGrafik3DDisplayTest, MalenSkaliertHalbiertMitFaktorZwei)
{
  IGrafikObjekt & quelle = u.flaeche(64, 64, cRot);
  quelle.fuelle(CRechteck(32, 0, 32, 64), cGruen);
  IGrafikObjekt & ziel = u.flaeche(128, 128, cSchwarz);
  // The factors divide: 64 / 2 = 32 pixels, from 5 to 37. The border between the colours, at 32 in
  // the source, lands at 5 + 16 = 21, so column 20 is the last red one and 21 the first green.
  g->malenSkaliert(ziel, quelle, 5.0f, 5.0f, 2.0f, 2.0f, cWeiss);
  SPixel p = u.lies(ziel);
  EXPECT_EQ(p.umrissNichtSchwarz(), (RECT{5, 5, 37, 37}));
  EXPECT_EQ(p.bei(20, 10), cRot);
  EXPECT_EQ(p.bei(21, 10), cGruen);
}

TEST_F(CGrafik3DDisplayTest, KopieAufDenBackbufferGleichOderGestreckt)
{
  IGrafikObjekt * rueck = g->getGrafikObjektFabrik()->getBackbufferGrafikObjekt();
  ASSERT_NE(rueck, nullptr);
  IGrafikObjekt & quelle = u.flaeche(100, 50, cBlau);
  // Equal sizes draw the picture's cut-out as it is.
  quelle.setAusschnitt(CRechteck(0, 0, 50, 50));
  rueck->clear();
  g->kopiereGrafikAufBackbuffer(quelle, CRechteck(10, 10, 100, 50));
  // The rectangle is 100 wide like the picture, but the cut-out is just 50 wide, so drawing ends
  // at 10 + 50 = 60.
  EXPECT_EQ(u.lies(g->getBackBufferSurface()).umrissNichtSchwarz(), (RECT{10, 10, 60, 60}));

  // One pixel more: the whole picture stretched to the rectangle.
  rueck->clear();
  g->kopiereGrafikAufBackbuffer(quelle, CRechteck(10, 10, 101, 50));
  SPixel p = u.lies(g->getBackBufferSurface());
  // The cut-out is still set but no longer limits the drawing, which now reaches 10 + 101 = 111.
  EXPECT_EQ(p.umrissNichtSchwarz(), (RECT{10, 10, 111, 60}));
  EXPECT_EQ(p.bei(80, 30), cBlau);
  // The last column shows the picture's last one (filtered, so nearly its colour).
  EXPECT_GT(farbeBlau(p.bei(110, 59)), 0xF0u);
}

TEST_F(CGrafik3DDisplayTest, AlphaDerModulationsfarbe)
{
  IGrafikObjekt & quelle = u.flaeche(16, 16, cWeiss);
  IGrafikObjekt & ziel = g->produziereGrafikObjektRGB(32, 32, 0, false);
  ziel.fuelle(ziel.getAusschnitt(), cSchwarz);
  // Alpha 0x80 is 128 of 255, so white over black gives about 128 in each channel; the tolerance
  // of 2 below leaves room for rounding.
  g->malen(ziel, quelle, 0, 0, 0x80FFFFFFu);
  g->malen(ziel, quelle, 16, 16, 0xFFFF0000u);
  SPixel p = u.lies(ziel);
  EXPECT_NEAR(static_cast<int>(farbeRot(p.bei(8, 8))), 0x80, 2);
  EXPECT_NEAR(static_cast<int>(farbeBlau(p.bei(8, 8))), 0x80, 2);
  // The colour multiplies: white under red is red.
  EXPECT_EQ(p.bei(20, 20), cRot);
  // This point lies right of the first square (0 to 16) and above the second (16 to 32), so
  // neither drawing may touch it.
  EXPECT_EQ(p.bei(24, 8), cSchwarz);
}

TEST_F(CGrafik3DDisplayTest, TextLandetImKlipp)
{
  IGrafikObjekt & ziel = u.flaeche(400, 120, cSchwarz);
  const CRechteck klipp(20, 30, 200, 40);
  const int hoehe = g->textOut(ziel, L"Hallo Welt", CIntvector2D(20, 30), cWeiss, &klipp, DT_LEFT | DT_TOP, 16);
  EXPECT_EQ(hoehe, 16);
  RECT text = u.lies(ziel).umrissNichtSchwarz();
  EXPECT_FALSE(leer(text));
  EXPECT_TRUE(innerhalb(text, klipp)) << text;
  EXPECT_EQ(g->getTextAusmasse(L"Hallo Welt", 16).bottom, 16);

  // Up to one pixel right of the clip rectangle the text is measured, but not drawn; further right
  // not even measured.
  ziel.fuelle(ziel.getAusschnitt(), cSchwarz);
  // The clip ends at 20 + 200 = 220. Starting there still returns the height 16, starting at 222
  // returns 0, and the target stays black both times.
  EXPECT_EQ(g->textOut(ziel, L"Hallo", CIntvector2D(220, 30), cWeiss, &klipp, DT_LEFT, 16), 16);
  EXPECT_EQ(g->textOut(ziel, L"Hallo", CIntvector2D(222, 30), cWeiss, &klipp, DT_LEFT, 16), 0);
  EXPECT_TRUE(leer(u.lies(ziel).umrissNichtSchwarz()));
}

TEST_F(CGrafik3DDisplayTest, TextUeberDemKlippZeigtNurDieSichtbarenZeilen)
{
  IGrafikObjekt & ziel = u.flaeche(1024, 128, cSchwarz);
  const CRechteck klipp(20, 30, 300, 40);
  // The text covers the rows 22 to 38 and the clip starts at 30, so at most 8 rows are visible.
  // The return value is still the full height of 16.
  EXPECT_EQ(g->textOut(ziel, L"Hallo Welt", CIntvector2D(20, 22), cWeiss, &klipp, DT_LEFT, 16), 16);
  RECT text = u.lies(ziel).umrissNichtSchwarz();
  EXPECT_FALSE(leer(text));
  EXPECT_GE(text.top, 30);
  EXPECT_LE(text.bottom, 38);

  // Text taller than the 500 by 20 scratch shows below its 20th row ...
  ziel.fuelle(ziel.getAusschnitt(), cSchwarz);
  const CRechteck unten(0, 30, 1024, 90);
  // From y = 20 the scratch's 20 rows would end at 40; pixels below 45 show that the rest of the
  // text is drawn as well.
  g->textOut(ziel, L"Hg", CIntvector2D(10, 20), cWeiss, &unten, DT_LEFT, 40);
  text = u.lies(ziel).umrissNichtSchwarz();
  EXPECT_GE(text.top, 30);
  EXPECT_GT(text.bottom, 45);

  // ... and wider text right of its 500th column.
  ziel.fuelle(ziel.getAusschnitt(), cSchwarz);
  const std::wstring lang(60, L'W');
  // A precondition, since the width depends on the font: only text clearly wider than 500 can show
  // anything beyond that column.
  ASSERT_GT(g->getTextAusmasse(lang, 16).right, 600);
  g->textOut(ziel, lang, CIntvector2D(0, 20), cWeiss, &unten, DT_LEFT, 16);
  text = u.lies(ziel).umrissNichtSchwarz();
  EXPECT_GT(text.right, 580);
  EXPECT_GE(text.top, 30);
}

TEST_F(CGrafik3DDisplayTest, EineSchriftJeGroesse)
{
  const std::size_t anfang = g->getAnzahlSchriften(); // the size 12 made at start
  EXPECT_EQ(anfang, 1u);
  IGrafikObjekt & ziel = u.flaeche(200, 50, cSchwarz);
  const CRechteck klipp(0, 0, 200, 50);
  g->textOut(ziel, L"a", CIntvector2D(0, 0), cWeiss, &klipp, DT_LEFT, 16);
  EXPECT_EQ(g->getAnzahlSchriften(), anfang + 1);
  g->textOut(ziel, L"b", CIntvector2D(0, 0), cWeiss, &klipp, DT_LEFT, 16);
  // Measuring shares the font with drawing, and size 12 below is already there from the start, so
  // neither adds one.
  g->getTextAusmasse(L"c", 16);
  g->textOut(ziel, L"d", CIntvector2D(0, 0), cWeiss, &klipp, DT_LEFT, 12);
  EXPECT_EQ(g->getAnzahlSchriften(), anfang + 1);
}

TEST_F(CGrafik3DDisplayTest, SzenenWechselnNurMitDemZiel)
{
  IGrafikObjekt & quelle = u.flaeche(8, 8, cRot);
  IGrafikObjekt & a = u.flaeche(32, 32, cSchwarz);
  IGrafikObjekt & b = u.flaeche(32, 32, cSchwarz);
  // The first drawing makes a the target. The count is taken after it, so that this change is not
  // part of the comparison.
  g->malen(a, quelle, 0, 0, cWeiss);
  const std::uint32_t n = g->getAnzahlSzenen();
  g->malen(a, quelle, 4, 4, cWeiss);
  // Filling and text output on the current target stay in the running scene, just like drawing.
  a.fuelle(CRechteck(0, 0, 2, 2), cBlau);
  const CRechteck klipp(0, 0, 32, 32);
  g->textOut(a, L"x", CIntvector2D(0, 0), cWeiss, &klipp, DT_LEFT, 12);
  EXPECT_EQ(g->getAnzahlSzenen(), n);
  g->malen(b, quelle, 0, 0, cWeiss);
  EXPECT_EQ(g->getAnzahlSzenen(), n + 1);
  // Going back to an earlier target costs a new scene again, so alternating between two targets
  // adds one with each change.
  g->malen(a, quelle, 0, 0, cWeiss);
  EXPECT_EQ(g->getAnzahlSzenen(), n + 2);
}

TEST_F(CGrafik3DDisplayTest, RecyceltesZielWirdVergessen)
{
  IGrafikObjekt & quelle = u.flaeche(8, 8, cRot);
  IGrafikObjekt & a = u.flaeche(32, 32, cSchwarz);
  g->malen(a, quelle, 0, 0, cWeiss);
  ASSERT_EQ(g->getZielGrafik(), dynamic_cast<CGrafikObjekt3D *>(&a));
  // The reference a must not be used after this. The engine has to drop its target pointer here,
  // or the next drawing could refer to a picture already given back.
  g->recycleGrafikObjekt(&a);
  EXPECT_EQ(g->getZielGrafik(), nullptr);

  IGrafikObjekt & b = u.flaeche(32, 32, cSchwarz);
  g->malen(b, quelle, 3, 3, cWeiss);
  EXPECT_EQ(u.lies(b).umrissNichtSchwarz(), (RECT{3, 3, 11, 11}));
}

TEST(CGrafik3DFehlerDisplayTest, OhneGeraetKlareMeldungUndKeinAbsturz)
{
  CGrafikTestUmgebung u;
  CLogMitschnitt log;
  // Its address is passed as the window handle but belongs to no window, so no device can be
  // created for it.
  int keinFenster = 0;
  {
    CQuilbeckManager manager(&keinFenster, 320, 240, 16, true);
    CGrafik3D * g = manager.getGrafikEngine3D();
    ASSERT_NE(g, nullptr);
    EXPECT_FALSE(g->istBereit());
    EXPECT_GE(log.anzahl(CLog::EStufe::Fehler), 1u);
    // Pictures keep their requested size even without a device, so code that computes with it goes
    // on working.
    IGrafikObjekt & flaeche = g->produziereGrafikObjektARGB(32, 16, 0, false);
    EXPECT_EQ(flaeche.getBreite(), 32);
    // From here on mostly the return itself is checked: each call has to come back without a
    // device. Text output gives the height 0 instead of 12.
    g->malen(flaeche, flaeche, 0, 0, cWeiss);
    flaeche.clear();
    const CRechteck klipp(0, 0, 32, 16);
    EXPECT_EQ(g->textOut(flaeche, L"x", CIntvector2D(0, 0), cWeiss, &klipp, DT_LEFT, 12), 0);
    g->kopiereGrafikAufBackbuffer(flaeche, CRechteck(0, 0, 32, 16));
    g->refresh();
  }
}

TEST(CGrafik3DPufferDisplayTest, DreifachpufferungZeichnetInDenZweitenPuffer)
{
  CGrafikTestUmgebung u;
  // Must come before starte, which sets up the buffers. The fixture would already have started by
  // now, so this test has its own environment.
  CHelfer::schalteGlobalesFlagEin("TripleBuffering");
  ASSERT_EQ(u.starte(), "");
  IDirect3DSurface8 * zweiter = nullptr;
  // Back buffers count from 0, so 1 is the second. GetBackBuffer raises the surface's reference
  // count, which the Release below balances; without it the surface would stay referenced.
  ASSERT_EQ(u.grafik->getDevice()->GetBackBuffer(1, D3DBACKBUFFER_TYPE_MONO, &zweiter), D3D_OK);
  EXPECT_EQ(u.grafik->getBackBufferSurface(), zweiter);
  zweiter->Release();
  // The factory left every buffer of the chain cleared.
  EXPECT_TRUE(leer(u.lies(u.grafik->getBackBufferSurface()).umrissNichtSchwarz()));
}
