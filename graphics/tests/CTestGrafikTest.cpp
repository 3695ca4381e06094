/*
 * Checks the engine that works without a device: it takes the drawing calls, draws nothing and
 * reports empty measurements. Its factory still makes real picture objects, which carry a name, a
 * cut-out and a reference count that callers can read. Pictures from a file have size 0, while
 * drawing surfaces have the size asked for.
 */
#include "graphics/CTestGrafik.h"

#include "foundation/CDateiName.h"
#include "foundation/CIntvector2D.h"
#include "foundation/CRechteck.h"
#include "graphics/CGrafikObjekt.h"
#include "graphics/CTestGrafikObjektFabrik.h"

#include <gtest/gtest.h>

namespace
{
// The tests read the reference count through CGrafikObjekt. Casting a reference means that a
// picture of another type throws std::bad_cast instead of yielding null.
CGrafikObjekt & alsObjekt(IGrafikObjekt & objekt) { return dynamic_cast<CGrafikObjekt &>(objekt); }
} // namespace

TEST(CTestGrafikTest, MeldetKeineAufloesungUndZeichnetNichts)
{
  // Width and height are deliberately not 0, so the zeros below show that they are not passed on.
  CTestGrafik grafik(800, 600, 32);
  EXPECT_EQ(grafik.getAufloesungX(), 0);
  EXPECT_EQ(grafik.getAufloesungY(), 0);

  IGrafikObjekt & ziel = grafik.produziereGrafikObjektARGB(16, 16, 0, false);
  IGrafikObjekt & bild = grafik.produziereGrafikObjektAusDatei(std::string("a.png"), 0, false, nullptr);
  const CRechteck r(0, 0, 4, 4);
  // These calls give back nothing to compare. What is tested is that each overload returns
  // normally, with and without rectangles.
  grafik.malen(ziel, bild, 1, 2, 0xFFFFFFFFu);
  grafik.malen(ziel, bild, 1, 2, &r, &r, 0xFFFFFFFFu);
  grafik.malenSkaliert(ziel, bild, 1.0f, 2.0f, &r, &r, 2.0f, 2.0f, 0xFFFFFFFFu);
  grafik.malenSkaliert(ziel, bild, 1.0f, 2.0f, 2.0f, 2.0f, 0xFFFFFFFFu);
  grafik.kopiereGrafikAufBackbuffer(bild, r);
  grafik.refresh();
  EXPECT_EQ(grafik.textOut(ziel, L"Hallo", CIntvector2D(0, 0), 0xFFFFFFFFu, &r, 0, 12), 0);
  const RECT ausmasse = grafik.getTextAusmasse(L"Ein l\u00e4ngerer Text", 20);
  EXPECT_EQ(ausmasse.left, 0);
  EXPECT_EQ(ausmasse.top, 0);
  EXPECT_EQ(ausmasse.right, 0);
  EXPECT_EQ(ausmasse.bottom, 0);

  // The null picture stands for the back buffer.
  IGrafikObjekt * backbuffer = grafik.getGrafikObjektFabrik()->getBackbufferGrafikObjekt();
  ASSERT_NE(backbuffer, nullptr);
  EXPECT_EQ(backbuffer->getGrafikDateiName().getName(), "NullGrafikObjekt");
  // Both getters must lead to the same factory; the second gives its concrete type, through which
  // the owner can be asked.
  EXPECT_EQ(grafik.getGrafikObjektFabrik(), grafik.getTestGrafikObjektFabrik());
  EXPECT_EQ(grafik.getTestGrafikObjektFabrik()->getBesitzer(), &grafik);
}

TEST(CTestGrafikTest, JedeAnfrageGibtEinNeuesBildOhnePool)
{
  CTestGrafik grafik(800, 600, 32);
  // The cut-out lies outside a picture of size 0 and must still come back unchanged, so it is not
  // clipped to the picture.
  const CRechteck ausschnitt(3, 4, 5, 6);
  IGrafikObjekt & a = grafik.produziereGrafikObjektAusDatei(std::string("x.png"), 0, false, &ausschnitt);
  // The same request through the other overload, with a CDateiName instead of a string. A pool
  // would return the first picture with a count of 2; here there are two pictures with a count of
  // 1 each.
  IGrafikObjekt & b = grafik.produziereGrafikObjektAusDatei(CDateiName("x.png"), 0, false, &ausschnitt);
  ASSERT_NE(&a, &b);
  for (IGrafikObjekt * objekt : {&a, &b})
  {
    EXPECT_EQ(alsObjekt(*objekt).getReferenzZaehler(), 1);
    EXPECT_EQ(objekt->getBreite(), 0);
    EXPECT_EQ(objekt->getHoehe(), 0);
    EXPECT_EQ(objekt->getAusschnitt(), ausschnitt);
    EXPECT_EQ(objekt->getGrafikDateiName().getName(), CDateiName("x.png").getName());
  }
  // Giving a picture back keeps it: all of them end with the engine.
  grafik.recycleGrafikObjekt(&a);
  // Reading a after giving it back is valid only because this factory does not destroy it; the
  // count stays at 1 as well.
  EXPECT_EQ(alsObjekt(a).getReferenzZaehler(), 1);
  EXPECT_EQ(grafik.getTestGrafikObjektFabrik()->getAnzahlGrafikObjekte(), 2u);
}

TEST(CTestGrafikTest, ZeichenflaechenHabenIhreGroesseUndKeinenNamen)
{
  CTestGrafik grafik(800, 600, 32);
  // The two kinds of surface differ here in colour and mask flag too, and none of this may change
  // size, cut-out or name.
  for (IGrafikObjekt * flaeche :
       {&grafik.produziereGrafikObjektRGB(64, 32, 0, false), &grafik.produziereGrafikObjektARGB(64, 32, 0xFF00FF00u, true)})
  {
    EXPECT_EQ(flaeche->getBreite(), 64);
    EXPECT_EQ(flaeche->getHoehe(), 32);
    EXPECT_EQ(flaeche->getAusschnitt(), CRechteck(0, 0, 64, 32));
    EXPECT_EQ(flaeche->getGrafikDateiName().getName(), "noch_kein_Name");
  }
}
