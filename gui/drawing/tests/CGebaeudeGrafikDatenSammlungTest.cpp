/*
 * Writes small building graphics lists into the root of a test environment, starts the manager and
 * checks what its collection makes of them. The lists have to be written before the manager is
 * initialised, because the records are looked up straight after that. The collection is asked
 * directly for counts and file names, while the client base is asked by building type for pictures
 * and animations. Broken-off and oddly punctuated lists are covered as well.
 */
#include "foundation/CRechteck.h"
#include "graphics/IGrafikObjekt.h"
#include "gui/drawing/CGebaeudeGrafikDaten.h"
#include "gui/drawing/CGebaeudeGrafikDatenSammlung.h"
#include "foundation/tests/GleichGelesen.h"
#include "gui/framework/tests/PavrinTestUmgebung.h"
#include "simulation/buildings/CGebaeudeTyp.h"

#include <gtest/gtest.h>

#include <string>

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
  // Nothing but the name is set, and that is enough for the lookups below to find a record.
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
  // Three lines but two names: the second "Eisdiele" line adds no record and does not replace the
  // first.
  EXPECT_EQ(sammlung.getAnzahl(), 2u);
  ASSERT_NE(sammlung.getGebaeudeGrafikDaten("Eisdiele"), nullptr);
  EXPECT_NE(sammlung.getGebaeudeGrafikDaten("Eisdiele")->getDateiName().getName().find("eis.png"), std::string::npos);
  IGrafikObjekt * ikon = blick.getIkonGrafik(gebaeudeTypNamens("Eisdiele"));
  ASSERT_NE(ikon, nullptr);
  EXPECT_NE(ikon->getGrafikDateiName().getName().find("ikon_eis.png"), std::string::npos);
  // The last "GrundGrafik:" of a graphics file is the picture, cut out of its file.
  IGrafikObjekt * hotel = blick.getGrundGrafik(gebaeudeTypNamens("Strand Hotel"));
  ASSERT_NE(hotel, nullptr);
  // The earlier "GrundGrafik:" has the cut-out (0,0,10,10), so this comparison also tells which of
  // the two was taken.
  EXPECT_EQ(hotel->getAusschnitt(), CRechteck(4, 8, 64, 32));
  // A second type object of the same name gets the very same picture object, so callers may
  // compare pointers.
  EXPECT_EQ(blick.getGrundGrafik(gebaeudeTypNamens("Strand Hotel")), hotel);
  // "Eisdiele" names a picture directly instead of a .ggd file, so it has a ground picture but an
  // empty animation list and no special animation.
  EXPECT_TRUE(blick.getAnimationen(gebaeudeTypNamens("Eisdiele")).empty());
  EXPECT_EQ(blick.getSpezialAnimation(gebaeudeTypNamens("Eisdiele")), nullptr);
  EXPECT_EQ(blick.getGrundGrafik(gebaeudeTypNamens("Unbekannt")), nullptr);
  EXPECT_EQ(blick.getIkonGrafik(gebaeudeTypNamens("Unbekannt")), nullptr);
}

TEST(CGebaeudeGrafikDatenSammlungTest, EineAbgebrocheneListeBehaeltDieGelesenenEintraege)
{
  CPavrinTestUmgebung u;
  // The text ends after the first file of "Hotel". That record is incomplete and is dropped, which
  // leaves "Eisdiele" as the one counted.
  u.wurzel().schreibe("global/data/welt/gebaeudegrafik.dat", "Gebaeudegrafik { \"Eisdiele\" a.png b.png \"Hotel\" c.png");
  u.manager->initialisiere();
  EXPECT_EQ(u.manager->getGebaeudeGrafikDatenSammlung().getAnzahl(), 1u);
}

// The list's opening brace and the character that opens a type's name are taken whatever they are:
// another character there gives the same records and is named with its line.
TEST(CGebaeudeGrafikDatenSammlungTest, NichtGepruefteZeichenLesenSichWieDieUeblichen)
{
  // Turns a list into one comparable line: the count, then each name with its file, or "-" where
  // there is no record. Each call has its own environment, so no records carry over between texts.
  const auto lies = [](const std::string & text) {
    CPavrinTestUmgebung u;
    u.wurzel().schreibe("global/data/welt/gebaeudegrafik.dat", text);
    u.manager->initialisiere();
    const CGebaeudeGrafikDatenSammlung & sammlung = u.manager->getGebaeudeGrafikDatenSammlung();
    std::string aus = std::to_string(sammlung.getAnzahl());
    for (const char * name : {"Strand Hotel", "Eisdiele"})
      aus += std::string(" ") + name + ": " +
             (sammlung.getGebaeudeGrafikDaten(name) ? sammlung.getGebaeudeGrafikDaten(name)->getDateiName().getName() : "-");
    return aus;
  };
  const std::string hotel = "  \"Strand Hotel\" %Grafiken%hotel.png %Grafiken%ikon_hotel.png\n";
  const std::string eis = "  \"Eisdiele\" %Grafiken%eis.png %Grafiken%ikon_eis.png\n";
  pruefeGleichGelesen({{"die oeffnende Klammer", "Gebaeudegrafik\n{\n" + hotel + eis + "}\n",
                        "Gebaeudegrafik\n(\n" + hotel + eis + "}\n", 2},
                       {"das Zeichen vor einem Namen", "Gebaeudegrafik\n{\n" + hotel + eis + "}\n",
                        "Gebaeudegrafik\n{\n" + hotel + "  'Eisdiele\" %Grafiken%eis.png %Grafiken%ikon_eis.png\n}\n", 4}},
                      lies);
  // Equal readings could also both be empty, so the usual text is pinned to its full result here.
  EXPECT_EQ(lies("Gebaeudegrafik\n{\n" + hotel + eis + "}\n"),
            "2 Strand Hotel: global/grafik/hotel.png Eisdiele: global/grafik/eis.png");
}
