#include "foundation/CRechteck.h"
#include "graphics/IGrafikObjekt.h"
#include "gui/drawing/CGebaeudeGrafikDaten.h"
#include "gui/drawing/CGebaeudeGrafikDatenSammlung.h"
#include "gui/framework/tests/PavrinTestUmgebung.h"
#include "simulation/buildings/CGebaeudeTyp.h"

#include <gtest/gtest.h>

namespace
{
// Opens the building-type lookups of the client base to the test.
struct SGebaeudeGrafikBlick : APavrinManagerKlient
{
  using APavrinManagerKlient::getAnimationen;
  using APavrinManagerKlient::getGrundGrafik;
  using APavrinManagerKlient::getIkonGrafik;
  using APavrinManagerKlient::getSpezialAnimation;
};

CGebaeudeTyp gebaeudeTypNamens(const std::string & name)
{
  CGebaeudeTyp typ;
  typ.setName(name);
  return typ;
}
} // namespace

TEST(CGebaeudeGrafikDatenSammlungTest, ErsterEintragGewinntUndBilderKommenBeimErstenGebrauch)
{
  CPavrinTestUmgebung u;
  u.wurzel().schreibe("global/data/welt/gebaeudegrafik.dat",
                      "Gebaeudegrafik {\n"
                      "  \"Strand Hotel\" %WeltDaten%hotel.ggd %Grafiken%ikon_hotel.png\n"
                      "  \"Eisdiele\" %Grafiken%eis.png %Grafiken%ikon_eis.png\n"
                      "  \"Eisdiele\" %Grafiken%anders.png %Grafiken%ikon_anders.png\n"
                      "}\n");
  u.wurzel().schreibe("global/data/welt/hotel.ggd",
                      "{GrundGrafik: %Grafiken%a.png (0,0,10,10) GrundGrafik: %Grafiken%hotel.png (4,8,64,32) }\n");
  SGebaeudeGrafikBlick blick;
  EXPECT_EQ(blick.getGrundGrafik(gebaeudeTypNamens("Eisdiele")), nullptr); // no game yet
  u.manager->initialisiere();
  CGebaeudeGrafikDatenSammlung & sammlung = u.manager->getGebaeudeGrafikDatenSammlung();
  EXPECT_EQ(sammlung.getAnzahl(), 2u);
  ASSERT_NE(sammlung.getGebaeudeGrafikDaten("Eisdiele"), nullptr);
  EXPECT_NE(sammlung.getGebaeudeGrafikDaten("Eisdiele")->getDateiName().getName().find("eis.png"), std::string::npos);
  IGrafikObjekt * ikon = blick.getIkonGrafik(gebaeudeTypNamens("Eisdiele"));
  ASSERT_NE(ikon, nullptr);
  EXPECT_NE(ikon->getGrafikDateiName().getName().find("ikon_eis.png"), std::string::npos);
  // The last "GrundGrafik:" of a graphics file is the picture, cut out of its file.
  IGrafikObjekt * hotel = blick.getGrundGrafik(gebaeudeTypNamens("Strand Hotel"));
  ASSERT_NE(hotel, nullptr);
  EXPECT_EQ(hotel->getAusschnitt(), CRechteck(4, 8, 64, 32));
  EXPECT_EQ(blick.getGrundGrafik(gebaeudeTypNamens("Strand Hotel")), hotel);
  EXPECT_TRUE(blick.getAnimationen(gebaeudeTypNamens("Eisdiele")).empty());
  EXPECT_EQ(blick.getSpezialAnimation(gebaeudeTypNamens("Eisdiele")), nullptr);
  EXPECT_EQ(blick.getGrundGrafik(gebaeudeTypNamens("Unbekannt")), nullptr);
  EXPECT_EQ(blick.getIkonGrafik(gebaeudeTypNamens("Unbekannt")), nullptr);
}

TEST(CGebaeudeGrafikDatenSammlungTest, EineAbgebrocheneListeBehaeltDieGelesenenEintraege)
{
  CPavrinTestUmgebung u;
  u.wurzel().schreibe("global/data/welt/gebaeudegrafik.dat", "Gebaeudegrafik { \"Eisdiele\" a.png b.png \"Hotel\" c.png");
  u.manager->initialisiere();
  EXPECT_EQ(u.manager->getGebaeudeGrafikDatenSammlung().getAnzahl(), 1u);
}
