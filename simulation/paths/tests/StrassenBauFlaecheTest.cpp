/*
 * Exercises a road route from its checks to its laid pieces: an area is built from a map, a start
 * and an end, asked whether a kind may be laid there, then told to lay it. The results are read
 * from the pieces in the fields and from the area's list of changed fields. Checking and laying
 * are separate calls: laying does not wait for a passed check, but leaves out fields it cannot
 * use. The last cases lay a ring around a building area and read areas back from text.
 */
#include "simulation/paths/CStrassenBauFlaeche.h"

#include "foundation/CHelfer.h"
#include "foundation/CIntvector2D.h"
#include "simulation/buildings/CGebaeude.h"
#include "simulation/core/CSimulationsTestStandardParameter.h"
#include "simulation/core/CUrlaubsWelt.h"
#include "simulation/core/tests/CTestSimulation.h"
#include "simulation/core/tests/CWeltTestUmgebung.h"
#include "simulation/map/CBauFlaeche.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CMap.h"
#include "simulation/map/CMapVeraenderung.h"
#include "simulation/map/tests/BauFlaechenTestHilfen.h"
#include "simulation/paths/CRundHerumStrassenBauFlaeche.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{
constexpr unsigned int ckSpieler = KTestArten::mcSA_SpielerStrasse;
constexpr unsigned int ckKarte = KTestArten::mcSA_KartenStrasse;
constexpr unsigned int ckFuss = KTestArten::mcSA_Fussweg;

// Every corner at height 1: land, above the water level 0.
void hebeAufLand(CMap & map)
{
  // The loops run from -1 up to the count itself because corners lie one step outside the edge
  // fields: field (0,0) has corners at (-1,0) and (0,-1). Valid field coordinates are skipped,
  // since heights are set on corners.
  for (int y = -1; y <= map.getAnzahlZeilen(); ++y)
    for (int x = -1; x <= map.getAnzahlSpalten(); ++x)
      if (!CMap::istGueltigeFeldKoordinate(CKoordinate(x, y)))
        map.setHoehe(CKoordinate(x, y), 1);
}

// A flat, empty 16 by 16 map that is the simulation's map.
class StrassenBauFlaecheTest : public CWeltTestUmgebung
{
protected:
  StrassenBauFlaecheTest() { mSimulation.mpMap = &mMap; }

  CFeld & feld(const CKoordinate & k) { return *mMap.getFeld(k); }
  // The result is a bit mask of the sides a piece reaches: 8 towards (x-1,y-1), 2 towards
  // (x+1,y+1), 1 towards (x-1,y+1) and 4 towards (x+1,y-1). A straight piece is therefore 8 + 2 =
  // 10 or 1 + 4 = 5, and an end has a single bit.
  unsigned int stueck(const CKoordinate & k, unsigned int art) { return feld(k).getStrassenStueck(art); }

  // Lays the kind from start to end as a command would after its tests; the changed fields in order.
  std::vector<CKoordinate> lege(const CKoordinate & start, const CKoordinate & ende, unsigned int art)
  {
    CStrassenBauFlaeche flaeche(&mMap, start, ende);
    flaeche.StrasseBauenOhneSicherheitsabfrage(art);
    // Coordinates are copied out because flaeche ends with this call.
    std::vector<CKoordinate> geaendert;
    for (const CMapVeraenderung & v : flaeche.getMapVeraenderungen())
      geaendert.push_back(v.mIterator.getKoordinate());
    return geaendert;
  }

  // Declared before mSimulation and so destroyed after it: the simulation's map pointer does not
  // outlive this map.
  CMap mMap{CIntvector2D(16, 16)};
  CTestSimulation mSimulation;
};
} // namespace

TEST_F(StrassenBauFlaecheTest, AblehnungenNachUntergrundWasserGebaeudeUndWelt)
{
  CTestTyp typ("Haus", 1, 1);
  CGebaeude haus(typ);
  struct CFall
  {
    const char * name;
    const char * welt; // null: no parameters; "" an unknown setting, which leaves none
    unsigned int art;
    std::function<void(CMap &)> bereite;
    bool erlaubt;
  };
  // Field (4,4) is the middle of the route from (2,2) to (6,6), so a check of the two ends alone
  // would miss it.
  const auto strand = [](CMap & m) { m.getFeld({4, 4})->setUntergrund(KTestArten::mcUA_Strand); };
  const auto fels = [](CMap & m) { m.getFeld({4, 4})->setUntergrund(KTestArten::mcUA_Fels); };
  const auto nichts = [](CMap &) {};
  // Sand stops only the player's road, and only in the beach world; footpath and map road pass
  // there. Rock stops footpath and player's road alike, with no world set.
  const std::vector<CFall> faelle{
    {"Strasse auf Strand am Strand", "StrandWelt", ckSpieler, strand, false},
    {"Fussweg auf Strand am Strand", "StrandWelt", ckFuss, strand, true},
    {"Kartenstrasse auf Strand", "StrandWelt", ckKarte, strand, true},
    {"Strasse auf Strand in der Safari", "SafariWelt", ckSpieler, strand, true},
    {"Strasse auf Strand ohne Welt", "", ckSpieler, strand, true},
    {"Fels", nullptr, ckFuss, fels, false},
    {"Fels fuer Strassen", nullptr, ckSpieler, fels, false},
    {"Wasser", nullptr, ckFuss, [](CMap & m) { m.setWasserSpiegel({4, 3}, 2); }, false},
    {"Gebaeude am Start", nullptr, ckFuss, [&haus](CMap & m) { m.getFeld({2, 2})->setGebaeude(haus, 0); }, false},
    {"Ausserhalb der Karte", nullptr, ckFuss, nichts, true},
    {"Tiefsee eben", "TiefseeWelt", ckFuss, nichts, true},
    // The raised corners make ramps along the route on (3,3) and (4,4).
    {"Tiefsee Rampe", "TiefseeWelt", ckFuss,
     [](CMap & m) {
       // Corners (3,4) and (4,3) are shared by fields (3,3) and (4,4). At 2 against 1 elsewhere,
       // the route climbs on the first field and descends on the second.
       m.setHoehe({3, 4}, 2);
       m.setHoehe({4, 3}, 2);
     },
     false},
    {"Rampe ausserhalb der Tiefsee", "SafariWelt", ckFuss,
     [](CMap & m) {
       m.setHoehe({3, 4}, 2);
       m.setHoehe({4, 3}, 2);
     },
     true},
  };
  for (const CFall & fall : faelle)
  {
    // A fresh map for each case keeps one case's ground, water or building out of the next.
    CMap map(CIntvector2D(16, 16));
    hebeAufLand(map);
    mSimulation.mpMap = &map;
    fall.bereite(map);
    // Declared outside the if so that the world setting lasts until the check below; with a null
    // welt it stays empty.
    std::unique_ptr<CSimulationsTestStandardParameter> parameter;
    if (fall.welt != nullptr)
    {
      parameter = std::make_unique<CSimulationsTestStandardParameter>(CIntvector2D(16, 16));
      parameter->setUrlaubsWelt(CUrlaubsWelt::newUrlaubsWelt(fall.welt));
    }
    // Along the south-east axis through (4,4); "Ausserhalb" starts on the map's edge row.
    const bool aussen = std::string(fall.name) == "Ausserhalb der Karte";
    // The outside route steps from (2,0) to (1,-1) and on to (-2,-4). Its expected answer is false
    // by way of aussen, whatever erlaubt holds in its row.
    CStrassenBauFlaeche flaeche(&map, aussen ? CKoordinate(2, 0) : CKoordinate(2, 2), aussen ? CKoordinate(-2, -4) : CKoordinate(6, 6));
    EXPECT_EQ(flaeche.istStrasseBauenMoeglich(fall.art), aussen ? false : fall.erlaubt) << fall.name;
  }
  // The loop's maps are gone by now, so the pointer must return to the fixture's map.
  mSimulation.mpMap = &mMap;
}

TEST_F(StrassenBauFlaecheTest, FusswegWirdFeldFuerFeldVerbunden)
{
  const std::vector<CKoordinate> geaendert = lege({2, 2}, {5, 5}, ckFuss);
  EXPECT_EQ(stueck({2, 2}, ckFuss), 2u);
  EXPECT_EQ(stueck({3, 3}, ckFuss), 10u);
  EXPECT_EQ(stueck({4, 4}, ckFuss), 10u);
  EXPECT_EQ(stueck({5, 5}, ckFuss), 8u);
  // Each field, and before it the field it joins back to.
  EXPECT_EQ(geaendert, (std::vector<CKoordinate>{{2, 2}, {2, 2}, {3, 3}, {3, 3}, {4, 4}, {4, 4}, {5, 5}}));
  EXPECT_EQ(feld({6, 6}).getStrasseConst().getStrassenArt(), 0u);
}

TEST_F(StrassenBauFlaecheTest, StrasseKreuztGeradenFusswegUndMeidetKurven)
{
  lege({2, 2}, {6, 6}, ckFuss);
  lege({6, 2}, {2, 6}, ckSpieler);
  // On the footpath only the two pieces across its axis.
  EXPECT_EQ(stueck({4, 4}, ckSpieler), 1u | 4u);
  EXPECT_EQ(stueck({4, 4}, ckFuss), 10u);
  EXPECT_EQ(stueck({3, 5}, ckSpieler), 1u | 4u);

  // A curve of the footpath blocks its field; a road already there blocks a map road.
  feld({9, 9}).addStrasse(ckFuss, 8 | 4);
  // The route crosses (9,9), where 8 | 4 is a bend. The check refuses the whole route, yet laying
  // skips just that field and still reaches (8,10) beyond it.
  CStrassenBauFlaeche ueberKurve(&mMap, CKoordinate(11, 7), CKoordinate(7, 11));
  EXPECT_FALSE(ueberKurve.kannStrasseVollstaendigGebautWerden(ckSpieler));
  ueberKurve.StrasseBauenOhneSicherheitsabfrage(ckSpieler);
  EXPECT_FALSE(feld({9, 9}).istVonStrassenArt(ckSpieler));
  EXPECT_TRUE(feld({8, 10}).istVonStrassenArt(ckSpieler));
  CStrassenBauFlaeche ueberStrasse(&mMap, CKoordinate(6, 2), CKoordinate(2, 6));
  EXPECT_FALSE(ueberStrasse.kannStrasseVollstaendigGebautWerden(ckKarte));
  // Empty before laying, so the check itself records no change; still empty afterwards, because
  // the player's road already holds the whole route.
  EXPECT_TRUE(ueberStrasse.getMapVeraenderungen().empty());
  ueberStrasse.StrasseBauenOhneSicherheitsabfrage(ckKarte);
  EXPECT_TRUE(ueberStrasse.getMapVeraenderungen().empty());
}

TEST_F(StrassenBauFlaecheTest, NeueStrasseSchliesstAnKartenstrasseAn)
{
  feld({7, 7}).addStrasse(ckKarte, 2);
  // The route ends at (6,6), one step short of the map road. Both sides gain a piece: (6,6) gets 2
  // besides its 8, and (7,7) gets 8 besides its 2, so (7,7) must also be among the changed fields.
  const std::vector<CKoordinate> geaendert = lege({4, 4}, {6, 6}, ckSpieler);
  EXPECT_EQ(stueck({6, 6}, ckSpieler), 8u | 2u);
  EXPECT_EQ(stueck({7, 7}, ckKarte), 2u | 8u);
  EXPECT_EQ(std::set<CKoordinate>(geaendert.begin(), geaendert.end()).count({7, 7}), 1u);
}

TEST_F(StrassenBauFlaecheTest, SpielerBautNurImEinzugsgebietAusserImEditor)
{
  CTestSpieler spieler;
  // The pass without the editor must come first: the editor pass leaves a footpath on (3,3), which
  // would break the other pass's expectation.
  for (bool editieren : {false, true})
  {
    CEditierModus modus(editieren);
    CStrassenBauFlaeche flaeche(&mMap, CKoordinate(2, 2), CKoordinate(4, 4));
    flaeche.setSpieler(&spieler);
    EXPECT_FALSE(flaeche.kannStrasseVollstaendigGebautWerden(ckFuss));
    // The check says no in both modes, as the player has no catchment area yet; laying obeys that
    // limit only outside the editor.
    flaeche.StrasseBauenOhneSicherheitsabfrage(ckFuss);
    EXPECT_EQ(feld({3, 3}).istVonStrassenArt(ckFuss), editieren);
  }
  spieler.stelleInformationAuf({8, 8});
  // A route of its own, clear of the footpath the editor pass left between (2,2) and (4,4).
  CStrassenBauFlaeche imGebiet(&mMap, CKoordinate(10, 2), CKoordinate(12, 4));
  imGebiet.setSpieler(&spieler);
  EXPECT_TRUE(imGebiet.kannStrasseVollstaendigGebautWerden(ckFuss));
}

TEST_F(StrassenBauFlaecheTest, RingUmEinFeldInZeilenFolge)
{
  const CRundHerumStrassenBauFlaeche ring(CBauFlaeche(&mMap, CKoordinate(5, 5), 1, 1));
  CRundHerumStrassenBauFlaechenIterator it = ring.getRundHerumStrassenBauFlaechenIterator();
  // A row is a set of fields with equal x + y, walked by rising x: three fields of sum 8, two of
  // sum 10, three of sum 12. The enclosed field (5,5), also of sum 10, is left out.
  EXPECT_EQ(lauf(it), (std::vector<CKoordinate>{{3, 5}, {4, 4}, {5, 3}, {4, 6}, {6, 4}, {5, 7}, {6, 6}, {7, 5}}));

  CRundHerumStrassenBauFlaeche kopie(ring);
  kopie.StrasseBauenOhneSicherheitsabfrage(ckFuss);
  // Eight fields and eight joins. An open route of four fields makes 4 + 3 = 7 entries, but a ring
  // also joins its last field to its first.
  EXPECT_EQ(kopie.getMapVeraenderungen().size(), 8u + 8u);
  EXPECT_FALSE(feld({5, 5}).hatStrasse());
  // On the north-west side of the ring: joined to its ring neighbours south-west and north-east.
  EXPECT_EQ(stueck({4, 4}, ckFuss), 1u | 4u);

  std::ostringstream aus;
  aus << ring;
  std::istringstream ein(aus.str());
  CRundHerumStrassenBauFlaeche gelesen(ein);
  ASSERT_TRUE(ein) << aus.str();
  CRundHerumStrassenBauFlaechenIterator wieder = gelesen.getRundHerumStrassenBauFlaechenIterator();
  EXPECT_EQ(lauf(wieder), lauf(it));
}

// A peer's text names fields off the route: only the route from start to end gets pieces.
TEST_F(StrassenBauFlaecheTest, GesendeterWegLegtNurAufDemBerechnetenWeg)
{
  std::ostringstream aus;
  aus << CStrassenBauFlaeche(&mMap, CKoordinate(2, 2), CKoordinate(5, 5));
  std::string text = aus.str();
  const std::string route = "(2,2) (3,3) (4,4) (5,5) ";
  // Without this stop, a missing route would make the replace below throw.
  ASSERT_NE(text.find(route), std::string::npos) << text;
  // Still four fields with the same start and end, so the text stays readable and only the middle
  // differs from the computed route.
  text.replace(text.find(route), route.size(), "(2,2) (12,12) (13,13) (5,5) ");
  std::istringstream ein(text);
  CStrassenBauFlaeche gelesen(ein);
  ASSERT_TRUE(ein);
  gelesen.StrasseBauenOhneSicherheitsabfrage(ckFuss);
  EXPECT_FALSE(feld({12, 12}).hatStrasse());
  EXPECT_TRUE(feld({4, 4}).istVonStrassenArt(ckFuss));
  EXPECT_EQ(gelesen.getStartKoordinate(), CKoordinate(2, 2));
  EXPECT_EQ(gelesen.getEndKoordinate(), CKoordinate(5, 5));
}
