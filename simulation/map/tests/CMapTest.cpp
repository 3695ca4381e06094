/*
 * These tests cover the map as a store of fields and corner heights: how positions map to table
 * entries, how the map is written and read as text, how it is copied, and how it reports changes.
 * Many of them write a small prepared map, read it into another one and compare the two field by
 * field and corner by corner. Damaged texts follow the same path and must fail with a logged
 * error. A change reaches listeners only when the caller raises the event with a snapshot taken
 * before the change.
 */
#include "simulation/map/CMap.h"
#include "simulation/map/tests/MapTestHilfen.h"

#include "foundation/CEreignisBehandler1.h"
#include "foundation/LeseRegel.h"
#include "foundation/ZufallSimu.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "simulation/buildings/CGebaeude.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CFeldErweitert.h"
#include "simulation/map/CMapIterator.h"
#include "simulation/map/CMapVeraenderung.h"
#include "simulation/map/CSzenarienMap.h"
#include "simulation/paths/tests/StrassenText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>

namespace
{
// Fields (with their trees) and corners of two maps are the same.
void erwarteGleicheMaps(const CMap & a, const CMap & b)
{
  // A failed ASSERT leaves only this helper, not the test that called it. It still prevents the
  // loops below from comparing maps of different sizes.
  ASSERT_EQ(a.getGroesse(), b.getGroesse());
  ASSERT_EQ(a.getAnzahlFelder(), b.getAnzahlFelder());
  // Running from -1 to the size itself takes in the outer ring of corners, such as (-1,0) and
  // (7,4) on a 7x5 map. Field positions on that ring lie off the map and compare the two edge
  // fields.
  for (int y = -1; y <= a.getAnzahlZeilen(); ++y)
    for (int x = -1; x <= a.getAnzahlSpalten(); ++x)
    {
      const CKoordinate k(x, y);
      if (k.istGueltig())
      {
        EXPECT_TRUE(*a.getFeld(k) == *b.getFeld(k)) << k.alsString();
        // Trees and water level are compared on their own, so the check does not depend on the
        // field's == covering them.
        EXPECT_EQ(a.getFeld(k)->getBaumByte(), b.getFeld(k)->getBaumByte()) << k.alsString();
        EXPECT_EQ(a.getFeld(k)->getStrasseConst().getWasserStand(), b.getFeld(k)->getStrasseConst().getWasserStand());
      }
      else
      {
        EXPECT_EQ(a.getHoehe(k), b.getHoehe(k)) << k.alsString();
        EXPECT_EQ(a.getWasserSpiegel(k), b.getWasserSpiegel(k)) << k.alsString();
      }
    }
}

// A small map with something on every kind of member: ground, trees, roads with water, a building,
// heights and water levels.
class CMapTextTest : public ::testing::Test
{
protected:
  CMapTextTest() : mHaus(mTyp), mMap(CIntvector2D(7, 5))
  {
    mMap.getFeld({2, 0})->setUntergrund(5);
    mMap.getFeld({3, 1})->setBaumArt(250);
    mMap.getFeld({4, 2})->addStrasse(KStrassen::mcSA_Fussweg, KStrassen::mcSS_LURO);
    mMap.getFeld({4, 2})->getStrasse().setWasserStand(5);
    mMap.getFeld({6, 4})->addStrasse(KStrassen::mcSA_SpielerStrasse, KStrassen::mcSS_Kreuzung);
    mMap.getFeld({1, 3})->setGebaeude(mHaus, 2);
    mMap.setHoehe({-1, 0}, 3);
    mMap.setHoehe({5, 2}, 30);
    mMap.setWasserSpiegel({7, 4}, 2);
  }

  // The order of these members matters: the building is constructed from the type, and the map
  // goes last so that it is destroyed first, while the building its field refers to still exists.
  CGebaeudeTyp mTyp;
  CGebaeude mHaus;
  CMap mMap;
};
} // namespace

TEST(CMapTest, FelderUndEckenGezaehltUndNummeriert)
{
  CMap map(CIntvector2D(21, 41));
  EXPECT_EQ(map.getZeilenBreite(), 11);
  EXPECT_EQ(map.getSpaltenLaenge(), 21);
  // Each of the 41 rows has 11 slots, less one for each of the 20 odd rows: 451 - 20 = 431.
  EXPECT_EQ(map.getAnzahlFelder(), 431u);
  // Corners reach one row and one column beyond the fields: 43 rows, from -1 to 41, of 12 slots
  // each.
  EXPECT_EQ(map.getAnzahlEcken(), 516);
  EXPECT_EQ(map.getFeldNummer({20, 40}), 430);
  EXPECT_EQ(map.getFeldNummer({1, 1}), 11);
  EXPECT_EQ(map.getMitte(), CKoordinate(10, 20));
  EXPECT_EQ(CMap::getMapSize(21, 41), 431);

  // Every on-map field has its own index, and they fill the table.
  std::vector<int> gesehen;
  for (int y = 0; y < 41; ++y)
    for (int x = y % 2; x < 21; x += 2)
      gesehen.push_back(map.getFeldNummer({x, y}));
  std::sort(gesehen.begin(), gesehen.end());
  ASSERT_EQ(gesehen.size(), 431u);
  // Once sorted, the numbers must be 0 to 430 without a gap or a repeat.
  for (int i = 0; i < 431; ++i)
    EXPECT_EQ(gesehen[static_cast<std::size_t>(i)], i);
}

TEST(CMapTest, PositionenAusserhalbTreffenDasRandfeld)
{
  CMap map(CIntvector2D(21, 41));
  // (1,0) lies inside the map but is a corner position; the others are field positions beyond its
  // edges. All get the edge field, so callers receive a usable field instead of a null pointer.
  for (const CKoordinate & k : {CKoordinate(1, 0), CKoordinate(-2, 0), CKoordinate(22, 0), CKoordinate(0, 42)})
  {
    EXPECT_TRUE(map.getFeld(k)->istRandfeld()) << k.alsString();
    EXPECT_TRUE(map.istRandfeld(k)) << k.alsString();
  }
  EXPECT_FALSE(map.istRandfeld({20, 40}));
  EXPECT_TRUE(map.istFeldKoordinateTeilDerMap({0, 0}));
  EXPECT_FALSE(map.istFeldKoordinateTeilDerMap({21, 41}));
  EXPECT_TRUE(CMap::istGueltigeHoehenKoordinate({-1, 0}));
  EXPECT_FALSE(CMap::istGueltigeFeldKoordinate({-1, 0}));
}

TEST(CMapTest, EckenMitRandUndBaeumeAufMeereshoehe)
{
  CMap map(CIntvector2D(7, 5));
  map.setHoehe({-1, 0}, 4);
  EXPECT_EQ(map.getHoehe({-1, 0}), 4);
  // (-2,1) lies outside even the outer ring of corners. Writing there has no effect, and reading
  // gives 0.
  map.setHoehe({-2, 1}, 4);
  map.setWasserSpiegel({-2, 1}, 4);
  EXPECT_EQ(map.getHoehe({-2, 1}), 0);
  EXPECT_EQ(map.getWasserSpiegel({-2, 1}), 0);
  EXPECT_TRUE(map.istRandHoehe({-2, 1}));
  // Column 7 is past the last field but still a stored corner, so it does not count as outside.
  EXPECT_FALSE(map.istRandHoehe({7, 4}));
  map.setHoehe({7, 4}, 2);
  EXPECT_EQ(map.getHoehe({7, 4}), 2);

  // Corner (3,2) touches the fields (2,2), (4,2), (3,1) and (3,3).
  const CKoordinate felder[] = {{2, 2}, {4, 2}, {3, 1}, {3, 3}};
  map.setHoehe({3, 2}, 2);
  for (const CKoordinate & f : felder)
    map.getFeld(f)->setBaumArt(5);
  // The height falls but stays above 0, so the trees must remain. Only reaching 0 clears them, on
  // all four touching fields at once.
  map.setHoehe({3, 2}, 1);
  for (const CKoordinate & f : felder)
    EXPECT_EQ(map.getFeld(f)->getBaumByte(), 5) << f.alsString();
  map.setHoehe({3, 2}, 0);
  for (const CKoordinate & f : felder)
    EXPECT_EQ(map.getFeld(f)->getBaumByte(), 0) << f.alsString();
  EXPECT_EQ(map.getFeld({0, 0})->getBaumByte(), 0);
}

TEST(CMapTest, NeueFelderZiehenIhreVariationAusDemSimulationsZufall)
{
  setzeZurueckZufallSimu(42);
  CMap a(CIntvector2D(9, 9));
  // Building a map draws from the shared generator, so it must be reset again before the second
  // map; otherwise the two would start from different states.
  setzeZurueckZufallSimu(42);
  CMap b(CIntvector2D(9, 9));
  erwarteGleicheMaps(a, b);
  std::set<int> variationen;
  for (CMapIterator it = a.getIterator(); !it.istFertig(); it.Weiter())
  {
    EXPECT_EQ(it.getUntergrund(), 0);
    EXPECT_TRUE(it.getFeld().hatKeinGebaeude());
    variationen.insert(it.getFeld().getUntergrundVariation());
  }
  // More than one value shows that the variation really is drawn, and the largest must stay below
  // 20.
  EXPECT_GT(variationen.size(), 1u);
  EXPECT_LT(*variationen.rbegin(), 20);
}

TEST_F(CMapTextTest, TextformLiestZurueckAuchInEineMapAndererGroesse)
{
  const std::string t = mapText(mMap);
  // Finding the text at position 0 with a search limited to position 0 is a prefix test.
  EXPECT_EQ(t.rfind("Map:\n[\n(7,5)Groundmap: {0: Feld( 0, ", 0), 0u) << t.substr(0, 40);
  // One line per field, all corners on one line.
  EXPECT_EQ(std::count(t.begin(), t.end(), '\n'), 2 + static_cast<long>(mMap.getAnzahlFelder()) + 2);
  EXPECT_NE(t.find("\n}\nHoehenMap: {0: FeldEcke( 0, 0)1: FeldEcke("), std::string::npos);
  // Corner (-1,0) opens the second corner row of 5 slots.
  EXPECT_NE(t.find(")5: FeldEcke( 3, 0)6: FeldEcke( 0, 0)"), std::string::npos);
  EXPECT_EQ(t.substr(t.size() - 3), "}\n]");

  // The target differs in width and height, so the read must take over the size from the text and
  // rebuild both tables.
  CMap anders(CIntvector2D(3, 11));
  std::istringstream ein(t);
  ASSERT_TRUE(ein >> anders);
  erwarteGleicheMaps(mMap, anders);
  // The building comes back as the same object, not as a copy.
  EXPECT_EQ(&anders.getFeld({1, 3})->getGebaeude(), &mHaus);
  EXPECT_EQ(mapText(anders), t);

  std::istringstream ein2(t);
  CMap gelesen(ein2);
  erwarteGleicheMaps(mMap, gelesen);
}

// Saved before the road record carried its water level: the record ends after the pieces.
TEST_F(CMapTextTest, AlteFormOhneWasserstandLiestWasser0)
{
  std::string t = mapText(mMap);
  const std::string mitWasser = strassenText(4, "1280", 5);
  const std::string alt = strassenText(4, "1280");
  const std::size_t stelle = t.find(mitWasser);
  ASSERT_NE(stelle, std::string::npos);
  // Only the road at (4,2) has water level 5, so the replaced record is its own.
  t.replace(stelle, mitWasser.size(), alt);

  CMap gelesen(CIntvector2D(1, 1));
  std::istringstream ein(t);
  ASSERT_TRUE(ein >> gelesen);
  const CFeld * feld = gelesen.getFeld({4, 2});
  EXPECT_EQ(feld->getStrassenStueck(KStrassen::mcSA_Fussweg), KStrassen::mcSS_LURO);
  EXPECT_EQ(feld->getStrasseConst().getWasserStand(), 0);
  // The corner table comes after all fields, so a correct height here shows that the shorter
  // record did not shift the rest of the read.
  EXPECT_EQ(gelesen.getHoehe({5, 2}), 30);
}

// A damaged size must neither allocate without bound nor produce negative counts: the read fails
// and the map keeps what it had.
TEST_F(CMapTextTest, UnsinnigeGroesseWirdAbgelehnt)
{
  const std::string t = mapText(mMap);
  for (const char * groesse : {"(-7,5)", "(7,-5)", "(1025,5)", "(7,2000000000)", "(x,5)"})
  {
    std::string kaputt = t;
    // The first match is the size in the header, so everything after it stays intact and only the
    // size can cause the failure.
    kaputt.replace(kaputt.find("(7,5)"), 5, groesse);
    CLogMitschnitt log;
    CMap map(CIntvector2D(3, 3));
    // This height marks the old content; if the read touched the map before checking the size, it
    // would be lost.
    map.setHoehe({0, 1}, 7);
    std::istringstream ein(kaputt);
    EXPECT_FALSE(ein >> map) << groesse;
    EXPECT_EQ(map.getGroesse(), CIntvector2D(3, 3)) << groesse;
    EXPECT_EQ(map.getHoehe({0, 1}), 7) << groesse;
    EXPECT_GE(log.anzahl(CLog::EStufe::Fehler), 1u) << groesse;
  }
  CLogMitschnitt log;
  // The constructor does not fail on a negative size: it logs one error and leaves an empty map.
  CMap negativ(CIntvector2D(-3, 4));
  EXPECT_EQ(negativ.getAnzahlFelder(), 0u);
  EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 1u);
}

TEST_F(CMapTextTest, AbgebrochenerOderKaputterTextBehaeltDasGelesene)
{
  const std::string t = mapText(mMap);
  // Cut inside the field of index 10, and a ground kind that does not exist in field 8.
  const std::string abgebrochen = t.substr(0, t.find("\n10: ") + 9);
  std::string falscherGrund = t;
  // Offset 10 in the search text is the digit of the ground kind, counting the line break as 0.
  falscherGrund.replace(falscherGrund.find("\n8: Feld( 0,") + 10, 1, "9");
  for (const std::string & kaputt : {abgebrochen, falscherGrund})
  {
    CLogMitschnitt log;
    CMap map(CIntvector2D(1, 1));
    std::istringstream ein(kaputt);
    EXPECT_FALSE(ein >> map);
    // Unlike a refused size, a fault further on does not restore the old map: the new size and the
    // fields read so far stay. Fields 1 and 5, checked below, come before both faults.
    EXPECT_EQ(map.getGroesse(), CIntvector2D(7, 5));
    EXPECT_EQ(map.getFeld({2, 0})->getUntergrund(), 5);
    EXPECT_EQ(map.getFeld({3, 1})->getBaumByte(), 250);
    // The corner table follows the fields and was never reached, so the height of 30 from the text
    // must not appear.
    EXPECT_EQ(map.getHoehe({5, 2}), 0);
    EXPECT_GE(log.anzahl(CLog::EStufe::Fehler), 1u);
  }
}

TEST_F(CMapTextTest, SzenarioFormOhneGebaeude)
{
  std::ostringstream aus;
  mMap.speicherSzenarioMap(aus);
  EXPECT_EQ(aus.str().find('#'), std::string::npos);
  std::istringstream ein(aus.str());
  CSzenarienMap szenario(ein);
  CMap gelesen(szenario);
  ASSERT_TRUE(ein);
  // The scenario form leaves out the building, while roads, trees, heights and water levels are
  // kept.
  EXPECT_TRUE(gelesen.getFeld({1, 3})->hatKeinGebaeude());
  EXPECT_EQ(gelesen.getFeld({4, 2})->getStrasseConst(), mMap.getFeld({4, 2})->getStrasseConst());
  EXPECT_EQ(gelesen.getFeld({3, 1})->getBaumByte(), 250);
  EXPECT_EQ(gelesen.getHoehe({-1, 0}), 3);
  EXPECT_EQ(gelesen.getWasserSpiegel({7, 4}), 2);
}

// A scenario's map file with one mark, word or number damaged: each is named with the file and the
// line where it shows, and the read fails (every field after it would shift). Before, a lost comma let
// the next number's digits stand in for it and the map read askew without a word.
TEST_F(CMapTextTest, SzenarioKarteMitFehlerNenntDateiUndZeile)
{
  std::ostringstream aus;
  mMap.speicherSzenarioMap(aus);
  const std::string gut = aus.str();
  struct SFall
  {
    std::string suche; // the damage is made at the first character of the first match of this
    // Counted from the start of the match: in "\n3: Feld( 0," the line break is 0 and the comma is
    // 11.
    std::size_t versatz;
    std::size_t laenge; // characters replaced
    std::string neu;
    // If the ")" that ends field 3 is missing, the reader skips the line break and meets the 4 of
    // the next record, so the fault is reported one line later.
    int spaeter; // lines after the damage's own where the fault shows
    const char * meldung;
  } const faelle[] = {
    {"\n3: Feld( 0,", 11, 1, "", 0, "das Feld: \",\" erwartet"},
    {"\n3: Feld( 0,", 11, 1, " 7", 0, "das Feld: \",\" erwartet, \"7\" gefunden"},
    {"0)\n4: ", 1, 1, "", 1, "das Feld: \")\" erwartet, \"4\" gefunden"},
    {"Feld( 5,", 6, 1, "99", 0, "Untergrund 99 liegt nicht zwischen 0 und"},
    {"\n4: ", 1, 3, "", 0, "Map: Feld 4 fehlt"},
    {"Groundmap: {", 11, 1, "", 0, "Map: die Feldtabelle: \"{\" erwartet"},
    {"HoehenMap:", 0, 10, "HoehenMaX:", 0, "Map: die Hoehentabelle: \"HoehenMap:\" erwartet, \"HoehenMaX:\" gefunden"},
    {"1: FeldEcke(", 3, 8, "FeldEckX", 0, "die Feldecke: \"FeldEcke(\" erwartet"},
    {"}\n]", 2, 1, "", 0, "die Map: \"]\" fehlt, die Datei ist zu Ende"},
  };
  for (const SFall & fall : faelle)
  {
    SCOPED_TRACE(fall.suche + " -> " + fall.neu);
    const std::size_t stelle = gut.find(fall.suche);
    ASSERT_NE(stelle, std::string::npos);
    std::string kaputt = gut;
    kaputt.replace(stelle + fall.versatz, fall.laenge, fall.neu);
    // Line breaks before the damage plus one give its line. Nothing before that place was altered,
    // so the count is the same as in the intact text.
    const auto zeile = std::count(kaputt.begin(), kaputt.begin() + static_cast<long>(stelle + fall.versatz), '\n') + 1 + fall.spaeter;
    CLogMitschnitt log;
    // This object is handed to no one; it must exist before the read and stay alive during it so
    // that the messages carry the file and block name.
    const CLeseQuelle quelle("insel.map", "Map");
    std::istringstream ein(kaputt);
    CSzenarienMap szenario(ein);
    CMap gelesen(szenario);
    EXPECT_FALSE(ein);
    EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "Datei insel.map: Block Map, Zeile " + std::to_string(zeile) + ": " +
                                                     fall.meldung))
      << log.zeile(CLog::EStufe::Fehler, "");
  }
}

TEST_F(CMapTextTest, MapZeiger)
{
  CMap * map = &mMap;
  std::istringstream leer("0 ");
  // Reading "0" only sets the pointer to null. The map it pointed to is a member of the fixture
  // and must not be deleted by the read.
  ASSERT_TRUE(leer >> map);
  EXPECT_EQ(map, nullptr);
  std::ostringstream aus;
  aus << map;
  EXPECT_EQ(aus.str(), "0 ");

  CMap * original = &mMap;
  std::ostringstream voll;
  voll << original;
  std::istringstream ein(voll.str());
  ASSERT_TRUE(ein >> map);
  // The read creates a new map that belongs to the caller, so the smart pointer takes it over at
  // once.
  std::unique_ptr<CMap> gelesen(map);
  ASSERT_NE(gelesen, nullptr);
  erwarteGleicheMaps(mMap, *gelesen);
}

TEST_F(CMapTextTest, KopieHatEigeneFelderUndEreignisse)
{
  CMap kopie(mMap);
  erwarteGleicheMaps(mMap, kopie);
  // Fields are copied, but the building in a field is shared: both maps refer to the same object.
  EXPECT_EQ(&kopie.getFeld({1, 3})->getGebaeude(), &mHaus);
  kopie.getFeld({2, 0})->setUntergrund(1);
  kopie.setHoehe({5, 2}, 1);
  EXPECT_EQ(mMap.getFeld({2, 0})->getUntergrund(), 5);
  EXPECT_EQ(mMap.getHoehe({5, 2}), 30);
  // Each map also has an edge field of its own; (-5,0) is off both maps and leads to it.
  EXPECT_NE(kopie.getFeld({-5, 0}), mMap.getFeld({-5, 0}));
}

// With an even column count each even row has one table slot that no position reaches.
TEST(CMapTest, GeradeSpaltenzahl)
{
  CMap map(CIntvector2D(4, 3));
  // Three slots in each of three rows, less one for the odd row, make 8.
  EXPECT_EQ(map.getAnzahlFelder(), 3u * 3u - 1u);
  int felder = 0;
  for (CMapIterator it = map.getIterator(); !it.istFertig(); it.Weiter())
    ++felder;
  // Rows 0 and 2 have columns 0 and 2, row 1 has columns 1 and 3. The walk skips the two
  // unreachable slots, although the text below writes and reads them.
  EXPECT_EQ(felder, 6);
  std::ostringstream aus;
  aus << map;
  CMap gelesen(CIntvector2D(5, 5));
  std::istringstream ein(aus.str());
  ASSERT_TRUE(ein >> gelesen);
  EXPECT_EQ(gelesen.getAnzahlFelder(), 8u);
}

TEST(CMapTest, SetFeldErsetztNurFelderAufDerMap)
{
  CMap map(CIntvector2D(5, 5));
  CFeld feld(*map.getFeld({2, 2}));
  feld.setUntergrund(2);
  map.setFeld(feld, {2, 2});
  // (3,2) is a corner position and (-2,2) lies off the map, so both calls are ignored. Writing to
  // the second would otherwise change the edge field shared by all outside positions.
  map.setFeld(feld, {3, 2});
  map.setFeld(feld, {-2, 2});
  EXPECT_EQ(map.getFeld({2, 2})->getUntergrund(), 2);
  // The map keeps a copy, so the caller's field may change or go away.
  EXPECT_NE(map.getFeld({2, 2}), &feld);
  EXPECT_EQ(map.getFeld({-2, 2})->getUntergrund(), 3);
}

TEST(CMapTest, PixelUndFeldUnterDemPixel)
{
  CMap map(CIntvector2D(11, 11));
  // 3 columns of 75 pixels and 5 rows of 44 give (225,220). While all heights are 0, the lookups
  // with and without heights agree.
  EXPECT_EQ(map.Koordinate2PixelFlach({3, 5}), CIntvector2D(225, 220));
  EXPECT_EQ(map.Koordinate2Pixel({3, 5}), CIntvector2D(225, 220));
  EXPECT_EQ(map.Koordinate2PixelFloat({3, 5}), CFloatVektor2D(225.0f, 220.0f));
  EXPECT_EQ(map.Pixel2FeldKoordinatenFlach({230, 215}), CKoordinate(3, 5));
  EXPECT_EQ(map.Pixel2FeldKoordinaten({230, 215}), CKoordinate(3, 5));
  // Raised land further south covers the pixel: field (4,6) lifted by 4 steps lies 100 pixels
  // higher, above the pixel, but the slope of (3,7), whose top and right corners it shares, rises
  // over it.
  for (const CKoordinate & ecke : {CKoordinate(3, 6), CKoordinate(5, 6), CKoordinate(4, 5), CKoordinate(4, 7)})
    map.setHoehe(ecke, 4);
  EXPECT_EQ(map.Pixel2FeldKoordinaten({240, 250}), CKoordinate(3, 7));
  // Field (4,6) lies at (300,264) when flat; raised by 100 pixels it is drawn around (300,164),
  // which covers this pixel.
  EXPECT_EQ(map.Pixel2FeldKoordinaten({300, 170}), CKoordinate(4, 6));
  // The flat lookup ignores heights and still finds the field that would be there on level ground.
  EXPECT_EQ(map.Pixel2FeldKoordinatenFlach({240, 250}), CKoordinate(3, 5));
}

namespace
{
// Adds up the entries of both kinds of event in one counter and keeps the grounds of the last
// field change. The value -1 means that no field change has arrived yet.
class CZuhoerer
{
public:
  void wennFelder(const CMap::TVeraenderungsListe & liste)
  {
    mAnzahl += static_cast<int>(liste.size());
    for (const CMapVeraenderung & v : liste)
    {
      mVorherGrund = v.mFeldVorher.getUntergrund();
      // The iterator reads the map at the time of the call, while the snapshot above holds the
      // earlier state.
      mJetztGrund = v.mIterator.getUntergrund();
    }
  }
  void wennHoehen(const std::set<CKoordinate> & ecken) { mAnzahl += static_cast<int>(ecken.size()); }

  int mAnzahl = 0;
  int mVorherGrund = -1;
  int mJetztGrund = -1;
};
} // namespace

TEST(CMapTest, EreignisseTragenVorherUndJetzt)
{
  CMap map(CIntvector2D(5, 5));
  CZuhoerer zuhoerer;
  CEreignisBehandler1<CZuhoerer, const CMap::TVeraenderungsListe &> felder(&zuhoerer, &CZuhoerer::wennFelder);
  CEreignisBehandler1<CZuhoerer, const std::set<CKoordinate> &> hoehen(&zuhoerer, &CZuhoerer::wennHoehen);
  map.anmeldenAnEreignisAenderungFelder(&felder);
  map.anmeldenAnEreignisAenderungHoehen(&hoehen);

  CMapIterator it(&map, {2, 2});
  // The snapshot must be taken before the ground is set, or both states would be equal.
  const CFeldErweitert vorher(it);
  it.setUntergrund(2);
  CMap::TVeraenderungsListe liste;
  liste.emplace_back(it, vorher);
  // The listener is already registered when the ground is set, yet the count is only 1 after this
  // call: the setter itself reports nothing.
  map.ausloesenEreignisAenderungFelder(liste);
  EXPECT_EQ(zuhoerer.mAnzahl, 1);
  EXPECT_EQ(zuhoerer.mVorherGrund, 0);
  EXPECT_EQ(zuhoerer.mJetztGrund, 2);
  map.ausloesenEreignisAenderungHoehen({CKoordinate(1, 2), CKoordinate(3, 2)});
  // The two corners add to the one field counted before.
  EXPECT_EQ(zuhoerer.mAnzahl, 3);

  map.abmeldenVonEreignisAenderungFelder(&felder);
  map.abmeldenVonEreignisAenderungHoehen(&hoehen);
  // After signing off, raising the events again must leave the count at 3.
  map.ausloesenEreignisAenderungFelder(liste);
  map.ausloesenEreignisAenderungHoehen({CKoordinate(1, 2)});
  EXPECT_EQ(zuhoerer.mAnzahl, 3);
}
