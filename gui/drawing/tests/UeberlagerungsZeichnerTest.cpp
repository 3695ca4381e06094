// The field darkening and the coast surf on a running game of the shipped data: which fields are
// darkened and when the lists are rebuilt; how a field becomes a surf piece, which frame it shows,
// the cap of a section list, and which map changes make the surf rebuild.

#include "foundation/Arithmetik.h"
#include "gui/drawing/CAbdunkelungsZeichner.h"
#include "gui/drawing/CBrandungZeichner.h"
#include "gui/drawing/CGrafikKnotenArrayFelder.h"
#include "gui/gamestate/CSpielAnsichtsEngine.h"
#include "gui/gamestate/tests/SpielAnsichtTestHilfen.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/commands/CGebaeudePlatzierung.h"
#include "simulation/map/CFeldErweitert.h"
#include "simulation/map/CMapVeraenderung.h"
#include "simulation/players/ASpieler.h"
#include "simulation/players/CDummySpieler.h"
#include "foundation/tests/TestOrdner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include <unistd.h>

namespace
{
// The ground number that counts as sea when a change of ground is judged.
constexpr unsigned char gcUzMeer = 3;

class UeberlagerungsZeichnerTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(s.spiel.gestartet);
    netz = s.spiel.ansicht->getEngine()->getGrafikKnotenArrayFelder();
    ASSERT_NE(netz, nullptr);
  }
  void flaeche(const CKoordinate & k, int no = 1, int so = 1)
  {
    // The view hands out its cursor as const; the cast lets a test set the building area without
    // moving a mouse.
    const_cast<CSpielAnsichtsCursor *>(s.ansicht().getCursor())->setzeBauFlaeche(CBauFlaeche(&s.map(), k, no, so));
  }
  // Turns an index list back into the set of fields it covers. A field takes 12 indices and the
  // first of them identifies it, so 24 indices give the entries at 0 and 12. A null list gives an
  // empty set, and a field entered twice shows up once.
  static std::set<std::uint32_t> felder(const SKnotenIndizes * liste)
  {
    std::set<std::uint32_t> mitten;
    for (std::uint32_t i = 0; liste != nullptr && i + 12 <= liste->mAnzahl; i += 12)
      mitten.insert(liste->mpIndizes[i]);
    return mitten;
  }
  // Places the building directly for the given owner. The collected changes are dropped on return
  // and reach no drawer, so the tests place their buildings before they create one. A null result
  // means the placement failed.
  IGebaeude * platziere(const std::string & typName, const CKoordinate & feld, ISpieler * besitzer)
  {
    const CGebaeudeTyp & typ = AGebaeudeFabrikKlient::getGebaeudeFabrik().getPrototyp(typName);
    CMap::TVeraenderungsListe veraenderungen;
    return CGebaeudePlatzierung::platziere("Test", &typ, &feld, true, besitzer, veraenderungen);
  }
  std::uint32_t index(const CKoordinate & k) const { return netz->Koordinate2Index(k); }

  CSaSpiel s;
  CGrafikKnotenArrayFelder * netz = nullptr;
};

TEST_F(UeberlagerungsZeichnerTest, OhneTypWirdAllesAusserhalbDesEinzugsgebietsAbgedunkelt)
{
  ASSERT_NE(platziere("FeriantenInformation", CKoordinate(30, 30), &s.lokal()), nullptr);
  CAbdunkelungsZeichner zeichner(nullptr);
  EXPECT_FALSE(zeichner.istFeriantenInformation());
  EXPECT_EQ(zeichner.getIndizesFeriantInfo(), nullptr);
  // The expected set comes from the player's own catchment query on every map field, independent
  // of the drawer's lists.
  std::set<std::uint32_t> erwartet;
  CMapIterator it = s.map().getIterator();
  for (it.Anfang(); !it.istFertig(); it.Weiter())
    if (!s.lokal().istKoordinateImEinzugsgebietDerFeriantenInformationen(it.getKoordinate()))
      erwartet.insert(index(it.getKoordinate()));
  ASSERT_FALSE(erwartet.empty());
  // Fewer than all fields: the placed building really has a catchment, so the comparison below is
  // not met by darkening everything.
  EXPECT_LT(erwartet.size(), s.map().getAnzahlFelder());
  EXPECT_EQ(felder(zeichner.getIndizesAbdunkelung()), erwartet);
  // The map's first field has vertex index 0 and is darkened like every other field outside.
  it.Anfang();
  EXPECT_EQ(index(it.getKoordinate()), 0u);
  EXPECT_EQ(felder(zeichner.getIndizesAbdunkelung()).count(0), erwartet.count(0));
  // Without this line the comparison above would also pass if both sides lacked the field.
  EXPECT_EQ(erwartet.count(0), 1u);
}

TEST_F(UeberlagerungsZeichnerTest, InformationZeigtNeueFelderUndKonflikte)
{
  ISpieler * anderer = nullptr;
  // Null entries are skipped; with several other players the last one in the list is taken.
  for (ISpieler * spieler : ASpieler::getSpielerListe())
    if (spieler != nullptr && !spieler->istLokalerSpieler())
      anderer = spieler;
  if (anderer == nullptr)
    anderer = ASpieler::erstelle<CDummySpieler>(); // the list of all players owns it and destroys it at the end
  ASSERT_NE(anderer, nullptr);
  ASSERT_NE(platziere("FeriantenInformation", CKoordinate(20, 20), &s.lokal()), nullptr);
  if (anderer != nullptr)
  {
    ASSERT_NE(platziere("FeriantenInformation", CKoordinate(40, 36), anderer), nullptr);
  }
  const CGebaeudeTyp & info = AGebaeudeFabrikKlient::getGebaeudeFabrik().getPrototyp("FeriantenInformation");
  const CKoordinate ecke(36, 34);
  // The area has to be on the cursor before the drawer is created, because the constructor already
  // computes the lists from its corner.
  flaeche(ecke, info.getAusdehnungNO(), info.getAusdehnungSO());
  CAbdunkelungsZeichner zeichner(&info);
  ASSERT_TRUE(zeichner.istFeriantenInformation());
  EXPECT_EQ(zeichner.getCursorEcke(), ecke);
  const auto dunkel = felder(zeichner.getIndizesAbdunkelung());
  const auto neu = felder(zeichner.getIndizesFeriantInfo());
  const auto konflikt = felder(zeichner.getIndizesKonflikt());
  EXPECT_FALSE(neu.empty());
  CMapIterator it = s.map().getIterator();
  for (it.Anfang(); !it.istFertig(); it.Weiter())
  {
    const CKoordinate k = it.getKoordinate();
    const std::uint32_t i = index(k);
    // The three questions that decide a field: inside the own catchment now, inside it once the
    // building stood at the corner, and inside the other player's catchment.
    const bool eigen = s.lokal().istKoordinateImEinzugsgebietDerFeriantenInformationen(k);
    const bool kaeme = s.lokal().istKoordinateImEinzugsgebietDieserFeriantenInformation(k, ecke);
    const bool fremd = anderer != nullptr && anderer->istKoordinateImEinzugsgebietDerFeriantenInformationen(k);
    // Exactly one picture, or none inside the player's own catchment.
    ASSERT_EQ(dunkel.count(i) + neu.count(i) + konflikt.count(i), eigen ? 0u : 1u) << k.getSpalte() << "," << k.getZeile();
    // Among the fields the new building would add, those the other player already covers belong to
    // the conflict list and the rest must stay out of it.
    if (!eigen && kaeme)
    {
      ASSERT_EQ(konflikt.count(i), fremd ? 1u : 0u) << k.getSpalte() << "," << k.getZeile();
    }
  }
  if (anderer != nullptr)
  {
    // Makes sure the conflict case occurs at all; the foreign building at (40, 36) stands close
    // enough to the corner (36, 34) for that.
    EXPECT_FALSE(konflikt.empty());
  }
}

TEST_F(UeberlagerungsZeichnerTest, NeuBerechnetNurWennDieWestEckeWandert)
{
  flaeche(CKoordinate(25, 25), 2, 2);
  CAbdunkelungsZeichner zeichner(nullptr);
  // The first computation happens in the constructor, before any frame.
  EXPECT_EQ(zeichner.getAnzahlBerechnungen(), 1);
  zeichner.malen();
  flaeche(CKoordinate(25, 25), 3, 1);
  zeichner.malen();
  // The area changed from 2 by 2 to 3 by 1 but kept its corner (25, 25), so the lists stay as they
  // are.
  EXPECT_EQ(zeichner.getAnzahlBerechnungen(), 1);
  flaeche(CKoordinate(26, 25), 2, 2);
  zeichner.malen();
  EXPECT_EQ(zeichner.getAnzahlBerechnungen(), 2);
  EXPECT_EQ(zeichner.getCursorEcke(), CKoordinate(26, 25));
  // A field change rebuilds at once.
  s.map().ausloesenEreignisAenderungFelder({});
  // The count rises without a frame in between, and even for an empty list of changed fields.
  EXPECT_EQ(zeichner.getAnzahlBerechnungen(), 3);
}

TEST(BrandungsStueckTest, KlassifizierungNachEckenAufMeereshoehe)
{
  struct SFall
  {
    // Corner heights left, right, top and bottom; a corner at 0 lies at sea level. One such corner
    // gives kind 0 or 1, two neighbours kind 2, two opposite ones kind 5 or 6, three kind 3 or 4.
    // None or all four give -1, no piece.
    int l, r, o, u;
    int art;
    int winkel;
    char richtung;
    bool vorherige;
    // False only for the row with a corner below 0; angle, direction and phase are then not
    // compared.
    bool textur;
  };
  // Kinds: 0 Ecke, 1 EckeLinks, 2 Seite, 3 Winkel, 4 WinkelLinks, 5 ZweiEcken, 6 EckenLinksRechts.
  const std::vector<SFall> faelle{
    {0, 0, 0, 0, -1, 0, ' ', false, true},  {2, 1, 3, 1, -1, 0, ' ', false, true},
    {1, 1, 0, 1, 0, 90, 'h', false, true},  {1, 0, 1, 1, 1, 90, ' ', false, true},
    {1, 1, 1, 0, 0, 180, ' ', false, true}, {0, 1, 1, 1, 1, 270, ' ', true, true},
    {0, 0, 1, 1, 6, 90, ' ', false, true},  {1, 1, 0, 0, 5, 0, ' ', false, true},
    {0, 1, 0, 1, 2, 0, 'v', false, true},   {1, 0, 0, 1, 2, 90, 'h', false, true},
    {1, 0, 1, 0, 2, 180, ' ', false, true}, {0, 1, 1, 0, 2, 270, ' ', false, true},
    {0, 2, 0, 0, 4, 270, ' ', false, true}, {0, 0, 0, 2, 3, 90, 'h', false, true},
    {2, 0, 0, 0, 4, 90, ' ', true, true},   {0, 0, 2, 0, 3, 180, ' ', false, true},
    {0, -1, 0, 0, -1, 0, ' ', false, false},
  };
  for (const SFall & f : faelle)
  {
    const CBrandungZeichner::SStueck s = CBrandungZeichner::klassifiziere(f.l, f.r, f.o, f.u);
    const std::string fall = std::to_string(f.l) + std::to_string(f.r) + std::to_string(f.o) + std::to_string(f.u);
    EXPECT_EQ(s.mArt, f.art) << fall;
    EXPECT_EQ(s.mTexturSetzen, f.textur) << fall;
    if (f.textur)
    {
      EXPECT_EQ(s.mWinkel, f.winkel) << fall;
      EXPECT_EQ(s.mRichtung, f.richtung) << fall;
      EXPECT_EQ(s.mVorherigePhase, f.vorherige) << fall;
    }
  }
}

TEST(BrandungsStueckTest, BildFolgeUndBildNachTakt)
{
  std::vector<int> folge;
  for (int i = 0; i < 8; ++i)
    folge.push_back(CBrandungZeichner::getBildNummer("EckenLinksRechts", i, 8));
  // This kind runs forth and back over half the frames: with 8 frames, index 5 shows picture 7 - 5
  // = 2. Other kinds, like the one below, use the index itself.
  EXPECT_EQ(folge, (std::vector<int>{0, 1, 2, 3, 3, 2, 1, 0}));
  EXPECT_EQ(CBrandungZeichner::getBildNummer("Ecke", 6, 8), 6);
  // Step 100, speed 3, 8 frames: frame 1, so phase 2 shows picture 3.
  EXPECT_EQ(CBrandungZeichner::berechneBild(100, 3, 8), 1u);
  EXPECT_EQ((2 + CBrandungZeichner::berechneBild(100, 3, 8)) % 8, 3u);
  // Zero frames must give 0 rather than a division by zero.
  EXPECT_EQ(CBrandungZeichner::berechneBild(100, 3, 0), 0u);
  // The left corner's rule at column 0 takes the phase of column −1.
  EXPECT_EQ(SafeMod(0 - 1, 8), 7);
}

TEST(BrandungsStueckTest, TeilListeHatEineObergrenze)
{
  SKnotenIndizes gesamt;
  gesamt.reserviere(3 * 5000);
  for (std::uint32_t i = 0; i < 3 * 5000; ++i)
    gesamt.fuegeHinzu(i);
  SKnotenIndizes teil;
  CBrandungZeichner::sammleTeilListe(gesamt, teil, [](std::uint32_t) { return true; });
  // The filter accepts everything, so only the cap limits the list. 11988 is 999 * 12 and also
  // divisible by 3, so the cut falls between whole fields and splits no triangle.
  EXPECT_EQ(teil.mAnzahl, 11988u);
  SKnotenIndizes wenige;
  CBrandungZeichner::sammleTeilListe(gesamt, wenige, [](std::uint32_t i) { return i < 30; });
  EXPECT_EQ(wenige.mAnzahl, 30u);
  // Below the cap the capacity matches the number of indices collected.
  EXPECT_EQ(wenige.mKapazitaet, 30u);
}

TEST_F(UeberlagerungsZeichnerTest, BrandungAufDerKarte)
{
  CBrandungZeichner zeichner;
  // Already loaded by the constructor; the 8 used for the phases below relies on this count.
  ASSERT_EQ(zeichner.getAnzahlBilder(), 8);
  EXPECT_EQ(zeichner.getTexturen().at("EckenLinksRechts").size(), 8u);
  zeichner.berechneNeu();
  // Every coast field sits in the list of its kind and phase, the left-corner pieces one column back.
  std::size_t kuestenFelder = 0;
  CMapIterator it = s.map().getIterator();
  for (it.Anfang(); !it.istFertig(); it.Weiter())
  {
    const auto stueck =
      CBrandungZeichner::klassifiziere(it.getHoeheLinks(), it.getHoeheRechts(), it.getHoeheOben(), it.getHoeheUnten());
    if (stueck.mArt < 0)
      continue;
    ++kuestenFelder;
    const int p = zeichner.getPhase(it.getKoordinate());
    // SafeMod keeps the result in 0 to 7: phase 0 becomes 7, where a plain % would give -1 and
    // index outside the list.
    const int phase = stueck.mVorherigePhase ? SafeMod(p - 1, 8) : p;
    // The kind number picks a name from getArten, and that name is the key of the lists.
    const auto & listen = zeichner.getGesamtListen().at(zeichner.getArten()[static_cast<std::size_t>(stueck.mArt)]);
    ASSERT_EQ(felder(&listen[static_cast<std::size_t>(phase)]).count(index(it.getKoordinate())), 1u);
  }
  EXPECT_GT(kuestenFelder, 0u);
  std::size_t eingetragen = 0;
  for (const auto & [art, listen] : zeichner.getGesamtListen())
    for (const SKnotenIndizes & liste : listen)
    {
      eingetragen += liste.mAnzahl / 12;
      EXPECT_EQ(liste.mAnzahl, liste.mKapazitaet) << art;
    }
  // The counterpart of the loop above: equal totals rule out extra and doubled entries, which the
  // set-based check cannot see.
  EXPECT_EQ(eingetragen, kuestenFelder);
  zeichner.malen();

  // Heights: ending at 0 or 1 matters, at 2 or more not.
  const CKoordinate ecke(10, 10);
  s.map().setHoehe(ecke, 2);
  zeichner.wennAenderungHoehen({ecke});
  // The frame drawn before has cleared the request, so a set flag could only come from this height
  // change.
  EXPECT_FALSE(zeichner.istGesamtNeuBerechnen());
  s.map().setHoehe(ecke, 1);
  zeichner.wennAenderungHoehen({ecke});
  EXPECT_TRUE(zeichner.istGesamtNeuBerechnen());
  zeichner.malen();
  EXPECT_FALSE(zeichner.istGesamtNeuBerechnen());

  // Ground: only sea turned into land or back.
  CMapIterator feld(&s.map(), CKoordinate(30, 30));
  CFeldErweitert vorher(feld);
  const unsigned char jetzt = feld.getUntergrund();
  CFeld anders(vorher);
  // Picks a ground that is neither sea nor the present one: sea becomes 2, 2 becomes 0, anything
  // else 2. Only copies are altered, the map keeps its ground.
  anders.setUntergrund(jetzt == gcUzMeer ? 2 : (jetzt == 2 ? 0 : 2));
  EXPECT_EQ(zeichner.istMeerAenderung(feld, anders), jetzt == gcUzMeer);
  CFeld meer(vorher);
  meer.setUntergrund(gcUzMeer);
  EXPECT_EQ(zeichner.istMeerAenderung(feld, meer), jetzt != gcUzMeer);
}

TEST_F(UeberlagerungsZeichnerTest, BrandungOhneOderMitFehlendenBildern)
{
  const CTestOrdner brandung("feriant-brandung");
  const std::filesystem::path & ordner = brandung.pfad();
  // Relative to the working directory, so the test has to run where the game data lies.
  const std::filesystem::path quelle = std::filesystem::current_path() / "global/grafik/wasser/brandungEcke_0.png";
  CBrandungZeichner zeichner;
  // No frame at all: nothing to draw, nothing divided by zero.
  zeichner.ladeTexturen(ordner.string() + "/");
  // The constructor had loaded its own frames; loading from the empty folder replaces them,
  // leaving none.
  EXPECT_EQ(zeichner.getAnzahlBilder(), 0);
  zeichner.berechneNeu();
  zeichner.malen();
  // Eight frames of the first kind, three of the sides: the sides have three phases, the rest none.
  for (int j = 0; j < 8; ++j)
    std::filesystem::copy_file(quelle, ordner / ("brandungEcke_" + std::to_string(j) + ".png"));
  // The sides reuse the corner picture, since only file names and their number matter here.
  for (int j = 0; j < 3; ++j)
    std::filesystem::copy_file(quelle, ordner / ("brandungSeite_" + std::to_string(j) + ".png"));
  zeichner.ladeTexturen(ordner.string() + "/");
  EXPECT_EQ(zeichner.getAnzahlBilder(), 8);
  EXPECT_EQ(zeichner.getTexturen().at("Seite").size(), 3u);
  EXPECT_EQ(zeichner.getTexturen().count("Winkel"), 0u);
  zeichner.berechneNeu();
  EXPECT_EQ(zeichner.getGesamtListen().at("Seite").size(), 3u);
  // A kind without frames has no entry among the textures but keeps an empty one among the lists,
  // so looking it up with at() does not throw.
  EXPECT_TRUE(zeichner.getGesamtListen().at("Winkel").empty());
  zeichner.malen();
}
} // namespace
