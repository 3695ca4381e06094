/*
 * Exercises building areas through CBauFlaeche on a level 20 x 20 map: state queries, raising,
 * copying, the text form, neighbours and road access. Coordinates with an even x + y are fields,
 * odd ones the corner points that carry heights. An area starts at its west field and grows by
 * (+1,-1) per step NO and (+1,+1) per step SO. Raising takes two calls: istHebbar prepares the
 * corners, then heben applies them to the map.
 */
#include "simulation/map/ABauFlaeche.h"
#include "simulation/map/tests/MapTestHilfen.h"
#include "simulation/map/CBauFlaeche.h"
#include "simulation/map/CBauFlaecheNachbarIterator.h"

#include "foundation/CRechteck.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "simulation/buildings/CGebaeudeTypStrategieStrassenAnschluss.h"
#include "simulation/core/tests/CTestSimulation.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/tests/BauFlaechenTestHilfen.h"

#include <gtest/gtest.h>

#include <sstream>

namespace
{
using TFelder = std::vector<CKoordinate>;

class ABauFlaecheTest : public ABauFlaechenTest
{
protected:
  ABauFlaecheTest() { setzeAlleHoehen(mMap, 5); }

  CFeld & feld(int x, int y) { return *mMap.getFeld(CKoordinate(x, y)); }

  CMap mMap{CIntvector2D(20, 20)};
};
} // namespace

TEST_F(ABauFlaecheTest, RundherumErweitern)
{
  CBauFlaeche flaeche(&mMap, CKoordinate(10, 10), 2, 3);
  // The west field moves two to the left and both extents gain 2, one per side: 2 x 3 becomes 4 x
  // 5, so 20 fields.
  flaeche.RundherumErweitern(1);
  EXPECT_EQ(flaeche.getFeldKoordinate(), CKoordinate(8, 10));
  EXPECT_EQ(flaeche.getAusdehnungNO(), 4);
  EXPECT_EQ(flaeche.getAusdehnungSO(), 5);
  EXPECT_EQ(flaeche.getAnzahlFelder(), 20);
  // The old area is the middle of the new one.
  CBauFlaeche alt(&mMap, CKoordinate(10, 10), 2, 3);
  CBauFlaechenIterator it = alt.getIterator();
  for (it.Anfang(); !it.istFertig(); it.Weiter())
    EXPECT_TRUE(flaeche.istKoordinateTeilDerBauflaeche(it.getKoordinate())) << it.getKoordinate().alsString();
}

TEST_F(ABauFlaecheTest, ZustandsTests)
{
  // Covers (4,6), (5,5), (6,4) and (5,7), (6,6), (7,5); each block below keeps the changes of the
  // earlier ones.
  CBauFlaeche flaeche(&mMap, CKoordinate(4, 6), 3, 2);
  EXPECT_TRUE(flaeche.istBebaubar());
  EXPECT_TRUE(flaeche.istOhneGebaeudeUmFeldErweitert());
  EXPECT_EQ(flaeche.getMaxHoehe(), 5);
  EXPECT_EQ(flaeche.getMinHoehe(), 5);

  // A building right beside the area.
  CTestTyp typ("Haus", 1, 1);
  CGebaeude haus(typ);
  // (3,7) touches (4,6) from the SW: outside the area, but inside the ring of the widened check.
  feld(3, 7).setGebaeude(haus, 0);
  EXPECT_TRUE(flaeche.istOhneGebaeude());
  EXPECT_FALSE(flaeche.istOhneGebaeudeUmFeldErweitert());

  feld(6, 6).addStrasse(KTestArten::mcSA_Fussweg, 1);
  EXPECT_FALSE(flaeche.istOhneStrasse());
  EXPECT_FALSE(flaeche.istUnbebaut());
  EXPECT_FALSE(flaeche.istBebaubar());
  EXPECT_TRUE(flaeche.istKomplettOhneStrassenArt(KTestArten::mcSA_KartenStrasse));
  EXPECT_FALSE(flaeche.istKomplettOhneStrassenArt(KTestArten::mcSA_Fussweg));
  EXPECT_EQ(flaeche.getAnzahlFelderOhneStrassenArt(KTestArten::mcSA_Fussweg), 5);

  feld(5, 5).setUntergrund(KTestArten::mcUA_Gras);
  EXPECT_TRUE(flaeche.hatUntergrund(KTestArten::mcUA_Gras));
  EXPECT_EQ(flaeche.getAnzahlFelderMitUntergrund(KTestArten::mcUA_Gras), 1);

  // Corner (6,5) belongs to four of the six fields; raising it alone breaks the level ground.
  mMap.setHoehe(CKoordinate(6, 5), 6);
  EXPECT_FALSE(flaeche.istEben());
  EXPECT_EQ(flaeche.getMaxHoehe(), 6);
  // A water level equal to the corner's height of 5 already counts as water.
  mMap.setWasserSpiegel(CKoordinate(4, 7), 5);
  EXPECT_FALSE(flaeche.istOhneWasser());

  // (7,5) is the easternmost field; sharing it is enough, while anything starting at x = 8 misses
  // the area.
  EXPECT_TRUE(flaeche.istInMapAusschnitt(CRechteck(7, 5, 1, 1)));
  EXPECT_FALSE(flaeche.istInMapAusschnitt(CRechteck(8, 0, 5, 5)));
  EXPECT_TRUE(flaeche.schneidetBauflaeche(CBauFlaeche(&mMap, CKoordinate(7, 5), 4, 4)));
  EXPECT_FALSE(flaeche.schneidetBauflaeche(CBauFlaeche(&mMap, CKoordinate(8, 6), 4, 4)));
  EXPECT_TRUE(flaeche.schneidetBauflaeche(flaeche));

  EXPECT_TRUE(flaeche.istTeilDerMap());
  // The third field towards NO would be (3,-1), above the map.
  EXPECT_FALSE(CBauFlaeche(&mMap, CKoordinate(1, 1), 3, 1).istTeilDerMap());
}

TEST_F(ABauFlaecheTest, FlaecheOhneFelder)
{
  // Without fields, checks over all fields hold and searches for one fail. The extremes stay at 0
  // and 1000 because no corner replaces them.
  for (auto [no, so] : {std::pair{0, 2}, {2, 0}})
  {
    CBauFlaeche leer(&mMap, CKoordinate(4, 6), no, so);
    EXPECT_TRUE(leer.istTeilDerMap() && leer.istOhneGebaeude() && leer.istEben() && leer.istBebaubar());
    EXPECT_FALSE(leer.hatUntergrund(0) || leer.istKoordinateTeilDerBauflaeche(CKoordinate(4, 6)));
    EXPECT_FALSE(leer.istInMapAusschnitt(CRechteck(0, 0, 20, 20)));
    EXPECT_EQ(leer.getMaxHoehe(), 0);
    EXPECT_EQ(leer.getMinHoehe(), 1000);
    EXPECT_FALSE(leer.istHebbar()) << "nothing to raise";
    EXPECT_FALSE(leer.heben());
    EXPECT_TRUE(leer.einebnen());
  }
}

TEST_F(ABauFlaecheTest, OhneStrasseAusserImKonfliktgebiet)
{
  CTestSpieler a, b;
  // The assertions pin down what the rest relies on: (10,10) is contested, (18,18) is not.
  erzeugeKonflikt(mMap, a, CKoordinate(0, 0), b, CKoordinate(2, 0));
  ASSERT_TRUE(CKonflikt::istKonfliktFeldEinesBeliebigenKonflikts(CKoordinate(10, 10)));
  ASSERT_FALSE(CKonflikt::istKonfliktFeldEinesBeliebigenKonflikts(CKoordinate(18, 18)));

  CBauFlaeche flaeche(&mMap, CKoordinate(10, 10), 2, 2);
  feld(10, 10).addStrasse(KTestArten::mcSA_Fussweg, 1);
  EXPECT_TRUE(flaeche.istOhneStrasseEsSeiDennImKonfliktgebiet());
  CBauFlaeche draussen(&mMap, CKoordinate(17, 17), 2, 2);
  feld(18, 18).addStrasse(KTestArten::mcSA_Fussweg, 1);
  feld(17, 17).addStrasse(KTestArten::mcSA_Fussweg, 1);
  EXPECT_FALSE(draussen.istOhneStrasseEsSeiDennImKonfliktgebiet());
}

TEST_F(ABauFlaecheTest, KopieHatEigenenLaeuferUndDieVorbereitung)
{
  CTestSpieler spieler;
  auto quelle = std::make_unique<CBauFlaeche>(&mMap, CKoordinate(10, 10), 1, 1);
  quelle->setSpieler(&spieler);
  spieler.stelleInformationAuf(CKoordinate(10, 10));
  // Not a mere query: it stores the corners that heben on the copy raises later.
  ASSERT_TRUE(quelle->istHebbar());
  quelle->setBaumArt(1);
  ASSERT_FALSE(quelle->getMapVeraenderungen().empty());

  CBauFlaeche kopie(*quelle);
  EXPECT_TRUE(kopie.getMapVeraenderungen().empty());
  std::ostringstream text;
  text << kopie;
  EXPECT_EQ(text.str().substr(text.str().size() - 2), "#0") << "a copy has no player";
  // With the source gone, the copy must answer from its own state.
  quelle.reset();
  EXPECT_EQ(kopie.getFeldKoordinate(), CKoordinate(10, 10));
  EXPECT_TRUE(kopie.heben()) << "the copy carries the prepared raise";
  EXPECT_EQ(mMap.getHoehe(CKoordinate(9, 10)), 6);
}

TEST_F(ABauFlaecheTest, TextformLiestZurueck)
{
  CTestSimulation simulation;
  // The stream constructor takes no map, so the simulation must offer one before an area is read.
  simulation.mpMap = &mMap;
  CBauFlaeche flaeche(&mMap, CKoordinate(10, 10), 1, 1);
  std::ostringstream leer;
  leer << flaeche;
  EXPECT_EQ(leer.str(), "(10,10) 0 (10,10) 1 1 (11,11)  N {  }{  }N {  }{  }#0");
  {
    std::istringstream ein(leer.str());
    CBauFlaeche gelesen(ein);
    std::ostringstream wieder;
    wieder << gelesen;
    EXPECT_EQ(wieder.str(), leer.str());
  }

  CTestSpieler spieler;
  flaeche.setSpieler(&spieler);
  spieler.stelleInformationAuf(CKoordinate(10, 10));
  // Preparing changes the set's mark from N to J and fills in the four corners of field (10,10).
  ASSERT_TRUE(flaeche.istHebbar());
  std::ostringstream aus;
  aus << flaeche;
  // The extra word shows that reading takes only the area's own characters and leaves the stream
  // usable.
  std::istringstream ein(aus.str() + "weiter");
  CBauFlaeche gelesen(ein);
  std::ostringstream wieder;
  wieder << gelesen;
  EXPECT_EQ(wieder.str(), aus.str());
  EXPECT_NE(aus.str().find("J { (10,11) (9,10) (11,10) (10,9)  }"), std::string::npos) << aus.str();
  std::string rest;
  ein >> rest;
  EXPECT_EQ(rest, "weiter");
  EXPECT_TRUE(gelesen.heben()) << "the read area carries the prepared raise";
  EXPECT_EQ(mMap.getHoehe(CKoordinate(10, 11)), 6);
}

// Readers stop where the text ends: a set without its closing brace does not keep the reader waiting.
TEST_F(ABauFlaecheTest, AbgebrocheneTextformEndet)
{
  CTestSimulation simulation;
  simulation.mpMap = &mMap;
  // The texts stop inside a set, stop after an opening brace, hold x where a number belongs, or
  // are empty.
  for (const char * text : {"(10,10) 0 (10,10) 1 1 (11,11) J { (10,9) (9,10)", "(10,10) 0 (10,10) 1 1 (11,11) N {",
                            "(10,10) 0 (10,10) 1 1 (11,11) N { (1,x) }{  }N {  }{  }#0", ""})
  {
    CLogMitschnitt log;
    std::istringstream ein(text);
    CBauFlaeche gelesen(ein);
    EXPECT_FALSE(ein) << text;
  }
}

TEST_F(ABauFlaecheTest, AufspannenUndNachbarn)
{
  struct SFall
  {
    CKoordinate a, b, anfang;
    int no, so;
  };
  // The two fields may come in either order; the area starts at the west corner of the diamond
  // they span. For (10,10) and (10,14) that is (8,12): two steps NO reach the first, two SO the
  // second, hence 3 x 3.
  for (const SFall & fall : {SFall{{10, 10}, {12, 12}, {10, 10}, 1, 3}, SFall{{12, 8}, {10, 10}, {10, 10}, 3, 1},
                             SFall{{10, 10}, {10, 14}, {8, 12}, 3, 3}, SFall{{10, 10}, {10, 10}, {10, 10}, 1, 1}})
  {
    CBauFlaeche flaeche(&mMap, fall.a, fall.b);
    EXPECT_EQ(flaeche.getFeldKoordinate(), fall.anfang) << fall.a.alsString() << fall.b.alsString();
    EXPECT_EQ(flaeche.getAusdehnungNO(), fall.no) << fall.a.alsString() << fall.b.alsString();
    EXPECT_EQ(flaeche.getAusdehnungSO(), fall.so) << fall.a.alsString() << fall.b.alsString();
  }

  CBauFlaecheNachbarIterator einzeln(&mMap, CBauFlaeche(&mMap, CKoordinate(10, 10), 1, 1));
  // The walk runs from the SW side through SO and NO to NW and leaves out fields touching only at
  // a corner, such as (10,12).
  EXPECT_EQ(lauf(einzeln), (TFelder{{9, 11}, {11, 11}, {11, 9}, {9, 9}}));
  CBauFlaecheNachbarIterator breit(&mMap, CBauFlaeche(&mMap, CKoordinate(10, 10), 2, 1));
  EXPECT_EQ(lauf(breit), (TFelder{{9, 11}, {11, 11}, {12, 10}, {12, 8}, {10, 8}, {9, 9}}));
  // Steps past the end change neither the finished state nor the last field.
  breit.Weiter();
  breit.Weiter();
  EXPECT_TRUE(breit.istFertig());
  EXPECT_EQ(breit.getKoordinate(), CKoordinate(9, 9));
}

TEST_F(ABauFlaecheTest, StrassenAnschluss)
{
  CBauFlaeche flaeche(&mMap, CKoordinate(10, 10), 1, 1);
  CTestTyp fussweg("Imbiss", 1, 1);
  CTestTyp strasse("Parkhaus", 1, 1);
  // The other type keeps the default strategy, for which a footpath is enough.
  strasse.setStrategie(CGebaeudeTypStrategieStrassenAnschluss());
  // A road on a field that touches the area only at a corner connects nothing.
  feld(10, 12).addStrasse(KTestArten::mcSA_Fussweg, 1);
  feld(10, 12).addStrasse(KTestArten::mcSA_KartenStrasse, 1);
  EXPECT_FALSE(flaeche.istStrassenAnschlussDa(fussweg));
  EXPECT_FALSE(flaeche.istStrassenAnschlussDa(KTestArten::mcSA_Fussweg));
  // (11,9) shares the NO edge, so the footpath counts; the map road still lies only at the corner
  // field.
  feld(11, 9).addStrasse(KTestArten::mcSA_Fussweg, 1);
  EXPECT_TRUE(flaeche.istStrassenAnschlussDa(fussweg));
  EXPECT_TRUE(flaeche.istStrassenAnschlussDa(KTestArten::mcSA_Fussweg));
  EXPECT_FALSE(flaeche.istStrassenAnschlussDa(strasse));
  EXPECT_FALSE(flaeche.istStrassenAnschlussDa(KTestArten::mcSA_KartenStrasse));
  EXPECT_EQ(strasse.getWegAnschlussFehlermeldung(), "Hier fehlt ein Strassenanschluss");
}
