// Road pieces and the road drawers: the piece a field shows (crossings, stubs onto a gravel track),
// which drawer draws a field and which field changes concern it, and the drawers on a running game
// of the shipped data.

#include "gui/drawing/AStrassenStueckWaehler.h"
#include "gui/drawing/CGrafikKnotenArrayFelder.h"
#include "gui/drawing/CStrassenTexturSatz.h"
#include "gui/drawing/CStrassenZeichner.h"
#include "gui/drawing/CStrassenZeichnerNachUntergrund.h"
#include "gui/gamestate/CSpielAnsichtsEngine.h"
#include "gui/gamestate/tests/SpielZustandTestHilfen.h"
#include "simulation/map/CFeldErweitert.h"
#include "simulation/map/CMap.h"
#include "simulation/map/CMapIterator.h"
#include "simulation/map/CMapVeraenderung.h"

#include <gtest/gtest.h>

#include <list>
#include <vector>

namespace
{
// Ground kinds (the constants are for the classes that derive from the constants base).
struct SStzBoden
{
  static constexpr std::uint8_t mcUA_Erde = 0, mcUA_Strand = 1, mcUA_Gras = 2, mcUA_TopStrand = 4;
};

// One road on a field: its kind and the directions it connects there. stueck is a connection mask
// such as mcSS_LU, while the piece a drawer shows can lie beyond the masks, 16 and 17 for
// crossings and 18 to 21 for stubs.
struct SStzWeg
{
  unsigned int art;
  unsigned int stueck;
};

// The entries go in through addStrasse one after the other, so a single call can put a road, a
// gravel track and a footpath on the same field. An empty list gives bare ground, which is grass
// unless the caller names another.
CFeld stzFeld(std::initializer_list<SStzWeg> wege, std::uint8_t untergrund = SStzBoden::mcUA_Gras)
{
  CFeld feld;
  feld.setUntergrund(untergrund);
  for (const SStzWeg & w : wege)
    feld.getStrasse().addStrasse(w.art, w.stueck);
  return feld;
}

constexpr unsigned int gcStzSp = KStrassen::mcSA_SpielerStrasse;
constexpr unsigned int gcStzKa = KStrassen::mcSA_KartenStrasse;
constexpr unsigned int gcStzFu = KStrassen::mcSA_Fussweg;
} // namespace

TEST(StrassenStueckWaehlerTest, KreuzungenUndStummel)
{
  using K = KStrassen;
  // art is the kind the selector is built for. feld may hold further kinds, and these decide
  // whether the road keeps its mask or gets a special piece.
  struct SFall
  {
    const char * was;
    unsigned int art;
    CFeld feld;
    unsigned int erwartet;
  };
  // Take a player road with the single arm LU. A footpath LORU across it gives 16, the same
  // crossing as for the through road LURO. A gravel track LORU across it gives stub 18. If the
  // gravel track has one arm too, RO, no stub is chosen and the mask LU stays.
  const SFall faelle[] = {
    {"plain straight road", gcStzSp, stzFeld({{gcStzSp, K::mcSS_LURO}}), K::mcSS_LURO},
    {"road crossed by a footpath", gcStzSp, stzFeld({{gcStzSp, K::mcSS_LURO}, {gcStzFu, K::mcSS_LORU}}), 16},
    {"other straight crossed", gcStzSp, stzFeld({{gcStzSp, K::mcSS_LORU}, {gcStzFu, K::mcSS_LURO}}), 17},
    {"dead end under a footpath is a crossing", gcStzSp, stzFeld({{gcStzSp, K::mcSS_LU}, {gcStzFu, K::mcSS_LORU}}), 16},
    {"road ends on a gravel track", gcStzSp, stzFeld({{gcStzSp, K::mcSS_LU}, {gcStzKa, K::mcSS_LORU}}), 18},
    {"stub right down", gcStzSp, stzFeld({{gcStzSp, K::mcSS_RU}, {gcStzKa, K::mcSS_LURO}}), 19},
    {"stub right up", gcStzSp, stzFeld({{gcStzSp, K::mcSS_RO}, {gcStzKa, K::mcSS_LORU}}), 20},
    {"stub left up", gcStzSp, stzFeld({{gcStzSp, K::mcSS_LO}, {gcStzKa, K::mcSS_LURO}}), 21},
    {"gravel track ending there too", gcStzSp, stzFeld({{gcStzSp, K::mcSS_LU}, {gcStzKa, K::mcSS_RO}}), K::mcSS_LU},
    {"gravel track itself, crossed", gcStzKa, stzFeld({{gcStzKa, K::mcSS_LURO}, {gcStzFu, K::mcSS_LORU}}), 16},
    {"a footpath keeps its mask", gcStzFu, stzFeld({{gcStzFu, K::mcSS_LU}, {gcStzSp, K::mcSS_LURO}, {gcStzKa, K::mcSS_LORU}}),
     K::mcSS_LU},
    {"a field without the kind", gcStzSp, stzFeld({{gcStzFu, K::mcSS_LURO}}), K::mcSS_KeineVerbindung},
  };
  for (const SFall & f : faelle)
  {
    const AStrassenStueckWaehler waehler(f.art);
    EXPECT_EQ(waehler.berechneStueck(f.feld), f.erwartet) << f.was;
  }
}

TEST(StrassenStueckWaehlerTest, StrassenUndSackgassenNachGrafikArt)
{
  const AStrassenStueckWaehler waehler(gcStzSp);
  // The selector is built for player roads, yet its queries go by the graphics kind passed in, so
  // it finds the gravel track as well. LURO has two arms and is no dead end; RU has one arm and
  // is.
  const CFeld feld = stzFeld({{gcStzSp, KStrassen::mcSS_LURO}, {gcStzKa, KStrassen::mcSS_RU}});
  EXPECT_TRUE(waehler.hatStrasseDerGrafikArt(feld, KStrassen::mcSG_NormaleStrasse));
  EXPECT_TRUE(waehler.hatStrasseDerGrafikArt(feld, KStrassen::mcSG_SchotterPiste));
  EXPECT_FALSE(waehler.hatStrasseDerGrafikArt(feld, KStrassen::mcSG_FussWeg));
  EXPECT_FALSE(waehler.hatSackgasseDerGrafikArt(feld, KStrassen::mcSG_NormaleStrasse));
  EXPECT_TRUE(waehler.hatSackgasseDerGrafikArt(feld, KStrassen::mcSG_SchotterPiste));
}

// Runs a game with its view, so that drawers built by a test work on a real map and node grid. The
// view has to be made and initialised before its engine is asked for the grid. A failed assertion
// in SetUp skips the test body.
class StrassenZeichnerTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(spiel.gestartet);
    spiel.macheAnsicht();
    spiel.ansicht->initialisiere();
    netz = spiel.ansicht->getEngine()->getGrafikKnotenArrayFelder();
    map = spiel.simulation().getMap();
    ASSERT_NE(netz, nullptr);
  }
  // A land field inside the visible section, away from the map's edge.
  CKoordinate sichtbaresLandFeld() const
  {
    const CRechteck & ausschnitt = spiel.zustand->getMapAusschnitt();
    CMapIterator it = map->getIterator();
    for (it.Anfang(); !it.istFertig(); it.Weiter())
    {
      // The section is compared with column and row, so it counts in fields. The field must be
      // free of roads, because the tests expect the exact piece that results from the roads they
      // lay themselves.
      const CKoordinate k = it.getKoordinate();
      if (ausschnitt.istIntvector2DInRechteck(CIntvector2D(k.getSpalte(), k.getZeile())) &&
          it.getUntergrund() == SStzBoden::mcUA_Gras && !it.getElement()->getStrasseConst().hatStrasse())
        return k;
    }
    // No field qualified. Callers test for a column of at least 0 before using the result.
    return CKoordinate(-1, -1);
  }
  // Changes one field the way the running game reports it: the old state is taken, the field is
  // altered in place, and the map then raises its change event with both. Altering the field
  // without the event would leave the drawers unaware of it.
  void aendere(const CKoordinate & k, const std::function<void(CFeld &)> & aenderung)
  {
    std::list<CMapVeraenderung> liste;
    CMapIterator it(map, k);
    // Has to be built before aenderung runs, since afterwards the iterator's element already shows
    // the new state.
    CFeldErweitert vorher(it);
    aenderung(*it.getElement());
    liste.emplace_back(it, vorher);
    map->ausloesenEreignisAenderungFelder(liste);
  }
  static bool enthaelt(const SKnotenIndizes & liste, std::uint32_t mitte)
  {
    // A field takes up twelve indices in a row, the first being its centre node, so a list of 24
    // is checked at positions 0 and 12. The bound keeps an incomplete group from being read, and
    // an empty list gives false.
    for (std::uint32_t i = 0; i + 12 <= liste.mAnzahl; i += 12)
      if (liste.mpIndizes[i] == mitte)
        return true;
    return false;
  }

  CSpielZustandSpiel spiel;
  CGrafikKnotenArrayFelder * netz = nullptr;
  CMap * map = nullptr;
};

TEST_F(StrassenZeichnerTest, WelcherZeichnerWelchesFeldZeichnet)
{
  CStrassenZeichner fuss(gcStzFu);
  CStrassenZeichnerNachUntergrund strand(gcStzFu);
  CStrassenZeichnerNachUntergrundZwei sonst(gcStzFu);
  CStrassenZeichner spieler(gcStzSp);
  // Texture sets of the setting: footpath on grass, boardwalk on the beach, road on ground 0.
  ASSERT_NE(fuss.getTexturen(), nullptr);
  ASSERT_NE(strand.getTexturen(), nullptr);
  ASSERT_NE(sonst.getTexturen(), nullptr);
  const IUrlaubsWelt & welt = *ASimulationsParameterKlient::getUrlaubsWelt();
  // The expected graphics kinds are asked from the setting instead of being written down. Both
  // drawers are built for the same footpath kind, so what separates their texture sets is the
  // ground they stand for.
  EXPECT_EQ(strand.getTexturen()->getStrassenGrafikArt(), welt.getStrassenGrafikArt(gcStzFu, SStzBoden::mcUA_Strand));
  EXPECT_EQ(sonst.getTexturen()->getStrassenGrafikArt(), welt.getStrassenGrafikArt(gcStzFu, SStzBoden::mcUA_Gras));
  EXPECT_EQ(spieler.getTexturen()->getStrassenGrafikArt(), KStrassen::mcSG_NormaleStrasse);

  const CFeld aufSand = stzFeld({{gcStzFu, KStrassen::mcSS_LURO}}, SStzBoden::mcUA_Strand);
  const CFeld aufTopSand = stzFeld({{gcStzFu, KStrassen::mcSS_LURO}}, SStzBoden::mcUA_TopStrand);
  const CFeld aufGras = stzFeld({{gcStzFu, KStrassen::mcSS_LURO}}, SStzBoden::mcUA_Gras);
  const CFeld strasse = stzFeld({{gcStzSp, KStrassen::mcSS_LURO}});
  struct SFall
  {
    const CFeld * feld;
    bool fuss, strand, sonst, spieler;
  };
  // The two drawers by ground share out what the plain footpath drawer takes: where fuss is true,
  // exactly one of strand and sonst is true. Beach and top beach both belong to strand.
  const SFall faelle[] = {{&aufSand, true, true, false, false},
                          {&aufTopSand, true, true, false, false},
                          {&aufGras, true, false, true, false},
                          {&strasse, false, false, false, true}};
  for (const SFall & f : faelle)
  {
    EXPECT_EQ(fuss.istFeldZuZeichnen(f.feld), f.fuss);
    EXPECT_EQ(strand.istFeldZuZeichnen(f.feld), f.strand);
    EXPECT_EQ(sonst.istFeldZuZeichnen(f.feld), f.sonst);
    EXPECT_EQ(spieler.istFeldZuZeichnen(f.feld), f.spieler);
  }
}

TEST_F(StrassenZeichnerTest, WelcheAenderungenEinenZeichnerBetreffen)
{
  CStrassenZeichner spieler(gcStzSp);
  CStrassenZeichnerNachUntergrund strand(gcStzFu);
  CStrassenZeichnerNachUntergrundZwei sonst(gcStzFu);
  using K = KStrassen;
  struct SFall
  {
    const char * was;
    CFeld vorher, nachher;
    bool spieler, strand, sonst;
  };
  // A change of ground concerns the drawers by ground even on a field without roads, but not the
  // player road drawer. From grass to sand the field leaves one of them and enters the other, so
  // both must react; from sand to top sand it stays with strand.
  const SFall faelle[] = {
    {"footpath laid across a player road", stzFeld({{gcStzSp, K::mcSS_LURO}}),
     stzFeld({{gcStzSp, K::mcSS_LURO}, {gcStzFu, K::mcSS_LORU}}), true, false, true},
    // The union of the masks stays 5, the road's piece becomes a crossing all the same.
    {"footpath along a player road", stzFeld({{gcStzSp, K::mcSS_LURO}}),
     stzFeld({{gcStzSp, K::mcSS_LURO}, {gcStzFu, K::mcSS_LURO}}), true, false, true},
    {"ground grass to sand under a footpath", stzFeld({{gcStzFu, K::mcSS_LURO}}, SStzBoden::mcUA_Gras),
     stzFeld({{gcStzFu, K::mcSS_LURO}}, SStzBoden::mcUA_Strand), false, true, true},
    {"ground grass to earth without roads", stzFeld({}, SStzBoden::mcUA_Gras), stzFeld({}, SStzBoden::mcUA_Erde), false, false, true},
    {"sand to top sand without roads", stzFeld({}, SStzBoden::mcUA_Strand), stzFeld({}, SStzBoden::mcUA_TopStrand), false, true, false},
    {"a gravel track beside nothing of ours", stzFeld({}), stzFeld({{gcStzKa, K::mcSS_LURO}}), false, false, false},
    {"footpath piece on the beach", stzFeld({{gcStzFu, K::mcSS_LU}}, SStzBoden::mcUA_Strand),
     stzFeld({{gcStzFu, K::mcSS_LURO}}, SStzBoden::mcUA_Strand), false, true, false},
  };
  for (const SFall & f : faelle)
  {
    // The new field is passed first and the old one second, the reverse of their order in the
    // table.
    EXPECT_EQ(spieler.hatSichGeaendert(&f.nachher, &f.vorher), f.spieler) << f.was;
    EXPECT_EQ(strand.hatSichGeaendert(&f.nachher, &f.vorher), f.strand) << f.was;
    EXPECT_EQ(sonst.hatSichGeaendert(&f.nachher, &f.vorher), f.sonst) << f.was;
  }
}

TEST_F(StrassenZeichnerTest, KreuzungAufDerKarteInDerRichtigenListe)
{
  const CKoordinate k = sichtbaresLandFeld();
  ASSERT_GE(k.getSpalte(), 0);
  CStrassenZeichner spieler(gcStzSp);
  CStrassenZeichner fuss(gcStzFu);
  ASSERT_NE(spieler.getTexturen(), nullptr);
  ASSERT_GT(spieler.getTexturen()->getAnzahlArten(), 21u) << "a road set needs pieces 0 to 21";
  // Masks end at 15, and a footpath keeps its mask even where it crosses a road, so its set can do
  // without the crossings and stubs.
  ASSERT_GT(fuss.getTexturen()->getAnzahlArten(), 15u);
  aendere(k, [](CFeld & f) { f.getStrasse().addStrasse(gcStzSp, KStrassen::mcSS_LURO); });
  // Builds the lists at once, without waiting for a frame. The footpath drawer is built here too,
  // while the field has no footpath yet, so finding the field in its lists later proves a rebuild.
  spieler.berechneNeu();
  fuss.berechneNeu();
  const std::uint32_t b = netz->Koordinate2Index(k);
  // The lists are sorted by piece and then by variant, so the field's own variant is needed to
  // find the one list that should hold its centre node.
  const unsigned int v = spieler.getVariante(CMapIterator(map, k));
  EXPECT_TRUE(enthaelt(spieler.getTeilListen()[KStrassen::mcSS_LURO][v], b));

  // A footpath across it: the road drawer rebuilds at the next frame (the field is in view) and
  // the field moves into the crossing's list.
  aendere(k, [](CFeld & f) { f.getStrasse().addStrasse(gcStzFu, KStrassen::mcSS_LORU); });
  EXPECT_TRUE(spieler.istNeuBerechnenAusstehend());
  EXPECT_EQ(spieler.getVerzoegerung(), -1);
  // Drawing carries out the pending rebuild first, which is why the flag is down afterwards.
  spieler.malen();
  EXPECT_FALSE(spieler.istNeuBerechnenAusstehend());
  // Asked again because the field now shows another piece. The old v is kept, as it names the list
  // the field must have left.
  const unsigned int v16 = spieler.getVariante(CMapIterator(map, k));
  EXPECT_TRUE(enthaelt(spieler.getTeilListen()[16][v16], b));
  EXPECT_FALSE(enthaelt(spieler.getTeilListen()[KStrassen::mcSS_LURO][v], b));
  fuss.malen();
  EXPECT_TRUE(enthaelt(fuss.getTeilListen()[KStrassen::mcSS_LORU][fuss.getVariante(CMapIterator(map, k))], b));
}
