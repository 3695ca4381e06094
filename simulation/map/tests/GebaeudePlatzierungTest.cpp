/*
 * Checks when an area accepts a building, which reason it gives for a refusal and how it lays a
 * building's parts on the fields. The fixture offers a flat 20 by 20 map at height 5 and a type of
 * 3 by 2 fields; the tests spoil single fields and then ask the area. The answer has two halves,
 * the return value and the last error text kept by the simulation commands. The player's variant
 * adds the catchment question and a text form.
 */
#include "simulation/map/CBauFlaeche.h"
#include "simulation/map/tests/MapTestHilfen.h"
#include "simulation/map/CBauFlaecheSpieler.h"

#include "foundation/tests/CLogMitschnitt.h"
#include "simulation/buildings/CNullGebaeude.h"
#include "simulation/core/tests/CTestSimulation.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/tests/BauFlaechenTestHilfen.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace
{
class GebaeudePlatzierungTest : public ABauFlaechenTest
{
protected:
  GebaeudePlatzierungTest() { setzeAlleHoehen(mMap, 5); }

  CFeld & feld(int x, int y) { return *mMap.getFeld(CKoordinate(x, y)); }

  CMap mMap{CIntvector2D(20, 20)};
  CTestTyp mTyp{"Hotel", 3, 2};
};
} // namespace

// Each reason is found even when every later one holds too: the order of the tests is fixed.
TEST_F(GebaeudePlatzierungTest, AblehnungenInFesterReihenfolge)
{
  const char * gruende[] = {"Ausserhalb der Karte",           "Gebaeude im Weg",     "Nicht eben genug",
                            "Strasse oder Fussweg ist im Weg", "Falscher Untergrund", "Falsche Hoehenstufe"};
  CGebaeude haus(mTyp);
  for (int erster = 0; erster < 6; ++erster)
  {
    // Each round needs a fresh map, since nothing here undoes a spoiled field. Counting down
    // matters too: reason 5 sets all heights to 0 and would flatten the corner raised by reason 2
    // if it ran later. For erster = 3 the map has height 0, rock and a footpath, and the footpath
    // must be named.
    CMap map(CIntvector2D(20, 20));
    CFeld & links = *map.getFeld(CKoordinate(2, 2));
    // Every reason from the last up to this one.
    for (int grund = 5; grund >= erster; --grund)
      switch (grund)
      {
      case 5: setzeAlleHoehen(map, 0); break;
      case 4: links.setUntergrund(KTestArten::mcUA_Fels); break;
      case 3: links.addStrasse(KTestArten::mcSA_Fussweg, 1); break;
      case 2: map.setHoehe(CKoordinate(4, -1), 1); break;
      case 1: map.getFeld(CKoordinate(3, 1))->setGebaeude(haus, 0); break;
      default: break;
      }
    // The same fields, and one off the map for the first reason.
    const CKoordinate anfang = erster == 0 ? CKoordinate(1, 1) : CKoordinate(2, 2);
    // From (2, 2) the area covers (2,2), (3,1), (4,0), (3,3), (4,2) and (5,1). From (1, 1) its
    // third field is (3,-1), above the map, while the spoiled fields (2,2) and (3,1) still belong
    // to it.
    CBauFlaeche flaeche(&map, anfang, 3, 2);
    ASimulationsBefehl::setLetzterFehlerAlsString("");
    EXPECT_FALSE(flaeche.istGebaeudeBauenMoeglich(mTyp)) << gruende[erster];
    EXPECT_EQ(fehlerText(), gruende[erster]);
  }
}

// Ground and height are asked field by field: a height refused on the first field wins over a
// ground refused on a later one.
TEST_F(GebaeudePlatzierungTest, UntergrundUndHoeheFeldFuerFeld)
{
  CBauFlaeche flaeche(&mMap, CKoordinate(2, 2), 3, 2);
  // (5, 1) is the last of the six fields, so the first five must pass before the rock is met. With
  // all heights at 0 the walk already ends at (2, 2), though the rock is still there.
  feld(5, 1).setUntergrund(KTestArten::mcUA_Fels);
  EXPECT_FALSE(flaeche.istGebaeudeBauenMoeglich(mTyp));
  EXPECT_EQ(fehlerText(), "Falscher Untergrund");
  setzeAlleHoehen(mMap, 0);
  EXPECT_FALSE(flaeche.istGebaeudeBauenMoeglich(mTyp));
  EXPECT_EQ(fehlerText(), "Falsche Hoehenstufe");
}

TEST_F(GebaeudePlatzierungTest, ErfolgLaesstDenFehlerTextStehen)
{
  CBauFlaeche flaeche(&mMap, CKoordinate(2, 2), 3, 2);
  mMap.setWasserSpiegel(CKoordinate(2, 1), 5);
  // A successful question does not clear an older message, so the text means something only after
  // a refusal.
  ASimulationsBefehl::setLetzterFehlerAlsString("Nicht genug Geld");
  EXPECT_TRUE(flaeche.istGebaeudeBauenMoeglich(mTyp)) << "water is no reason";
  EXPECT_EQ(fehlerText(), "Nicht genug Geld");
}

TEST_F(GebaeudePlatzierungTest, InformationDarfAufFusswegImKonfliktgebiet)
{
  CTestSpieler a, b;
  erzeugeKonflikt(mMap, a, CKoordinate(0, 0), b, CKoordinate(4, 0));
  CBauFlaeche flaeche(&mMap, CKoordinate(8, 8), 1, 1);
  feld(8, 8).addStrasse(KTestArten::mcSA_Fussweg, 1);
  ASSERT_TRUE(CKonflikt::istKonfliktFeldEinesBeliebigenKonflikts(CKoordinate(8, 8)));

  CTestInfoTyp info;
  EXPECT_TRUE(flaeche.istGebaeudeBauenMoeglich(info));
  CTestTyp imbiss("Imbiss", 1, 1);
  EXPECT_FALSE(flaeche.istGebaeudeBauenMoeglich(imbiss));
  EXPECT_EQ(fehlerText(), "Strasse oder Fussweg ist im Weg");

  // With the conflict gone the same type is refused on the same footpath: the exception needs the
  // conflict field as well as the type.
  CKonflikt::loescheAlleKonflikte();
  EXPECT_FALSE(flaeche.istGebaeudeBauenMoeglich(info));
}

TEST_F(GebaeudePlatzierungTest, GebaeudeteileInLaufrichtung)
{
  CBauFlaeche flaeche(&mMap, CKoordinate(4, 6), 3, 2);
  CGebaeude hotel(mTyp);
  flaeche.GebaeudeBauenOhneSicherheitsabfrage(hotel);
  EXPECT_EQ(hotel.getKoordinate(), CKoordinate(4, 6));
  const std::vector<CKoordinate> reihenfolge = {{4, 6}, {5, 5}, {6, 4}, {5, 7}, {6, 6}, {7, 5}};
  ASSERT_EQ(flaeche.getMapVeraenderungen().size(), 6u);
  auto veraenderung = flaeche.getMapVeraenderungen().begin();
  // Part numbers run along the first extent, then step to the next row: row 1, column 1 of the 3
  // by 2 area is part 1 * 3 + 1 = 4, at (6, 6). The records follow the same order.
  for (std::size_t teil = 0; teil < reihenfolge.size(); ++teil, ++veraenderung)
  {
    const CFeld & f = *mMap.getFeld(reihenfolge[teil]);
    EXPECT_EQ(&f.getGebaeude(), &hotel);
    EXPECT_EQ(f.getGebaeudeteil(), teil);
    EXPECT_EQ(veraenderung->mIterator.getKoordinate(), reihenfolge[teil]);
    EXPECT_TRUE(veraenderung->mFeldVorher.hatKeinGebaeude()) << "the record keeps the field as it was";
  }
  EXPECT_FALSE(flaeche.istOhneGebaeude());

  // Emptied so that the next count of 6 covers the second build alone. Placing the null building
  // clears the area and writes part 0 on each field instead of 0 to 5.
  flaeche.clearMapVeraenderungen();
  flaeche.GebaeudeBauenOhneSicherheitsabfrage(CNullGebaeude::getExemplar());
  EXPECT_EQ(flaeche.getMapVeraenderungen().size(), 6u);
  for (const CKoordinate & k : reihenfolge)
    EXPECT_EQ(mMap.getFeld(k)->getGebaeudeteil(), 0);
  EXPECT_TRUE(flaeche.istOhneGebaeude());
}

TEST_F(GebaeudePlatzierungTest, SpielerFlaechePrueftNurIhrenAnker)
{
  CTestSpieler besitzer;
  besitzer.stelleInformationAuf(CKoordinate(0, 10));
  // The anchor lies at the edge of the catchment, the other fields beyond it.
  ASSERT_TRUE(besitzer.istKoordinateImEinzugsgebietDerFeriantenInformationen(CKoordinate(20, 10)));
  ASSERT_FALSE(besitzer.istKoordinateImEinzugsgebietDerFeriantenInformationen(CKoordinate(21, 9)));
  CMap gross(CIntvector2D(40, 40));
  setzeAlleHoehen(gross, 5);
  CBauFlaecheSpieler weit(&gross, CKoordinate(20, 10), mTyp, besitzer);
  EXPECT_TRUE(weit.istGebaeudeBauenMoeglich(mTyp));
  EXPECT_EQ(fehlerText(), "");

  CBauFlaecheSpieler draussen(&gross, CKoordinate(22, 10), mTyp, besitzer);
  EXPECT_FALSE(draussen.istGebaeudeBauenMoeglich(mTyp));
  EXPECT_EQ(fehlerText(), "Nicht im Einzugsgebiet einer Ferianteninformation");
  {
    CEditierModus editieren;
    ASimulationsBefehl::setLetzterFehlerAlsString("");
    EXPECT_TRUE(draussen.istGebaeudeBauenMoeglich(mTyp));
    EXPECT_EQ(fehlerText(), "");
  }

  // A building in the way: inside the catchment its own reason, outside the catchment's.
  CGebaeude haus(mTyp);
  // (23, 9) belongs to both areas, (21, 9) only to the first. Both areas are thus blocked by a
  // building, and the differing texts show that the catchment is asked before the building.
  gross.getFeld(CKoordinate(23, 9))->setGebaeude(haus, 0);
  gross.getFeld(CKoordinate(21, 9))->setGebaeude(haus, 0);
  EXPECT_FALSE(weit.istGebaeudeBauenMoeglich(mTyp));
  EXPECT_EQ(fehlerText(), "Gebaeude im Weg");
  EXPECT_FALSE(draussen.istGebaeudeBauenMoeglich(mTyp));
  EXPECT_EQ(fehlerText(), "Nicht im Einzugsgebiet einer Ferianteninformation");
}

TEST_F(GebaeudePlatzierungTest, SpielerFlaecheTextform)
{
  CTestSimulation simulation;
  simulation.mpMap = &mMap;
  CTestSpieler besitzer;
  CBauFlaecheSpieler flaeche(&mMap, CKoordinate(4, 6), mTyp, besitzer);
  std::ostringstream aus;
  aus << flaeche;
  // The ending compared is the ID text plus four characters: "#0" in front of it and two blanks
  // behind.
  EXPECT_EQ(aus.str().substr(aus.str().size() - besitzer.getObjektID().getText().size() - 4),
            "#0" + besitzer.getObjektID().getText() + "  ");

  std::istringstream ein(aus.str());
  CBauFlaecheSpieler gelesen(ein);
  ASSERT_TRUE(ein);
  EXPECT_EQ(&gelesen.getSpieler(), &besitzer);
  EXPECT_EQ(gelesen.getFeldKoordinate(), CKoordinate(4, 6));
  EXPECT_EQ(gelesen.getAusdehnungNO(), 3);
  EXPECT_EQ(gelesen.getAusdehnungSO(), 2);

  // An owner that is not among the players: the text is refused.
  std::string text = aus.str();
  text.replace(text.rfind('#'), std::string::npos, "#4000 ");
  CLogMitschnitt log;
  std::istringstream fremd(text);
  // The object exists even after a refused read, but without an owner, and must then answer no to
  // a building question.
  CBauFlaecheSpieler ohne(fremd);
  EXPECT_FALSE(fremd);
  EXPECT_FALSE(ohne.hatBesitzer());
  EXPECT_FALSE(ohne.istGebaeudeBauenMoeglich(mTyp));
}
