// The drawers of the landscape on a running game of the shipped data: the field base's index lists
// and texture squares, ground pictures by kind and variation, the triangles of ground transitions,
// the water's variants, frames and rotation, and which lists a map change or a scroll rebuilds.

#include "foundation/CGrad.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "gui/drawing/AGrafikKnotenZeichnerArrayFelder.h"
#include "gui/drawing/CGrafikKnotenArrayFelder.h"
#include "gui/drawing/CUebergangZeichner.h"
#include "gui/drawing/CUntergrundZeichner.h"
#include "gui/drawing/CWasserZeichner.h"
#include "gui/gamestate/CSpielAnsichtsEngine.h"
#include "gui/gamestate/tests/SpielZustandTestHilfen.h"
#include "simulation/map/CFeldErweitert.h"
#include "simulation/map/CMap.h"
#include "simulation/map/CMapIterator.h"
#include "simulation/map/CMapVeraenderung.h"
#include "foundation/tests/TestOrdner.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <list>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <unistd.h>

namespace
{
// Ground kinds as setUntergrund takes them. The same numbers index the outer level of the drawers'
// lists, which run from 0 to 5; kind 4 has no constant here.
constexpr unsigned char gcGzErde = 0;
constexpr unsigned char gcGzStrand = 1;
constexpr unsigned char gcGzGras = 2;
constexpr unsigned char gcGzMeer = 3;
constexpr unsigned char gcGzFels = 5;

// A drawer that only gives access to the field base.
class CGzFelderZeichner : public AGrafikKnotenZeichnerArrayFelder
{
public:
  void leereGesamtListen() override {}
  void initialisiereGesamtListen() override {}
  void berechneGesamtListen() override {}
  void leereTeilListen() override {}
  void initialisiereTeilListen() override {}
  void berechneTeilListen() override {}
  void malen() override {}
};

// A folder of empty picture files outside the data root; a path variable may be pointed at it.
class CGzBilderOrdner
{
public:
  // The files hold one letter and no picture data, so tests built on this folder can rest only on
  // which names exist.
  void lege(std::initializer_list<const char *> namen) const
  {
    for (const char * name : namen)
      std::ofstream(mOrdner / name) << "x";
  }
  // The closing slash matters because callers append a file name prefix directly, as in pfad() +
  // "w_".
  std::string pfad() const { return mOrdner.pfad().string() + "/"; }

private:
  CTestOrdner mOrdner{"feriant-gelaende"};
};

using TGzDreieck = std::array<std::uint32_t, 3>;

// engine, netz and map are borrowed from the game in spiel and are valid only while it lives.
// SetUp also picks two fields: innen well within the visible section, aussen well below it, so
// tests can tell whole-map lists from visible ones.
class GelaendeZeichnerTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(spiel.gestartet);
    spiel.macheAnsicht();
    spiel.ansicht->initialisiere();
    engine = spiel.ansicht->getEngine();
    netz = engine->getGrafikKnotenArrayFelder();
    map = spiel.simulation().getMap();
    ASSERT_NE(netz, nullptr);
    ASSERT_NE(map, nullptr);
    const CRechteck & ausschnitt = spiel.zustand->getMapAusschnitt();
    CMapIterator it = map->getIterator();
    // innen keeps the first match, since it is set only while it still holds (-1, -1). aussen is
    // overwritten by each match and ends up as the last one in iteration order.
    for (it.Anfang(); !it.istFertig(); it.Weiter())
    {
      const CKoordinate k = it.getKoordinate();
      // Column serves as x and row as y. As the section is a rectangle, testing the two opposite
      // corners three columns and rows away covers the whole block between them.
      const bool drin = ausschnitt.istIntvector2DInRechteck(CIntvector2D(k.getSpalte(), k.getZeile()));
      // Inside with a ring of fields around it that is inside too; outside far from the section.
      if (drin && innen == CKoordinate(-1, -1) &&
          ausschnitt.istIntvector2DInRechteck(CIntvector2D(k.getSpalte() - 3, k.getZeile() - 3)) &&
          ausschnitt.istIntvector2DInRechteck(CIntvector2D(k.getSpalte() + 3, k.getZeile() + 3)))
        innen = k;
      // More than six rows below the section's lower edge, and in columns 7 to 59, so that the
      // neighbours used by the tests are outside the section as well.
      if (!drin && k.getZeile() > ausschnitt.getPositionY() + ausschnitt.getHoehe() + 6 && k.getSpalte() > 6 &&
          k.getSpalte() < 60)
        aussen = k;
    }
    ASSERT_NE(innen, CKoordinate(-1, -1));
    ASSERT_NE(aussen, CKoordinate(-1, -1));
  }

  template <class TZeichner>
  TZeichner & zeichner() const
  {
    // Finds the drawer the engine itself uses by its dynamic type; the first match wins.
    for (const auto & z : engine->getZeichnerListe())
      if (auto * gesucht = dynamic_cast<TZeichner *>(z.get()))
        return *gesucht;
    // The ASSERT macros return without a value and cannot be used in a function that returns a
    // reference. The failure is recorded and the exception then ends the test.
    ADD_FAILURE() << "drawer missing";
    throw std::runtime_error("drawer missing");
  }
  // Changes fields as a command would, then fires the map's event once for all of them.
  void aendere(const std::vector<std::pair<CKoordinate, std::function<void(CMapIterator &)>>> & aenderungen)
  {
    std::list<CMapVeraenderung> liste;
    for (const auto & [k, aenderung] : aenderungen)
    {
      CMapIterator it(map, k);
      // The copy has to be made before the change runs, because the event entry pairs the field's
      // new state with its former one.
      CFeldErweitert vorher(it);
      aenderung(it);
      liste.emplace_back(it, vorher);
    }
    map->ausloesenEreignisAenderungFelder(liste);
  }
  void setzeUntergrund(const std::vector<std::pair<CKoordinate, unsigned char>> & felder)
  {
    std::vector<std::pair<CKoordinate, std::function<void(CMapIterator &)>>> aenderungen;
    // The init capture copies the kind into the function: a structured binding cannot be captured
    // by name in C++17, and the function runs only after this loop has ended.
    for (const auto & [k, art] : felder)
      aenderungen.emplace_back(k, [art = art](CMapIterator & it) { it.setUntergrund(art); });
    aendere(aenderungen);
  }
  // The field and its eight neighbours to one ground kind, then the given neighbours to another.
  void umgebe(const CKoordinate & mitte, unsigned char feld, unsigned char rest,
              const std::vector<unsigned char> & richtungen, unsigned char nachbar)
  {
    // All nine fields are written on each call, so nothing of an earlier case remains around the
    // centre. richtungen holds direction numbers from 0 to 7.
    std::vector<std::pair<CKoordinate, unsigned char>> felder{{mitte, feld}};
    for (unsigned char r = 0; r < 8; ++r)
    {
      const bool anders = std::find(richtungen.begin(), richtungen.end(), r) != richtungen.end();
      felder.emplace_back(mitte.getBenachbarteKoordinate(CHimmelsRichtung(r)), anders ? nachbar : rest);
    }
    setzeUntergrund(felder);
  }
  // Gives the index of the field's centre vertex; its corners Oben, Rechts, Unten and Links follow
  // at +1 to +4. Off the map the mesh returns mcKeinIndex, so k must be a field of the map.
  std::uint32_t index(const CKoordinate & k) const { return netz->Koordinate2Index(k); }
  static bool enthaeltFeld(const SKnotenIndizes & liste, std::uint32_t c)
  {
    // A whole field takes 12 indices, four triangles of three, and begins with its centre.
    // Stepping by 12 therefore suits only lists filled with whole fields; lists of single
    // triangles need dreieckeVon.
    for (std::uint32_t i = 0; i + 12 <= liste.mAnzahl; i += 12)
      if (liste.mpIndizes[i] == c)
        return true;
    return false;
  }
  // The list numbers (of one kind) whose list holds the field.
  static std::set<std::size_t> listenMit(const std::vector<SKnotenIndizes> & listen, std::uint32_t c)
  {
    // A result with exactly one number shows that the field is in that list and in no other of its
    // kind.
    std::set<std::size_t> gefunden;
    for (std::size_t j = 0; j < listen.size(); ++j)
      if (enthaeltFeld(listen[j], c))
        gefunden.insert(j);
    return gefunden;
  }
  // Every triangle of the lists that starts at the field's centre, with its list number.
  static std::vector<std::pair<std::size_t, TGzDreieck>> dreieckeVon(const std::vector<SKnotenIndizes> & listen,
                                                                    std::uint32_t c)
  {
    // Steps by single triangles and keeps the vertex order, so a test can check which edge a
    // triangle covers as well as how many there are.
    std::vector<std::pair<std::size_t, TGzDreieck>> gefunden;
    for (std::size_t j = 0; j < listen.size(); ++j)
      for (std::uint32_t i = 0; i + 3 <= listen[j].mAnzahl; i += 3)
        if (listen[j].mpIndizes[i] == c)
          gefunden.push_back({j, {listen[j].mpIndizes[i], listen[j].mpIndizes[i + 1], listen[j].mpIndizes[i + 2]}});
    return gefunden;
  }
  CSpielZustandSpiel spiel;
  CSpielAnsichtsEngine * engine = nullptr;
  CGrafikKnotenArrayFelder * netz = nullptr;
  CMap * map = nullptr;
  CKoordinate innen{-1, -1};
  CKoordinate aussen{-1, -1};
};

} // namespace

TEST_F(GelaendeZeichnerTest, FeldBasisHaengtNurImGezaehltenPlatzAn)
{
  SKnotenIndizes liste;
  // Room for one field of 12 indices plus two more, one short of a triangle.
  liste.reserviere(14);
  EXPECT_TRUE(AGrafikKnotenZeichnerArrayFelder::fuegeAnIndizesFuerEinFeld(liste, 10));
  // The field is a fan around centre 10 with corners 11 to 14; the last triangle closes it by
  // going from 14 back to 11.
  EXPECT_EQ(std::vector<std::uint32_t>(liste.mpIndizes.get(), liste.mpIndizes.get() + liste.mAnzahl),
            (std::vector<std::uint32_t>{10, 11, 12, 10, 12, 13, 10, 13, 14, 10, 14, 11}));
  // Twelve indices plus three would make 15 in a list of 14, so the call refuses and leaves the
  // count alone.
  EXPECT_FALSE(AGrafikKnotenZeichnerArrayFelder::fuegeAnDreieckIndizes(liste, 20, 0, 1, 2));
  EXPECT_EQ(liste.mAnzahl, 12u) << "never half a triangle";
  // The first kind stays without any list, so freeing is also tried on an empty inner vector.
  std::vector<std::vector<SKnotenIndizes>> listen(2);
  listen[1].emplace_back();
  listen[1][0].reserviere(3);
  AGrafikKnotenZeichnerArrayFelder::loescheKnotenIndizes(listen);
  EXPECT_EQ(listen[1][0].mpIndizes, nullptr);
  EXPECT_FALSE(AGrafikKnotenZeichnerArrayFelder::fuegeAnDreieckIndizes(listen[1][0], 0, 0, 1, 2))
    << "a freed list takes nothing until it is sized again";
}

TEST_F(GelaendeZeichnerTest, TexturQuadratJeWinkelUndSpiegelung)
{
  CGzFelderZeichner z;
  const std::uint32_t b = index(innen);
  using TEcken = std::array<std::pair<float, float>, 4>; // Oben, Rechts, Unten, Links
  // Reads the mesh anew on each call, so the result shows the last setzeTexturKoordinatenFeld.
  const auto ecken = [&] {
    TEcken e;
    for (std::uint32_t i = 0; i < 4; ++i)
      e[i] = {netz->getArray()[b + 1 + i].tu, netz->getArray()[b + 1 + i].tv};
    return e;
  };
  // With 'x' a quarter turn moves each value one corner on: at 90 Rechts has the (0, 0) that Oben
  // had at 0. 'h' then swaps Oben with Rechts and Unten with Links; 'v' swaps Oben with Links and
  // Rechts with Unten. This is why 'v' at 180 gives the same square as 'h' at 0.
  const std::tuple<char, int, TEcken> faelle[] = {
    {'x', 0, {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}}},   {'x', 90, {{{0, 1}, {0, 0}, {1, 0}, {1, 1}}}},
    {'x', 270, {{{1, 0}, {1, 1}, {0, 1}, {0, 0}}}}, {'h', 0, {{{1, 0}, {0, 0}, {0, 1}, {1, 1}}}},
    {'h', 90, {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}}},  {'v', 180, {{{1, 0}, {0, 0}, {0, 1}, {1, 1}}}},
    {'v', 270, {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}}}};
  for (const auto & [richtung, winkel, erwartet] : faelle)
  {
    z.setzeTexturKoordinatenFeld(b, CGrad(winkel), richtung);
    EXPECT_EQ(ecken(), erwartet) << richtung << " " << winkel;
  }
  // The square left by the last case is mirrored and turned, so a call that quietly reset it to
  // the plain one would be noticed.
  const TEcken vorher = ecken();
  z.setzeTexturKoordinatenFeld(b, CGrad(45), 'h');
  EXPECT_EQ(ecken(), vorher) << "no quarter turn changes nothing";
  z.setzeTexturKoordinatenFeld(b, CGrad(0), 'x');
}

TEST_F(GelaendeZeichnerTest, BodenBilderBmpVorPngBisZurErstenLuecke)
{
  CGzBilderOrdner ordner;
  ordner.lege({"untergrund1_0.bmp", "untergrund1_0.png", "untergrund1_1.png", "untergrund1_3.png",
               "untergrund2_1.png"});
  // Number 0 exists in both formats and the bmp wins. Number 2 is missing, so the search ends
  // there and picture 3 is not found.
  EXPECT_EQ(CUntergrundZeichner::sucheNummerierteBilder(ordner.pfad() + "untergrund1_"),
            (std::vector<std::string>{ordner.pfad() + "untergrund1_0.bmp", ordner.pfad() + "untergrund1_1.png"}));
  // The path has to be turned to the folder before the drawer is built, as its textures are
  // checked straight after construction.
  CPfadeVerzeichnis::setzeUm("%Untergrund%", ordner.pfad());
  CUntergrundZeichner z;
  ASSERT_EQ(z.getTexturen().size(), 6u);
  for (unsigned int g = 0; g < 6; ++g)
    EXPECT_EQ(z.getTexturen()[g].size(), g == 1 ? 2u : 0u) << "kind " << g << ": no picture 0, none at all";
  // Fields of a kind without pictures stay out of every list; nothing divides by the missing count.
  z.berechneNeu();
  // Each picture has one index list, so a kind without pictures has no list a field could go into.
  for (unsigned int g = 0; g < 6; ++g)
    EXPECT_EQ(z.getGesamtListen()[g].size(), g == 1 ? 2u : 0u);
}

// The shipped set has three pictures of every kind: a field lies in list (kind, variation mod 3), and
// each kind's lists together hold every field of that kind once.
TEST_F(GelaendeZeichnerTest, BodenListenNachArtUndVariation)
{
  CUntergrundZeichner & boden = zeichner<CUntergrundZeichner>();
  for (const auto & texturen : boden.getTexturen())
    ASSERT_EQ(texturen.size(), 3u);
  std::array<std::uint32_t, 6> felder{};
  CMapIterator it = map->getIterator();
  // Counts the fields of each kind straight from the map, as a measure independent of the drawer.
  for (it.Anfang(); !it.istFertig(); it.Weiter())
    ++felder[it.getUntergrund()];
  for (unsigned int g = 0; g < 6; ++g)
  {
    std::uint32_t indizes = 0;
    for (const SKnotenIndizes & liste : boden.getGesamtListen()[g])
      indizes += liste.mAnzahl;
    // Twelve indices per field: a field left out or entered twice would shift the sum for its
    // kind.
    EXPECT_EQ(indizes, 12 * felder[g]) << "kind " << g;
  }
  aendere({{innen, [](CMapIterator & f) {
              f.setUntergrund(gcGzStrand);
              // Variation can only be stepped here, so it is raised until it reads 5. With three
              // pictures that gives list 5 mod 3 = 2.
              while (f.getElement()->getUntergrundVariation() != 5)
                f.incUntergrundVariation();
            }}});
  boden.malen();
  EXPECT_EQ(listenMit(boden.getGesamtListen()[gcGzStrand], index(innen)), std::set<std::size_t>{2});
  // innen lies in the visible section, so the list for the visible part must hold it under the
  // same number.
  EXPECT_EQ(listenMit(boden.getTeilListen()[gcGzStrand], index(innen)), std::set<std::size_t>{2});
}

// A rebuild shows in a list by a field changed silently (without the map's event): a list rebuilt
// after that change has the field where it now belongs, a list left alone has it where it was.
TEST_F(GelaendeZeichnerTest, BodenAenderungImUndAusserhalbDesAusschnitts)
{
  CUntergrundZeichner & boden = zeichner<CUntergrundZeichner>();
  const CKoordinate still = aussen.getBenachbarteKoordinate(CHimmelsRichtung(4));
  // All three fields start as earth, announced by an event and drawn, so that both sets of lists
  // agree with the map before the silent changes.
  setzeUntergrund({{innen, gcGzErde}, {aussen, gcGzErde}, {still, gcGzErde}});
  boden.malen();
  const auto liegtIn = [&](const CUntergrundZeichner::TListen & listen, const CKoordinate & k, unsigned char g) {
    return !listenMit(listen[g], index(k)).empty();
  };

  // Written through the iterator alone, so no event tells the drawer. Only a rebuild for some
  // other reason can bring this field into the grass list.
  CMapIterator(map, innen).setUntergrund(gcGzGras);
  CMapIterator(map, still).setUntergrund(gcGzStrand);
  setzeUntergrund({{aussen, gcGzGras}});
  // The event only marks what has to be rebuilt; the lists change with the next malen.
  EXPECT_FALSE(liegtIn(boden.getGesamtListen(), aussen, gcGzGras)) << "nothing inside the event";
  boden.malen();
  EXPECT_TRUE(liegtIn(boden.getGesamtListen(), aussen, gcGzGras));
  EXPECT_FALSE(liegtIn(boden.getGesamtListen(), aussen, gcGzErde));
  // The event named only aussen, yet innen appears too, because the whole grass list was collected
  // anew from the map.
  EXPECT_TRUE(liegtIn(boden.getGesamtListen(), innen, gcGzGras)) << "grass was rebuilt";
  EXPECT_FALSE(liegtIn(boden.getGesamtListen(), still, gcGzStrand)) << "beach was not";
  // The map already says grass for innen, but the change announced lay outside the section, so the
  // visible lists still show earth.
  EXPECT_TRUE(liegtIn(boden.getTeilListen(), innen, gcGzErde)) << "outside the section the visible lists stay";

  // This time the announced field is inside the section, so the visible lists have to follow as
  // well.
  setzeUntergrund({{innen, gcGzStrand}});
  boden.malen();
  EXPECT_TRUE(liegtIn(boden.getTeilListen(), innen, gcGzStrand));
  EXPECT_FALSE(liegtIn(boden.getTeilListen(), innen, gcGzErde));

  // Scrolling far away rebuilds the visible lists alone.
  CMapIterator(map, innen).setUntergrund(gcGzGras);
  // No malen follows, so the visible lists must be rebuilt during the scroll itself. The whole-map
  // list still has innen as beach although the map now says grass.
  spiel.zustand->setSpielAnsichtsPosition(CIntvector2D(3000, 1500));
  EXPECT_TRUE(liegtIn(boden.getGesamtListen(), innen, gcGzStrand));
  EXPECT_FALSE(liegtIn(boden.getTeilListen(), innen, gcGzStrand));
}

// Over a field the higher kind covers the triangle along each edge it shares with it, in the list of
// the field's variation; corner neighbours and kinds of lower rank add nothing.
TEST_F(GelaendeZeichnerTest, UebergangsDreieckeJeKante)
{
  CUebergangZeichner & uebergang = zeichner<CUebergangZeichner>();
  ASSERT_EQ(uebergang.getUebergangsTexturen().at(gcGzStrand).size(), 4u);
  const std::uint32_t c = index(innen);
  struct SFall
  {
    unsigned char feld, nachbar;
    std::vector<unsigned char> richtungen;
    unsigned char art;
    std::vector<TGzDreieck> dreiecke;
  };
  // Directions 5 and 7 share the upper right and upper left edges, 3 and 1 the two lower ones; 6,
  // 0, 2 and 4 touch only at a corner. The first row puts beach at the upper right of earth and
  // expects the triangle of centre, Oben and Rechts. Grass under beach and rock under grass expect
  // nothing, while sea under rock does.
  const SFall faelle[] = {
    {gcGzErde, gcGzStrand, {5}, gcGzStrand, {{c, c + 1, c + 2}}},
    {gcGzErde, gcGzStrand, {3, 1}, gcGzStrand, {{c, c + 2, c + 3}, {c, c + 3, c + 4}}},
    {gcGzErde, gcGzStrand, {7}, gcGzStrand, {{c, c + 4, c + 1}}},
    {gcGzErde, gcGzStrand, {6, 0, 2, 4}, gcGzStrand, {}},
    {gcGzGras, gcGzStrand, {5, 3, 1, 7}, gcGzStrand, {}},
    {gcGzFels, gcGzGras, {5, 3, 1, 7}, gcGzGras, {}},
    {gcGzMeer, gcGzFels, {5}, gcGzFels, {{c, c + 1, c + 2}}},
  };
  for (const SFall & f : faelle)
  {
    umgebe(innen, f.feld, f.feld, f.richtungen, f.nachbar);
    uebergang.malen();
    // The list number is the field's own variation modulo the picture count of the covering kind.
    // at() throws if that kind has no transition pictures.
    const std::size_t j = CMapIterator(map, innen).getElement()->getUntergrundVariation() %
                          uebergang.getUebergangsTexturen().at(f.art).size();
    std::vector<std::pair<std::size_t, TGzDreieck>> erwartet;
    for (const TGzDreieck & d : f.dreiecke)
      erwartet.push_back({j, d});
    // Only triangles that start at this field's centre are compared, so whatever the neighbours
    // add to the same lists does not disturb the result.
    EXPECT_EQ(dreieckeVon(uebergang.getGesamtListen()[f.art], c), erwartet) << int(f.feld) << " " << int(f.art);
    EXPECT_EQ(dreieckeVon(uebergang.getTeilListen()[f.art], c), erwartet) << "visible: " << int(f.feld);
    for (unsigned int t = 0; t < 6; ++t)
    {
      if (t != f.art)
      {
        EXPECT_TRUE(dreieckeVon(uebergang.getGesamtListen()[t], c).empty()) << int(f.feld) << " under " << t;
      }
    }
  }
}

TEST_F(GelaendeZeichnerTest, UebergangOhneEigeneBilderLegtDasErsteBodenbildUeberDasFeld)
{
  CGzBilderOrdner ordner;
  // Kinds 0 to 3 and 5 have a first ground picture and kind 4 has none; rock even has a transition
  // picture, to show that it is not reached.
  ordner.lege({"untergrund0_0.png", "untergrund1_0.bmp", "untergrund2_0.png", "untergrund3_0.png",
               "untergrund5_0.png", "uebergang5_0.png"});
  CPfadeVerzeichnis::setzeUm("%Untergrund%", ordner.pfad());
  CUebergangZeichner uebergang;
  EXPECT_EQ(uebergang.getUebergangsTexturen().size(), 0u)
    << "kind 4 has no picture: loading ends there, rock's transition is never read";
  std::set<unsigned int> ersatz;
  for (const auto & [t, bild] : uebergang.getErsatzTexturen())
    ersatz.insert(t);
  EXPECT_EQ(ersatz, (std::set<unsigned int>{0, 1, 2, 3}));

  // Beach on the Oben corner alone lays the whole field into beach's one list.
  umgebe(innen, gcGzErde, gcGzErde, {6}, gcGzStrand);
  // This drawer was built by the test and is not in the engine's list, so its lists are filled by
  // hand.
  uebergang.berechneNeu();
  const std::uint32_t c = index(innen);
  // The single substitute picture gives a single list, whatever the field's variation.
  ASSERT_EQ(uebergang.getGesamtListen()[gcGzStrand].size(), 1u);
  EXPECT_EQ(listenMit(uebergang.getGesamtListen()[gcGzStrand], c), std::set<std::size_t>{0});
  // All four triangles, unlike a kind with transition pictures, which adds nothing for a corner
  // neighbour.
  EXPECT_EQ(dreieckeVon(uebergang.getGesamtListen()[gcGzStrand], c).size(), 4u);
  // The mesh shows only that corner of it.
  EXPECT_EQ(netz->getArray()[c + 1].farbe >> 24, 255u);
  // The top byte of the vertex colour is the blend alpha: 255 at Oben, where the beach lies, and 0
  // at Unten, so the picture fades out across the field.
  EXPECT_EQ(netz->getArray()[c + 3].farbe >> 24, 0u);
}

TEST_F(GelaendeZeichnerTest, WasserBilderTafel)
{
  CGzBilderOrdner ordner;
  ordner.lege({"w_0_0.png", "w_0_1.png", "w_0_2.png", "w_1_0.png", "w_2_0.png", "w_2_2.png", "w_4_0.png"});
  int k = 0;
  int f = 0;
  // k and f are filled by the call: the number of variants and the length of the longest row.
  // Variant 3 has no picture 0, so counting stops at three and w_4_0 is not reached.
  const auto vorhanden = CWasserZeichner::sucheWasserBilder(ordner.pfad() + "w_", k, f);
  EXPECT_EQ(k, 3);
  EXPECT_EQ(f, 3);
  EXPECT_EQ(vorhanden, (std::vector<std::vector<bool>>{{true, true, true}, {true, false, false}, {true, false, false}}))
    << "a row ends at its first gap";
  CPfadeVerzeichnis::setzeUm("%Wasser%", ordner.pfad());
  CWasserZeichner wasser;
  ASSERT_EQ(wasser.getTexturen().size(), 3u);
  EXPECT_NE(wasser.getTexturen()[1][0], nullptr);
  // The table is as wide as its longest row, and places without a picture hold null. w_2_2 exists
  // but comes after the gap at w_2_1, so its place is null too.
  EXPECT_EQ(wasser.getTexturen()[1][1], nullptr);
  EXPECT_EQ(wasser.getTexturen()[2][2], nullptr);

  CGzBilderOrdner leer;
  CPfadeVerzeichnis::setzeUm("%Wasser%", leer.pfad());
  CWasserZeichner ohne;
  // With no variant at all, building the lists and drawing must both get through without a picture
  // to choose.
  ohne.berechneNeu();
  ohne.malen();
  EXPECT_EQ(ohne.getAnzahlVarianten(), 0);
  EXPECT_EQ(ohne.getGesamtListen().size(), 0u);
}

TEST_F(GelaendeZeichnerTest, WasserVarianteBildUndRotationEinmalJeZyklus)
{
  CGzBilderOrdner ordner;
  ordner.lege({"w_0_0.png", "w_0_1.png", "w_0_2.png", "w_0_3.png", "w_1_0.png", "w_1_1.png", "w_1_2.png",
               "w_1_3.png", "w_2_0.png", "w_2_1.png", "w_2_2.png", "w_2_3.png"});
  CPfadeVerzeichnis::setzeUm("%Wasser%", ordner.pfad());
  CWasserZeichner wasser;
  ASSERT_EQ(wasser.getOzeanGeschwindigkeit(), 5);
  ASSERT_EQ(wasser.getAnzahlBilder(), 4);
  EXPECT_EQ(wasser.getVariante(CKoordinate(4, 5)), 2);
  EXPECT_EQ(wasser.getVariante(CKoordinate(0, 7)), 0);
  // Each picture stays for five steps: step 19 gives 19 / 5 = 3, and step 20 gives 4, which wraps
  // to 0 with four pictures. A full cycle is thus 20 steps.
  for (auto [schritt, bild] : {std::pair{0u, 0}, {4u, 0}, {5u, 1}, {9u, 1}, {19u, 3}, {20u, 0}, {24u, 0}})
    EXPECT_EQ(wasser.getBildNummer(schritt), bild) << schritt;

  spiel.simulation().pausiere(false);
  ASSERT_EQ(spiel.simulation().getZeitInSchritten(), 0u);
  // A copy, not a reference, so the original order stays at hand while the drawer rotates its own
  // table by one row.
  const auto reihen = wasser.getTexturen();
  const auto rotiert = std::vector<std::vector<IGrafikObjekt *>>{reihen[1], reihen[2], reihen[0]};
  wasser.malen();
  EXPECT_EQ(wasser.getTexturen(), rotiert) << "the first frame of a cycle passes the pictures on";
  wasser.malen();
  wasser.malen();
  EXPECT_EQ(wasser.getTexturen(), rotiert) << "a pause on that step does not rotate again";
  // Drawn after each step up to step 19, the last of the cycle: the picture has advanced to 3 and
  // the rows must not have moved again.
  for (int i = 0; i < 19; ++i)
  {
    spiel.simulation().schritt();
    wasser.malen();
  }
  EXPECT_EQ(wasser.getAktuellesBild(), 3);
  EXPECT_EQ(wasser.getTexturen(), rotiert);
  // Step 20 starts the next cycle, so the picture returns to 0 and the rows move on a second time.
  spiel.simulation().schritt();
  wasser.malen();
  EXPECT_EQ(wasser.getAktuellesBild(), 0);
  EXPECT_EQ(wasser.getTexturen(), (std::vector<std::vector<IGrafikObjekt *>>{reihen[2], reihen[0], reihen[1]}));
}

TEST_F(GelaendeZeichnerTest, WasserListenFolgenDemMeer)
{
  CWasserZeichner & wasser = zeichner<CWasserZeichner>();
  const CKoordinate still = aussen.getBenachbarteKoordinate(CHimmelsRichtung(4));
  setzeUntergrund({{innen, gcGzMeer}, {aussen, gcGzMeer}, {still, gcGzMeer}});
  wasser.malen();
  // Looks only in the list of the field's own variant, so a field sorted into another variant's
  // list counts as missing.
  const auto liegtIn = [&](const std::vector<SKnotenIndizes> & listen, const CKoordinate & k) {
    return enthaeltFeld(listen[static_cast<std::size_t>(wasser.getVariante(k))], index(k));
  };
  EXPECT_TRUE(liegtIn(wasser.getGesamtListen(), aussen));
  EXPECT_TRUE(liegtIn(wasser.getTeilListen(), innen));
  // Keeps innen as it was while still sea. The last event of this test needs this former state,
  // and by then the map has been changed silently.
  const CFeldErweitert innenAlsMeer{CMapIterator(map, innen)};

  // A field that stays sea rebuilds nothing; sea turning to beach outside rebuilds the whole map only.
  CMapIterator(map, still).setUntergrund(gcGzStrand);
  CMapIterator(map, innen).setUntergrund(gcGzStrand);
  aendere({{aussen, [](CMapIterator & f) { f.incUntergrundVariation(); }}});
  wasser.malen();
  // still is beach on the map by now, so finding it in the list proves that the event for a field
  // that stayed sea caused no rebuild.
  EXPECT_TRUE(liegtIn(wasser.getGesamtListen(), still));
  setzeUntergrund({{aussen, gcGzStrand}});
  wasser.malen();
  EXPECT_FALSE(liegtIn(wasser.getGesamtListen(), aussen));
  // still was never announced; it disappears because the rebuild for aussen read the whole map
  // again.
  EXPECT_FALSE(liegtIn(wasser.getGesamtListen(), still));
  EXPECT_TRUE(liegtIn(wasser.getTeilListen(), innen));
  // The entry is made by hand from the field as it is now, beach, and the saved copy, sea. For the
  // drawer, sea has been lost inside the section, so the visible lists are rebuilt.
  map->ausloesenEreignisAenderungFelder({CMapVeraenderung(CMapIterator(map, innen), innenAlsMeer)});
  wasser.malen();
  EXPECT_FALSE(liegtIn(wasser.getTeilListen(), innen));
}
