/*
 * Changes the ground and trees of an area and checks which fields change, which of them cost money
 * and what text explains a refusal. The counting methods tell how many fields must be paid for;
 * setUntergrund and setBaumArt return that number while they change the map and record the fields.
 * The first fixture uses a 2 by 2 area in grass at height 5. The second builds map and area anew
 * for each setting, because the setting decides where beach may go and how refusals are worded.
 */
#include "simulation/map/CBauFlaeche.h"
#include "simulation/map/tests/MapTestHilfen.h"

#include "foundation/ZufallSimu.h"
#include "simulation/core/CSimulationsTestStandardParameter.h"
#include "simulation/core/CUrlaubsWelt.h"
#include "simulation/core/tests/CTestSimulation.h"
#include "simulation/core/tests/CWeltTestUmgebung.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/tests/BauFlaechenTestHilfen.h"

#include <gtest/gtest.h>

namespace
{
using K = KTestArten;

class UntergrundAenderungTest : public ABauFlaechenTest
{
protected:
  UntergrundAenderungTest()
  {
    setzeAlleHoehen(mMap, 5);
    CMapIterator it(&mMap);
    for (it.Anfang(); !it.istFertig(); it.Weiter())
      it.setUntergrund(K::mcUA_Gras);
  }

  CFeld & feld(int x, int y) { return *mMap.getFeld(CKoordinate(x, y)); }

  CMap mMap{CIntvector2D(20, 20)};
  // Fields (10,10), (11,9), (11,11), (12,10).
  CBauFlaeche mFlaeche{&mMap, CKoordinate(10, 10), 2, 2};
};
} // namespace

TEST_F(UntergrundAenderungTest, NurGeaenderteFelderKosten)
{
  feld(11, 9).setUntergrund(K::mcUA_Meer);
  EXPECT_EQ(mFlaeche.getAnzahlFelderAufDenenDieUntergrundAenderungWasKostet(K::mcUA_Erde), 3);
  EXPECT_EQ(3 * K::mcPreisAenderungZuErde, 300);
  // Sea is left out of a change to earth, so three of the four fields are changed, paid for and
  // recorded.
  EXPECT_EQ(mFlaeche.setUntergrund(K::mcUA_Erde), 3);
  EXPECT_EQ(mFlaeche.getMapVeraenderungen().size(), 3u);
  EXPECT_EQ(feld(11, 9).getUntergrund(), K::mcUA_Meer);
  EXPECT_EQ(mFlaeche.getAnzahlFelderMitUntergrund(K::mcUA_Erde), 3);

  // The same kind again: each allowed field shows its next picture, recorded but free.
  mFlaeche.clearMapVeraenderungen();
  // Read before the second change, which must move it on by one; the count wraps, so 254 is
  // followed by 0.
  const int variation = feld(10, 10).getUntergrundVariation();
  EXPECT_EQ(mFlaeche.getAnzahlFelderAufDenenDieUntergrundAenderungWasKostet(K::mcUA_Erde), 0);
  // The return value counts paid fields, not changed ones: it is 0 here although three fields are
  // altered and recorded.
  EXPECT_EQ(mFlaeche.setUntergrund(K::mcUA_Erde), 0);
  EXPECT_EQ(mFlaeche.getMapVeraenderungen().size(), 3u);
  EXPECT_EQ(feld(10, 10).getUntergrundVariation(), (variation + 1) % 255);
  EXPECT_EQ(feld(10, 10).getUntergrund(), K::mcUA_Erde);
}

TEST_F(UntergrundAenderungTest, FelsTopStrandUndKonfliktfelder)
{
  feld(10, 10).setUntergrund(K::mcUA_Fels);
  feld(11, 9).setUntergrund(K::mcUA_TopStrand);
  // Rock and fine sand are passed over outside the editor without stopping the rest of the area: 4
  // - 2 = 2.
  EXPECT_EQ(mFlaeche.setUntergrund(K::mcUA_Erde), 2);
  EXPECT_EQ(feld(10, 10).getUntergrund(), K::mcUA_Fels);
  EXPECT_EQ(feld(11, 9).getUntergrund(), K::mcUA_TopStrand);
  {
    CEditierModus editieren;
    // In the editor the count turns round: the rock and the fine sand now change and cost, while
    // the two fields made earth just before are free.
    EXPECT_EQ(mFlaeche.getAnzahlFelderAufDenenDieUntergrundAenderungWasKostet(K::mcUA_Erde), 2);
    EXPECT_EQ(mFlaeche.setUntergrund(K::mcUA_Erde), 2);
    EXPECT_EQ(feld(10, 10).getUntergrund(), K::mcUA_Erde);
  }

  // A conflict field never changes, not even in the editor.
  CTestSpieler a, b;
  erzeugeKonflikt(mMap, a, CKoordinate(0, 0), b, CKoordinate(2, 0));
  ASSERT_TRUE(CKonflikt::istKonfliktFeldEinesBeliebigenKonflikts(CKoordinate(10, 10)));
  CEditierModus editieren;
  // A return of 0 would also fit fields that already are grass, so the ground is compared as well
  // and must still be earth.
  EXPECT_EQ(mFlaeche.setUntergrund(K::mcUA_Gras), 0);
  EXPECT_EQ(mFlaeche.setBaumArt(K::mcBA_Baum), 0);
  EXPECT_EQ(feld(10, 10).getUntergrund(), K::mcUA_Erde);
  EXPECT_FALSE(mFlaeche.getMapVeraenderungen().empty()) << "the earlier changes stay recorded";
}

TEST_F(UntergrundAenderungTest, BaeumeUndWege)
{
  feld(10, 10).addStrasse(K::mcSA_Fussweg, 1);
  // (13, 10) is the right corner of (12, 10), and level 5 equals the ground height there. With the
  // path on (10, 10), only (11, 9) and (11, 11) are left for trees.
  mMap.setWasserSpiegel(CKoordinate(13, 10), 5);
  // The footpath takes a ground change but no trees; water takes no trees either.
  EXPECT_EQ(mFlaeche.getAnzahlFelderAufDenenDieUntergrundAenderungWasKostet(K::mcUA_Erde), 4);
  EXPECT_EQ(mFlaeche.getAnzahlFelderAufDenenDieBaumArtAenderungWasKostet(K::mcBA_Palme), 2);
  EXPECT_EQ(2 * K::mcPreisPalme, 400);
  EXPECT_EQ(mFlaeche.setBaumArt(K::mcBA_Palme), 2);
  EXPECT_EQ(feld(11, 11).getBaumArt(), K::mcBA_Palme);
  EXPECT_EQ(feld(10, 10).getBaumArt(), K::mcBA_Keine);

  // Palms again: a new look for free. Clearing costs per field that carries vegetation.
  EXPECT_EQ(mFlaeche.setBaumArt(K::mcBA_Palme), 0);
  EXPECT_EQ(feld(11, 11).getBaumVariation(), 1);
  EXPECT_EQ(mFlaeche.getAnzahlFelderAufDenenDieBaumArtAenderungWasKostet(K::mcBA_Keine), 2);
  EXPECT_EQ(2 * K::mcPreisAbholzen, 300);
  EXPECT_EQ(mFlaeche.setBaumArt(K::mcBA_Keine), 2);
  EXPECT_EQ(feld(11, 11).getBaumArt(), K::mcBA_Keine);
}

TEST_F(UntergrundAenderungTest, NurImEinzugsgebietDesSpielers)
{
  CTestSpieler spieler;
  spieler.stelleInformationAuf(CKoordinate(9, 29));
  // (11, 9) lies beyond the catchment, the other three fields inside it.
  ASSERT_FALSE(spieler.istKoordinateImEinzugsgebietDerFeriantenInformationen(CKoordinate(11, 9)));
  EXPECT_EQ(mFlaeche.getAnzahlFelderAufDenenDieUntergrundAenderungWasKostet(K::mcUA_Erde), 4) << "no player";
  // The catchment is asked only once the area has a player: until then all four fields count,
  // afterwards (11, 9) drops out.
  mFlaeche.setSpieler(&spieler);
  EXPECT_EQ(mFlaeche.getAnzahlFelderAufDenenDieUntergrundAenderungWasKostet(K::mcUA_Erde), 3);
  EXPECT_EQ(mFlaeche.getAnzahlFelderAufDenenDieBaumArtAenderungWasKostet(K::mcBA_Baum), 3);
  EXPECT_EQ(mFlaeche.setUntergrund(K::mcUA_Erde), 3);
  EXPECT_EQ(feld(11, 9).getUntergrund(), K::mcUA_Gras);
  CEditierModus editieren;
  // The editor ignores the catchment, so (11, 9) changes now; the other three are already earth
  // and free, hence 1.
  EXPECT_EQ(mFlaeche.setUntergrund(K::mcUA_Erde), 1);
}

namespace
{
class StrandAmMeerTest : public CWeltTestUmgebung
{
protected:
  ~StrandAmMeerTest() override { setzeZufallSimuAufAnfang(); }

  // Grass at height 5 all over, with sea at the given field.
  static int strandFelder(const std::string & welt, const CKoordinate & meer)
  {
    // Nothing hands the setting to the map or the area. It takes effect through this parameter
    // object, which therefore comes first and lives until the function returns.
    CSimulationsTestStandardParameter parameter(CIntvector2D(5, 5));
    parameter.setUrlaubsWelt(CUrlaubsWelt::newUrlaubsWelt(welt));
    CMap map(CIntvector2D(40, 40));
    CMapIterator it(&map);
    for (it.Anfang(); !it.istFertig(); it.Weiter())
      it.setUntergrund(KTestArten::mcUA_Gras);
    map.getFeld(meer)->setUntergrund(KTestArten::mcUA_Meer);
    CBauFlaeche flaeche(&map, CKoordinate(20, 20), 1, 1);
    const int bezahlt = flaeche.getAnzahlFelderAufDenenDieUntergrundAenderungWasKostet(KTestArten::mcUA_Strand);
    EXPECT_EQ(flaeche.setUntergrund(KTestArten::mcUA_Strand), bezahlt);
    return bezahlt;
  }
};
} // namespace

// In the beach setting, beach is laid only within five rings of the sea.
TEST_F(StrandAmMeerTest, StrandNurNaheAmMeer)
{
  // Rings go over edges and corners alike, which makes the distance half of |dx| + |dy|: (10 + 0)
  // / 2 = 5, (5 + 5) / 2 = 5 and (12 + 0) / 2 = 6.
  EXPECT_EQ(strandFelder("StrandWelt", CKoordinate(30, 20)), 1) << "sea five rings away";
  EXPECT_EQ(strandFelder("StrandWelt", CKoordinate(25, 25)), 1) << "sea five rings away on the diagonal";
  EXPECT_EQ(strandFelder("StrandWelt", CKoordinate(32, 20)), 0) << "sea six rings away";
  EXPECT_EQ(strandFelder("SafariWelt", CKoordinate(32, 20)), 1) << "other settings need no sea";
  EXPECT_EQ(6 * KTestArten::mcPreisAenderungZuStrand, 30000);
}

// The land tools' refusals name the ground and the plants of the setting played: under the sea the
// grass is seagrass, the fine sand reef sand and what the tree tools clear are sea plants.
TEST_F(StrandAmMeerTest, AblehnungenSprechenDieWorteDerWelt)
{
  struct SFall
  {
    const char * welt;
    const char * schonGras, *schonErde, *feinerSand, *nichtsZuFaellen;
  };
  // The umlauts are single bytes written as hex escapes. Such an escape swallows every hex digit
  // that follows it, so a text is split into two literals where the next letter is one, such as c
  // or e.
  const char * landGras = "Hier ist schon Gras: Es \xE4ndert sich nichts";
  const char * landErde = "Hier ist schon Erde: Es \xE4ndert sich nichts";
  const char * landFein = "Hier ist feiner Sand: Er l\xE4sst sich nicht mehr \xE4ndern";
  const SFall faelle[] = {
    {"StrandWelt", landGras, landErde, landFein, "Hier steht kein Baum"},
    {"SafariWelt", landGras, landErde, landFein, "Hier steht kein Baum"},
    {"TiefseeWelt", "Hier ist schon Seegras: Es \xE4ndert sich nichts",
     "Hier ist schon Meeresgrund: Es \xE4ndert sich nichts", "Hier ist Riffsand: Er l\xE4sst sich nicht mehr \xE4ndern",
     "Hier w\xE4" "chst nichts, das sich entfernen lie\xDF" "e"},
  };
  for (const SFall & fall : faelle)
  {
    SCOPED_TRACE(fall.welt);
    CSimulationsTestStandardParameter parameter(CIntvector2D(5, 5));
    parameter.setUrlaubsWelt(CUrlaubsWelt::newUrlaubsWelt(fall.welt));
    CMap map(CIntvector2D(20, 20));
    // Heights sit on coordinates that are no valid field position, and the outermost lie one step
    // off the map, such as (4, -1); hence the start at -1 and the <=.
    for (int y = -1; y <= map.getAnzahlZeilen(); ++y) // above the sea
      for (int x = -1; x <= map.getAnzahlSpalten(); ++x)
        if (!CKoordinate(x, y).istGueltig())
          map.setHoehe(CKoordinate(x, y), 5);
    CMapIterator it(&map);
    for (it.Anfang(); !it.istFertig(); it.Weiter())
      it.setUntergrund(KTestArten::mcUA_Gras);
    CBauFlaeche flaeche(&map, CKoordinate(10, 10), 2, 2);
    // A null pointer means there is no refusal, and std::string must not be built from one.
    // Comparing strings also compares the wording instead of the addresses.
    const auto text = [](const char * t) { return std::string(t != nullptr ? t : "(keine)"); };
    EXPECT_EQ(text(flaeche.warumKeineUntergrundAenderung(KTestArten::mcUA_Gras)), fall.schonGras);
    EXPECT_EQ(text(flaeche.warumKeineBaumArtAenderung(KTestArten::mcBA_Keine)), fall.nichtsZuFaellen);
    EXPECT_EQ(flaeche.setUntergrund(KTestArten::mcUA_Erde), 4);
    EXPECT_EQ(text(flaeche.warumKeineUntergrundAenderung(KTestArten::mcUA_Erde)), fall.schonErde);
    // Written through the iterator, past the area's own rules, to reach the fine sand refusal. It
    // comes last because outside the editor the area can no longer change such ground.
    for (it.Anfang(); !it.istFertig(); it.Weiter())
      it.setUntergrund(KTestArten::mcUA_TopStrand);
    EXPECT_EQ(text(flaeche.warumKeineUntergrundAenderung(KTestArten::mcUA_Gras)), fall.feinerSand);
  }
}
