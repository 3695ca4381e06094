// The game-view engine, the road texture registry and the drawable base on a game of the shipped
// data, drawn through the recording engine (no device): the drawer list per setting, colours,
// camera and projection, the scale under "GEFORCE6", the list phases and the staggered rebuild.

#include "gui/drawing/CGrafikKnotenArrayFelder.h"
#include "gui/drawing/CStrassenTexturSatz.h"
#include "gui/drawing/CStrassenTexturVerwaltung.h"
#include "gui/drawing/tests/SzenenTestHilfen.h"
#include "gui/drawing/tests/SzenenZeichnerTestHilfen.h"
#include "gui/framework/views/ACursorWaehlerKlient.h"
#include "gui/gamestate/CSpielAnsichtsEngine.h"
#include "gui/gamestate/tests/SpielZustandTestHilfen.h"
#include "platform/d3d/D3DXMathe.h"
#include "simulation/core/ASimulationsParameter.h"
#include "simulation/core/ASimulationsParameterKlient.h"
#include "simulation/core/CUrlaubsWelt.h"
#include "simulation/core/IUrlaubsWelt.h"
#include "simulation/map/CMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <memory>
#include <vector>

namespace
{
using E = ESpielAnsichtsZeichner;

// Fixture for the engine tests. A new game is built for each test as a member, so it exists before
// SetUp and outlives TearDown. The drawer factory starts empty, which means an engine gets no
// drawers except those a test registers itself.
class SpielAnsichtsEngineTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // A fatal failure here leaves SetUp, and GoogleTest then skips the test body but still runs
    // TearDown.
    ASSERT_TRUE(spiel.gestartet);
    CSpielAnsichtsZeichnerFabrik::leere();
  }
  void TearDown() override
  {
    // The factory's makers and the flag are global to the process. Resetting them here rather than
    // at the end of a test also covers tests that an ASSERT ends early; otherwise later tests
    // would inherit them.
    CSpielAnsichtsZeichnerFabrik::zuruecksetzen();
    CHelfer::schalteGlobalesFlagAus("GEFORCE6");
  }
  // A setting of the shipped data, made as the game makes it.
  static std::unique_ptr<IUrlaubsWelt> welt(const char * name)
  {
    // The caller owns the new world. The world path is global too, so it is put to the same value
    // whichever setting was made last.
    std::unique_ptr<IUrlaubsWelt> w(CUrlaubsWelt::newUrlaubsWelt(name));
    CDateiName::setWeltenPfad("");
    return w;
  }

  CSpielZustandSpiel spiel;
};

// Where the view transform takes a point.
D3DXVECTOR3 szTransformiert(const D3DXMATRIX & m, const D3DXVECTOR3 & v)
{
  // Row vector times matrix, with the translation in the fourth row. There is no division by w, so
  // this suits a view matrix but not a perspective projection.
  return {v.x * m._11 + v.y * m._21 + v.z * m._31 + m._41, v.x * m._12 + v.y * m._22 + v.z * m._32 + m._42,
          v.x * m._13 + v.y * m._23 + v.z * m._33 + m._43};
}
} // namespace

TEST_F(SpielAnsichtsEngineTest, ZeichnerFolgeJeWelt)
{
  // The closing run of drawers shared by the beach and deep-sea lists, appended to both
  // expectations below.
  const std::vector<E> ende{E::BeduerfnisAnzeige,        E::Gedankenblasen, E::BaustellenOhneWeg,
                            E::SelektierterAngestellter, E::Selektor,       E::CursorWaehler};
  auto strand = welt("StrandWelt");
  auto tiefsee = welt("TiefseeWelt");
  auto safari = welt("SafariWelt");
  ASSERT_TRUE(strand && tiefsee && safari);
  // This property decides the footpath drawers: the beach has the two that follow the ground, the
  // safari a single plain one. Checking it first makes a change in the world data fail here and
  // not as a puzzling list difference.
  ASSERT_TRUE(strand->sindFusswegeAufStrandAnders());
  ASSERT_FALSE(safari->sindFusswegeAufStrandAnders());

  std::vector<E> erwartet{E::Untergrund, E::Uebergang};
  // Surf and water belong in the list just when the setting has its ocean at height zero, so the
  // expectation asks the world instead of fixing the answer.
  if (strand->istOzeanAufHoeheNull())
    erwartet.insert(erwartet.end(), {E::Brandung, E::Wasser});
  erwartet.insert(erwartet.end(), {E::FusswegNachUntergrund, E::FusswegNachUntergrundZwei, E::SpielerStrasse,
                                   E::KartenStrasse, E::Konflikt, E::SpielMenueModusHorcher, E::Gestruepp, E::Gebaeude,
                                   E::AnimationsObjekte});
  erwartet.insert(erwartet.end(), ende.begin(), ende.end());
  EXPECT_EQ(CSpielAnsichtsEngine::getZeichnerFolge(*strand), erwartet);

  const std::vector<E> safariFolge = CSpielAnsichtsEngine::getZeichnerFolge(*safari);
  EXPECT_EQ(std::count(safariFolge.begin(), safariFolge.end(), E::Fussweg), 1) << "one plain footpath drawer";
  EXPECT_EQ(std::count(safariFolge.begin(), safariFolge.end(), E::FusswegNachUntergrund), 0);

  // The deep sea has no road drawers; its buildings come after the animated objects, the groups and signs.
  std::vector<E> tief = CSpielAnsichtsEngine::getZeichnerFolge(*tiefsee);
  const auto konflikt = std::find(tief.begin(), tief.end(), E::Konflikt);
  // Must be fatal: with no conflict drawer in the list, the iterator plus one below would step
  // past the end.
  ASSERT_NE(konflikt, tief.end());
  std::vector<E> nachKonflikt(konflikt + 1, tief.end());
  std::vector<E> tiefErwartet{E::SpielMenueModusHorcher, E::Gestruepp,        E::TiefseeGruppeEins,
                              E::AnimationsObjekte,      E::TiefseeGruppeZwei, E::Schilder,
                              E::Gebaeude};
  tiefErwartet.insert(tiefErwartet.end(), ende.begin(), ende.end());
  EXPECT_EQ(nachKonflikt, tiefErwartet);
  // Counted over the whole list, because the comparison above covers just the part after the
  // conflict drawer.
  for (E strasse : {E::Fussweg, E::FusswegNachUntergrund, E::SpielerStrasse, E::KartenStrasse})
    EXPECT_EQ(std::count(tief.begin(), tief.end(), strasse), 0);
}

// Drawers come through the factory; a kind without a maker is left out, nothing stands in for it.
TEST_F(SpielAnsichtsEngineTest, ZeichnerAusDerFabrikUndIhreListenPhasen)
{
  // The makers and their drawers write here by reference, so the log has to outlive the view,
  // which is dropped at the end of the test.
  std::vector<std::string> protokoll;
  for (auto [art, name] : {std::pair{E::Gestruepp, "G"}, std::pair{E::Selektor, "S"}})
    CSpielAnsichtsZeichnerFabrik::registriere(art, [&protokoll, name = std::string(name)] {
      return std::make_unique<CSzProtokollZeichner>(name, protokoll);
    });
  spiel.macheAnsicht();
  spiel.ansicht->initialisiere();
  CSpielAnsichtsEngine & engine = *spiel.ansicht->getEngine();
  ASSERT_EQ(engine.getZeichnerListe().size(), 2u);
  // The order is drawer by drawer, not phase by phase: G finishes its whole-map and section phases
  // before S begins.
  EXPECT_EQ(protokoll, (std::vector<std::string>{"G leereGesamt", "G berechneGesamt", "G leereTeil", "G initTeil",
                                                 "G berechneTeil", "S leereGesamt", "S berechneGesamt", "S leereTeil",
                                                 "S initTeil", "S berechneTeil"}));
  ASSERT_NE(engine.getGrafikKnotenArrayFelder(), nullptr);
  // Five nodes for each field of the whole map, not just of the visible section; 100 fields would
  // need 500 nodes.
  EXPECT_EQ(engine.getGrafikKnotenArrayFelder()->getAnzahlKnoten(),
            spiel.simulation().getMap()->getAnzahlFelder() * 5u);
  EXPECT_NE(engine.getStrassenTexturVerwaltung(), nullptr);

  // A change of the map section runs only the section phases of every drawer.
  protokoll.clear();
  // No frame is drawn before the check, so the rebuild has to happen within this call.
  spiel.zustand->setSpielAnsichtsPosition(CIntvector2D(3000, 1500));
  EXPECT_EQ(protokoll, (std::vector<std::string>{"G leereTeil", "G initTeil", "G berechneTeil", "S leereTeil",
                                                 "S initTeil", "S berechneTeil"}));
  std::vector<std::string> array;
  CSzProtokollArrayZeichner feld(array);
  // The section rebuild logs three phases. The full rebuild then logs six, the whole-map phases
  // first and the section phases after them, which makes nine entries.
  feld.berechneMapAusschnittNeu();
  feld.berechneNeu();
  EXPECT_EQ(array, (std::vector<std::string>{"leereTeil", "initTeil", "berechneTeil", "leereGesamt", "initGesamt",
                                             "berechneGesamt", "leereTeil", "initTeil", "berechneTeil"}));

  CSzProtokollZeichner drawer("D", protokoll);
  const CRechteck ausschnitt = spiel.zustand->getMapAusschnitt();
  // The upper left corner stays and the size shrinks: a section of 40 by 30 would become 38 by 29.
  const CRechteck kleiner = drawer.getMapAusschnittVerkleinert(CIntvector2D(2, 1));
  EXPECT_EQ(kleiner, CRechteck(ausschnitt.getPositionX(), ausschnitt.getPositionY(), ausschnitt.getBreite() - 2,
                               ausschnitt.getHoehe() - 1));

  // The engine's instance goes with the engine.
  EXPECT_EQ(ASpielAnsichtsEngineKlient::getSpielAnsichtsEngine(), &engine);
  // Destroys the engine along with the view, so the reference taken above must not be used from
  // here on.
  spiel.ansicht.reset();
  EXPECT_EQ(ASpielAnsichtsEngineKlient::getSpielAnsichtsEngine(), nullptr);
}

// The first drawer told of a change in a frame waits one frame, the next two; a change inside the
// visible section is rebuilt at once; the engine starts each frame's count at 0.
TEST_F(SpielAnsichtsEngineTest, GestaffelteNeuberechnung)
{
  spiel.macheAnsicht();
  std::vector<std::string> protokoll;
  CSzProtokollZeichner a("A", protokoll);
  CSzProtokollZeichner b("B", protokoll);
  CSzProtokollZeichner c("C", protokoll);
  // The delay counter is shared by all drawables, so a frame is drawn first to start it from a
  // known 0. The three drawers here are not in the engine's list; they share just that counter.
  spiel.ansicht->getEngine()->malen();
  EXPECT_EQ(ASpielAnsichtsObjekt::getVerzoegerungsZaehler(), 0);
  a.merkeNeuberechnung(false);
  b.merkeNeuberechnung(false);
  b.merkeNeuberechnung(false); // already pending: keeps its place
  c.merkeNeuberechnung(false);
  // The second call overrides the delay c already had pending: it comes due on the first query
  // instead of after the others.
  c.merkeNeuberechnung(true);
  // Each query of a drawer stands for one frame. The result lists the frames in which it was due,
  // so "3" also proves that it did not come due again in frames 4 and 5.
  const auto faellig = [&](CSzProtokollZeichner & z) {
    std::string rahmen;
    for (int i = 1; i <= 5; ++i)
      if (z.istNeuberechnungFaellig())
        rahmen += std::to_string(i);
    return rahmen;
  };
  EXPECT_EQ(faellig(a), "3") << "delay 1: the third frame";
  EXPECT_EQ(faellig(b), "4") << "delay 2: the fourth frame";
  EXPECT_EQ(faellig(c), "1") << "inside the section: the next frame";
  spiel.ansicht->getEngine()->malen();
  EXPECT_EQ(ASpielAnsichtsObjekt::getVerzoegerungsZaehler(), 0);
}

TEST_F(SpielAnsichtsEngineTest, FarbenKameraUndSkalierung)
{
  spiel.macheAnsicht();
  CSpielAnsichtsEngine & engine = *spiel.ansicht->getEngine();
  EXPECT_EQ(engine.getFarbe("blau"), 0xFF2FBDD4u);
  EXPECT_EQ(engine.getFarbe("schwarz"), 0xFF000000u);
  // An unknown name yields zero in the alpha byte as well, which tells it apart from the opaque
  // black above.
  EXPECT_EQ(engine.getFarbe("lila"), 0x00000000u);

  // The camera checks below rest on the 1024 by 1024 given last, not on the 1000 by 700.
  CSzTestBild flaeche(1000, 700, 0, 0, 1024.0f, 1024.0f);
  engine.setzeZeichenflaeche(flaeche);
  EXPECT_EQ(engine.getSkalierungX(), 1.0f);
  // Sideways distance of the eye per unit of height. The distance to the target is thus height
  // times the root of 1 + c * c: about 2557 at zoom 1 and 5114 at zoom 2.
  const float c = 1.38039f;
  for (float zoom : {1.0f, 2.0f})
  {
    std::ostringstream zeile;
    zeile << "SpielZustand 0 0 " << zoom << ' ' << zoom;
    std::istringstream ein(zeile.str());
    // Reading the state from text sets position and both zoom factors together; for zoom 2 the
    // line is "SpielZustand 0 0 2 2".
    ein >> *spiel.zustand;
    D3DXMATRIX sicht;
    D3DXMATRIX projektion;
    engine.berechneKamera(sicht, projektion);
    // The target point lies straight ahead of the eye, as far as the camera stands from it.
    const D3DXVECTOR3 ziel(0.5f * 1024.0f * zoom, 0.5f * 1024.0f * zoom * 150.0f / 88.0f, 0.0f);
    const D3DXVECTOR3 imAuge = szTransformiert(sicht, ziel);
    EXPECT_NEAR(imAuge.x, 0.0f, 1e-2f);
    EXPECT_NEAR(imAuge.y, 0.0f, 1e-2f);
    EXPECT_NEAR(imAuge.z, 1500.0f * zoom * std::sqrt(1.0f + c * c), 0.5f) << "camera height " << 1500.0f * zoom;
    EXPECT_NEAR(projektion._11, 2.0f / (1024.0f * zoom), 1e-7f) << "the view volume grows with the zoom";
    // An orthographic depth scale is 1 / (far - near). With the near plane at 1 that is 1/3499 at
    // zoom 1 and 1/6999 at zoom 2.
    EXPECT_NEAR(projektion._33, 1.0f / (3500.0f * zoom - 1.0f), 1e-8f) << "far plane " << 3500.0f * zoom;
  }

  // Under "GEFORCE6" the volume is the screen (800 by 600 here) times the zoom.
  CHelfer::schalteGlobalesFlagEin("GEFORCE6");
  // The same surface is handed over again so that the engine takes it with the flag switched on.
  engine.setzeZeichenflaeche(flaeche);
  EXPECT_FLOAT_EQ(engine.getSkalierungX(), 800.0f / 1024.0f);
  EXPECT_FLOAT_EQ(engine.getSkalierungY(), 600.0f / 1024.0f);
  D3DXMATRIX sicht;
  D3DXMATRIX projektion;
  engine.berechneKamera(sicht, projektion);
  // The state still has zoom 2 from the last pass of the loop, so the width is 1600 and the
  // expected value 0.00125.
  EXPECT_NEAR(projektion._11, 2.0f / (800.0f * 2.0f), 1e-7f);
}

TEST_F(SpielAnsichtsEngineTest, StrassenTexturVerwaltungTeiltJeGrafikArt)
{
  // This world belongs to the running game's parameters and is replaced further down, so the
  // reference is used just before that point.
  const IUrlaubsWelt & welt = *ASimulationsParameterKlient::getUrlaubsWelt();
  {
    // The inner block ends this registry's life before the check that no cursor chooser is left,
    // and before the second registry is made.
    CStrassenTexturVerwaltung verwaltung;
    EXPECT_EQ(ACursorWaehlerKlient::getCursorWaehler(), &verwaltung);
    EXPECT_EQ(verwaltung.getTiefseeTextur(), nullptr);
    std::set<unsigned int> arten;
    for (unsigned int strasse : {1u, 2u, 4u})
      for (unsigned int untergrund = 0; untergrund < 6; ++untergrund)
      {
        CStrassenTexturSatz * satz = verwaltung.getStrassenTextur(strasse, untergrund);
        ASSERT_NE(satz, nullptr);
        const unsigned int art = welt.getStrassenGrafikArt(strasse, untergrund);
        EXPECT_EQ(satz->getStrassenGrafikArt(), art);
        arten.insert(art);
        for (unsigned int anderer = 0; anderer < untergrund; ++anderer)
        {
          if (welt.getStrassenGrafikArt(strasse, anderer) == art)
          {
            EXPECT_EQ(verwaltung.getStrassenTextur(strasse, anderer), satz) << "one set per graphics kind";
          }
        }
      }
    // Kinds are collected over all three roads, so this also catches sharing that fails between
    // roads: two roads with the same kind but separate sets would make the count too high.
    EXPECT_EQ(verwaltung.getAnzahlTexturSaetze(), arten.size());
    // A ground kind or road kind from outside the tables is refused, not looked up.
    EXPECT_EQ(verwaltung.getStrassenTextur(4, 6), nullptr);
    EXPECT_EQ(verwaltung.getStrassenTextur(4, 250), nullptr);
    // 3 lies between the valid road kinds 2 and 4, so a plain range check would not refuse it.
    EXPECT_EQ(verwaltung.getStrassenTextur(3, 0), nullptr);
  }
  EXPECT_EQ(ACursorWaehlerKlient::getCursorWaehler(), nullptr);

  // The setting has to change before the next registry is made, because its deep-sea texture is
  // checked straight after construction.
  ASimulationsParameterKlient::getSimulationsParameter().setUrlaubsWelt(CUrlaubsWelt::newUrlaubsWelt("TiefseeWelt"));
  CDateiName::setWeltenPfad("");
  CStrassenTexturVerwaltung tiefsee;
  EXPECT_NE(tiefsee.getTiefseeTextur(), nullptr);
  EXPECT_EQ(tiefsee.getAnzahlTexturSaetze(), 0u);
}
