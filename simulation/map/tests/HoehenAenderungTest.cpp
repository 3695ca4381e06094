/*
 * Raises, lowers and levels areas of a map and compares the heights point by point. Raising and
 * lowering take two calls: istHebbar or istSenkbar works out the change without touching the map,
 * then heben or senken applies it once and uses it up. einebnen needs no such preparation. The
 * fixture hangs two counters on the map's events, so the tests also see how often a change is
 * announced and for how many points and fields.
 */
#include "simulation/map/CBauFlaeche.h"
#include "simulation/map/tests/MapTestHilfen.h"

#include "simulation/buildings/CNullGebaeude.h"
#include "simulation/core/tests/CTestSimulation.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/tests/BauFlaechenTestHilfen.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
template <class A>
class CZaehler : public CEreignisVerbindung1<A>
{
public:
  void aufrufen(A a) override
  {
    ++mAufrufe;
    mGroesse = a.size();
  }
  int mAufrufe = 0;
  std::size_t mGroesse = 0;
};

class HoehenAenderungTest : public ABauFlaechenTest
{
protected:
  HoehenAenderungTest()
  {
    setzeAlleHoehen(mMap, 5);
    // Hooked up only after the heights are set, so both counts start at 0 for the test.
    mMap.anmeldenAnEreignisAenderungHoehen(&mHoehen);
    mMap.anmeldenAnEreignisAenderungFelder(&mFelder);
  }
  ~HoehenAenderungTest() override
  {
    // The map is declared before the counters and so is destroyed after them. It was given their
    // addresses, which must be taken out while the counters still exist.
    mMap.abmeldenVonEreignisAenderungHoehen(&mHoehen);
    mMap.abmeldenVonEreignisAenderungFelder(&mFelder);
  }

  int hoehe(int x, int y) const { return mMap.getHoehe(CKoordinate(x, y)); }
  void setzeHoehe(int x, int y, int h) { mMap.setHoehe(CKoordinate(x, y), static_cast<std::uint8_t>(h)); }
  // Heights belong to corner points, not to fields: a field's four corners lie one step left,
  // right, above and below its centre.
  void setzeEcken(const CKoordinate & feld, int h)
  {
    for (const CKoordinate & d : {CKoordinate(-1, 0), CKoordinate(1, 0), CKoordinate(0, -1), CKoordinate(0, 1)})
      mMap.setHoehe(feld + d, static_cast<std::uint8_t>(h));
  }
  CFeld & feld(int x, int y) { return *mMap.getFeld(CKoordinate(x, y)); }

  CMap mMap{CIntvector2D(20, 20)};
  CZaehler<const std::set<CKoordinate> &> mHoehen;
  CZaehler<const CMap::TVeraenderungsListe &> mFelder;
};
} // namespace

TEST_F(HoehenAenderungTest, EinFeldHeben)
{
  CBauFlaeche flaeche(&mMap, CKoordinate(10, 10), 1, 1);
  ASSERT_TRUE(flaeche.istHebbar());
  EXPECT_EQ(hoehe(9, 10), 5) << "the test changes nothing";
  ASSERT_TRUE(flaeche.heben());
  for (auto [x, y] : {std::pair{9, 10}, {11, 10}, {10, 9}, {10, 11}})
    EXPECT_EQ(hoehe(x, y), 6) << x << "," << y;
  for (auto [x, y] : {std::pair{8, 9}, {8, 11}, {12, 9}, {12, 11}, {10, 7}, {10, 13}, {7, 10}, {13, 10}})
    EXPECT_EQ(hoehe(x, y), 5) << x << "," << y;
  EXPECT_EQ(mHoehen.mAufrufe, 1);
  EXPECT_EQ(mHoehen.mGroesse, 4u);
  EXPECT_EQ(mFelder.mAufrufe, 1);
  EXPECT_EQ(mFelder.mGroesse, 9u) << "the field, four edge and four corner neighbours";
  EXPECT_TRUE(flaeche.getMapVeraenderungen().empty());

  // The preparation is used up: a second raise changes nothing and costs nothing.
  EXPECT_FALSE(flaeche.heben());
  EXPECT_EQ(hoehe(9, 10), 6);
  EXPECT_EQ(mHoehen.mAufrufe, 1);
}

TEST_F(HoehenAenderungTest, NurDieTiefstenEckenUndDerHang)
{
  CBauFlaeche flaeche(&mMap, CKoordinate(10, 10), 1, 1);
  setzeHoehe(11, 10, 6);
  setzeHoehe(10, 9, 6);
  // The corners now stand at 5, 6, 6 and 5. Raising moves only the two at the minimum, so the
  // field ends level at 6 and two points are announced.
  ASSERT_TRUE(flaeche.istHebbar());
  ASSERT_TRUE(flaeche.heben());
  EXPECT_TRUE(flaeche.istEben());
  EXPECT_EQ(flaeche.getMinHoehe(), 6);
  EXPECT_EQ(hoehe(11, 10), 6);
  EXPECT_EQ(mHoehen.mGroesse, 2u);

  // A slope falling from the area's lowest corner: 5, 4, 3, 3 becomes 6, 5, 4, 3.
  setzeAlleHoehen(mMap, 3);
  setzeEcken(CKoordinate(10, 10), 5);
  setzeHoehe(8, 11, 4);
  // (9, 10) goes to 6 and pulls (8, 11) from 4 to 5, which pulls (7, 12) from 3 to 4. (6, 13) at 3
  // is then only one step lower and stays, so the chain ends there.
  ASSERT_TRUE(flaeche.istHebbar());
  ASSERT_TRUE(flaeche.heben());
  EXPECT_EQ(hoehe(9, 10), 6);
  EXPECT_EQ(hoehe(8, 11), 5);
  EXPECT_EQ(hoehe(7, 12), 4);
  EXPECT_EQ(hoehe(6, 13), 3);
}

TEST_F(HoehenAenderungTest, SenkenUndMeer)
{
  CBauFlaeche flaeche(&mMap, CKoordinate(10, 10), 1, 1);
  ASSERT_TRUE(flaeche.istSenkbar());
  ASSERT_TRUE(flaeche.senken());
  EXPECT_EQ(hoehe(10, 11), 4);
  EXPECT_EQ(hoehe(12, 11), 5);
  EXPECT_FALSE(flaeche.senken());

  // Land at sea level becomes sea, and sea raised above it becomes earth; only the editor goes there.
  setzeAlleHoehen(mMap, 1);
  EXPECT_FALSE(flaeche.istSenkbar());
  // Stays on to the end of the test, since raising from height 0 needs the editor just as lowering
  // to it does.
  CEditierModus editieren;
  ASSERT_TRUE(flaeche.istSenkbar());
  ASSERT_TRUE(flaeche.senken());
  EXPECT_EQ(feld(10, 10).getUntergrund(), KTestArten::mcUA_Meer);
  EXPECT_EQ(feld(12, 10).getUntergrund(), KTestArten::mcUA_Erde) << "one corner above the sea";
  ASSERT_TRUE(flaeche.istHebbar());
  ASSERT_TRUE(flaeche.heben());
  EXPECT_EQ(feld(10, 10).getUntergrund(), KTestArten::mcUA_Erde);
}

TEST_F(HoehenAenderungTest, WasDasHebenVerhindert)
{
  CTestTyp typ("Haus", 1, 1);
  CGebaeude haus(typ);
  struct SFall
  {
    const char * name;
    std::function<void()> aufbau;
    bool ausserhalbDesEditors;
    bool imEditor;
  };
  // Raising (10, 10) moves the corner (11, 10), which (11, 11) and (12, 10) share, so a building
  // on either blocks it. The nearest corner of (14, 10) is (13, 10), which does not move. Height
  // 28 passes and 29 does not, so raising ends at 29.
  const SFall faelle[] = {
    {"eben", [] {}, true, true},
    {"Hoehe 0", [&] { setzeAlleHoehen(mMap, 0); }, false, true},
    {"Hoehe 29", [&] { setzeAlleHoehen(mMap, 29); }, false, false},
    {"Hoehe 28", [&] { setzeAlleHoehen(mMap, 28); }, true, true},
    {"Gebaeude daneben", [&] { feld(11, 11).setGebaeude(haus, 0); }, false, false},
    {"Gebaeude an der Ecke", [&] { feld(12, 10).setGebaeude(haus, 0); }, false, false},
    {"Gebaeude weiter weg", [&] { feld(14, 10).setGebaeude(haus, 0); }, true, true},
    {"Fussweg", [&] { feld(9, 9).addStrasse(KTestArten::mcSA_Fussweg, 1); }, false, false},
    {"Fels", [&] { feld(10, 10).setUntergrund(KTestArten::mcUA_Fels); }, false, true},
  };
  for (bool editor : {false, true})
    for (const SFall & fall : faelle)
    {
      setzeAlleHoehen(mMap, 5);
      fall.aufbau();
      CEditierModus editieren(editor);
      CBauFlaeche flaeche(&mMap, CKoordinate(10, 10), 1, 1);
      EXPECT_EQ(flaeche.istHebbar(), editor ? fall.imEditor : fall.ausserhalbDesEditors)
        << fall.name << (editor ? " im Editor" : "");
      // Undone after each case, whichever one ran, because the same map serves all rounds. haus is
      // a local of the test while the map belongs to the fixture, so no field may still refer to
      // it at the end.
      for (auto [x, y] : {std::pair{11, 11}, {12, 10}, {14, 10}})
        feld(x, y).setGebaeude(CNullGebaeude::getExemplar(), 0);
      feld(9, 9).abreissenStrasse();
      feld(10, 10).setUntergrund(KTestArten::mcUA_Erde);
    }
}

TEST_F(HoehenAenderungTest, SpielerBegrenztDieAenderung)
{
  CTestSpieler spieler;
  spieler.stelleInformationAuf(CKoordinate(10, 30));
  CBauFlaeche flaeche(&mMap, CKoordinate(10, 10), 1, 1);
  // The field (10, 10) is at the edge of the catchment: its northern neighbours are beyond it.
  ASSERT_TRUE(spieler.istKoordinateImEinzugsgebietDerFeriantenInformationen(CKoordinate(10, 10)));
  ASSERT_FALSE(spieler.istKoordinateImEinzugsgebietDerFeriantenInformationen(CKoordinate(9, 9)));
  EXPECT_TRUE(flaeche.istHebbar()) << "without a player no catchment is asked";
  flaeche.setSpieler(&spieler);
  EXPECT_FALSE(flaeche.istHebbar());
  EXPECT_FALSE(flaeche.heben()) << "a failed test prepares nothing";
  {
    CEditierModus editieren;
    EXPECT_TRUE(flaeche.istHebbar());
  }

  // Inside the catchment, a conflict field stops the change.
  CBauFlaeche innen(&mMap, CKoordinate(10, 16), 1, 1);
  innen.setSpieler(&spieler);
  // Asked before the conflict exists, so that the later no can come only from it. The conflict
  // field (10, 18) touches the area at the corner (10, 17).
  EXPECT_TRUE(innen.istSenkbar());
  CTestSpieler nachbar;
  IGebaeude & fremd = nachbar.stelleInformationAuf(CKoordinate(10, 36));
  CTestSimulation simulation;
  simulation.mpMap = &mMap;
  CKonflikt::erstelleEventuellKonflikt(fremd);
  ASSERT_TRUE(CKonflikt::istKonfliktFeldEinesBeliebigenKonflikts(CKoordinate(10, 18)));
  EXPECT_FALSE(innen.istSenkbar());
  innen.setSpieler(nullptr);
  EXPECT_TRUE(innen.istSenkbar());
}

TEST_F(HoehenAenderungTest, Einebnen)
{
  CBauFlaeche flaeche(&mMap, CKoordinate(10, 10), 2, 2);
  EXPECT_TRUE(flaeche.einebnen());
  EXPECT_EQ(mHoehen.mAufrufe, 0) << "flat land is left alone";

  // A hump on the area: it is lowered.
  setzeHoehe(11, 10, 6);
  EXPECT_TRUE(flaeche.einebnen());
  EXPECT_TRUE(flaeche.istEben());
  EXPECT_EQ(flaeche.getMaxHoehe(), 5);

  // A hump that may not be lowered, for a building touches it: the rest is raised to it.
  CTestTyp typ("Haus", 1, 1);
  CGebaeude haus(typ);
  // (9, 10) is also the right corner of (8, 10), so lowering the hump would tilt the ground under
  // the building. The way out is to lift the other eight corners of the 2 by 2 area from 5 to 6.
  setzeHoehe(9, 10, 6);
  feld(8, 10).setGebaeude(haus, 0);
  EXPECT_TRUE(flaeche.einebnen());
  EXPECT_TRUE(flaeche.istEben());
  EXPECT_EQ(flaeche.getMinHoehe(), 6);

  // Walled in on both sides: nothing changes and the answer is no.
  setzeAlleHoehen(mMap, 5);
  setzeHoehe(9, 10, 6);
  // (13, 10) is a corner of both the area and this field, so raising is barred too, while the
  // building still on (8, 10) from the step before bars lowering.
  feld(14, 10).setGebaeude(haus, 0);
  EXPECT_FALSE(flaeche.einebnen());
  EXPECT_EQ(hoehe(9, 10), 6);
  EXPECT_EQ(hoehe(10, 11), 5);
  feld(8, 10).setGebaeude(CNullGebaeude::getExemplar(), 0);
  feld(14, 10).setGebaeude(CNullGebaeude::getExemplar(), 0);
}
