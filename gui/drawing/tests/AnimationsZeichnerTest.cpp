// The animation manager's list, the drawer of moving objects, the selected-staff marker and the
// need display in a game on the shipped data, on the recording graphics: where each picture goes.

#include "gui/drawing/CAnimationsManager.h"
#include "gui/drawing/CAnimationsObjekteZeichner.h"
#include "gui/drawing/CBeduerfnisAnzeigeZeichner.h"
#include "gui/drawing/CGedankenblasenZeichner.h"
#include "gui/drawing/CMobilZeichner.h"
#include "gui/drawing/CMotionHoehenNachfuehrer.h"
#include "gui/drawing/CSelektierterAngestellterZeichner.h"
#include "gui/drawing/CSelektorZeichner.h"
#include "gui/drawing/CUrlauberVersatzVerwaltung.h"
#include "gui/gamestate/CSpielAnsichtsEngine.h"
#include "gui/gamestate/CSpielAnsichtsZeichnerFabrik.h"
#include "gui/gamestate/tests/SpielZustandTestHilfen.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/commands/CGebaeudePlatzierung.h"
#include "simulation/core/CNorveltManager.h"
#include "simulation/core/CSimulation.h"
#include "simulation/core/CTiefseeWelt.h"
#include "simulation/core/CUrlaubsWelt.h"
#include "simulation/factories/CAnimationsFabrik.h"
#include "simulation/factories/CMotion.h"
#include "simulation/factories/CMotionSet.h"
#include "simulation/guests/CUrlauber.h"
#include "simulation/guests/CUrlauberFabrik.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CMap.h"
#include "simulation/map/CMapIterator.h"
#include "simulation/mobiles/CAussehen.h"
#include "simulation/mobiles/CSchiene.h"
#include "simulation/paths/CKantenListe.h"
#include "simulation/paths/CWegeGraphFusswegeUrlauber.h"
#include "simulation/paths/CWegeKante.h"
#include "simulation/paths/IWegeSystem.h"
#include "simulation/staff/CBauarbeiter.h"
#include "simulation/staff/CAnimateur.h"
#include "simulation/staff/CAnimateurFabrik.h"
#include "simulation/staff/CBauarbeiterFabrik.h"
#include "simulation/staff/CBerater.h"
#include "simulation/staff/CBeraterFabrik.h"
#include "simulation/paths/CWegeGraphFahrbahnen.h"
#include "simulation/paths/IWegeGraph.h"
#include "foundation/tests/TestOrdner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// One recorded call of platziere: where the billboard went, its tilt angle, and sofort, which the
// tests expect to be true for a tilted picture and false for an upright one.
struct SAzPlatz
{
  CFloatVektor3D position;
  float winkel;
  bool sofort;
};

// The drawer with its placements written down instead of drawn.
class CAzObjekteZeichner : public CAnimationsObjekteZeichner
{
public:
  using CAnimationsObjekteZeichner::mHoehe;
  using CAnimationsObjekteZeichner::mModus;
  // Grows with each recorded call and is not emptied by the recorder, so a test that draws a
  // second time clears it first or it would count the earlier frame as well.
  std::vector<SAzPlatz> plaetze;

protected:
  // Replaces the last step of the drawing: the base class still works out position and tilt, and
  // the result is kept here in call order. The billboard is not recorded, so the tests can tell
  // placements apart by position alone.
  void platziere(IAufsteller &, const CFloatVektor3D & position, float winkel, bool sofort) override
  {
    plaetze.push_back({position, winkel, sofort});
  }
};

// Notes the step and the position of each gauge in place of drawing it. The choice of guests,
// steps and positions stays with the base class, which is what the test is about.
class CAzBeduerfnisZeichner : public CBeduerfnisAnzeigeZeichner
{
public:
  std::vector<std::pair<int, CFloatVektor3D>> anzeigen;

protected:
  void zeichneAn(IAufsteller &, int stufe, const CFloatVektor3D & position) override
  {
    anzeigen.emplace_back(stufe, position);
  }
};

// The bubbles with their drawings written down instead of drawn.
class CAzBlasenZeichner : public CGedankenblasenZeichner
{
public:
  std::vector<std::pair<const IAufsteller *, CFloatVektor3D>> blasen;

protected:
  void zeichneAn(const IAufsteller & blase, const CFloatVektor3D & position) override
  {
    blasen.emplace_back(&blase, position);
  }
};

// The staff members' own way of recording an influenced guest, reached as the staff kinds reach it.
struct CAzBeraterZugang : CBerater
{
  // Naming the member through the derived struct is what gives access to it if it is protected.
  // The result is a pointer to a member of the class that declares it, so it can be applied to a
  // plain CBerater, and no object of this struct is needed.
  static auto setzeJob() { return &CAzBeraterZugang::setJobGebaeude; }
  static auto trageEin() { return &CAzBeraterZugang::UrlauberDieBeeinflusstWerdenInListeEintragen; }
};
struct CAzAnimateurZugang : CAnimateur
{
  static auto trageEin() { return &CAzAnimateurZugang::UrlauberDieBeeinflusstWerdenInListeEintragen; }
};

// A game with its game view and engine set up, the animation manager first.
class AnimationsZeichnerTest : public ::testing::Test
{
protected:
  // The order counts: the animation manager takes the factory that belongs to spiel.manager, so it
  // comes after the manager's initialisation, and the drawer registry is emptied before the view
  // is made.
  void SetUp() override
  {
    // A fatal failure here keeps the test body from running, but TearDown still runs; its resets
    // do nothing on pointers that were not filled yet.
    ASSERT_TRUE(spiel.gestartet);
    spiel.manager->initialisiere();
    animationen = std::make_unique<CAnimationsManager>(fabrik(), AWegeSystemKlient::getWegeSystem());
    // The engine's own drawers are not wanted: the tests make theirs.
    CSpielAnsichtsZeichnerFabrik::leere();
    spiel.macheAnsicht();
    spiel.ansicht->initialisiere();
    // The tests put their walkers on fields from (30, 32) to (33, 33), near this centre and so in
    // the visible section. Moving the centre to (90, 90) later takes them out of it.
    spiel.zustand->setZentralesFeld(CKoordinate(30, 30));
  }
  // Takes things down in the reverse order of SetUp: the view first, then the registry, which is
  // static and would otherwise stay empty for later tests in the process, and the animation
  // manager last.
  void TearDown() override
  {
    spiel.ansicht.reset();
    CSpielAnsichtsZeichnerFabrik::zuruecksetzen();
    animationen.reset();
  }

  CAnimationsFabrik & fabrik() { return spiel.manager->getNorveltManager().getAnimationsFabrik(); }
  CMap & map() { return *CSLSimulation::getSimulationsObjekt().getMap(); }
  CSpielAnsichtsEngine & engine() { return *ASpielAnsichtsEngineKlient::getSpielAnsichtsEngine(); }
  CWegeKante & kante(const CKoordinate & feld) { return kante(feld, AWegeSystemKlient::getWegeSystem().getWegeGraphUrlauber()); }
  // Builds a path edge by hand: a rail of the named kind on the field, two nodes, and the edge
  // entered in the graph's list. Each call makes a further edge, even for a field that already has
  // one, so two guests can be set on the same field independently.
  CWegeKante & kante(const CKoordinate & feld, IWegeGraph & graph, const char * schienenName = "Weg_LU_RO")
  {
    CSchiene * schiene = fabrik().getSchienenFabrik().produziere(schienenName, map().getConstIterator(feld));
    EXPECT_NE(schiene, nullptr);
    // The nodes are the same 75 by 44 apart whatever the field is; the field enters the edge
    // through the rail alone, which was produced at the map iterator of feld.
    auto * neu = new CWegeKante(graph.erstelleKnoten(CFloatVektor2D(0.0f, 0.0f)),
                                graph.erstelleKnoten(CFloatVektor2D(75.0f, 44.0f)));
    neu->setSchiene(*schiene);
    graph.getKantenListe().push_back(neu);
    return *neu;
  }
  // Makes a guest from the first prototype and sets him on an edge of his own. It is the edge that
  // gives him a motion: the tests that need a guest without one call produziere and leave out
  // geheAuf.
  CUrlauber & gehenderGast(const CKoordinate & feld)
  {
    CUrlauberFabrik & gaeste = AWegeSystemKlient::getWegeSystem().getUrlauberFabrik();
    CUrlauber & gast = *gaeste.produziere(*gaeste.getPrototypListe().front());
    gast.geheAuf(kante(feld));
    return gast;
  }
  // Meant for a mobile that is already on an edge. Where a test wants to show that there is no
  // motion record, it asks hatMotionDaten instead of fetching the record.
  CMotion & ersteMotion(CMobil & mobil) { return *engine().getMobilZeichner()->getMotionDaten(&mobil).getErsteMotion(); }
  // Where the drawers put a motion's picture on its field, before any offset.
  CFloatVektor3D grundPosition(CMotion & m)
  {
    // A field is 75 scene units wide and deep, counted from 1, so field (32, 32) starts at 32 · 75
    // − 75 = 2325 on both axes. The y inside the field is in picture rows and is stretched by 150
    // / 88, which turns 44 rows into 75 units.
    const CKoordinate feld = m.getMapIterator().getAbsolutePosition();
    const CFloatVektor2D imFeld = m.getPositionInFeld() + m.getReferenzPunkt();
    return CFloatVektor3D(feld.getSpalte() * 75.0f - 75.0f + imFeld.getX(),
                          feld.getZeile() * 75.0f - 75.0f + imFeld.getY() * 150.0f / 88.0f,
                          engine().getMotionHoehenNachfuehrer()->getHoehe(&m));
  }
  // Tries up to 40 fields in row y, two columns apart, from x to x + 78, and returns the first
  // building that can be placed, or null if none can. The building may therefore stand to the
  // right of x, so callers ask it for getKoordinate.
  IGebaeude * platziere(const std::string & typName, int x, int y)
  {
    const CGebaeudeTyp & typ = AGebaeudeFabrikKlient::getGebaeudeFabrik().getPrototyp(typName);
    for (int versuch = 0; versuch < 40; ++versuch)
    {
      const CKoordinate feld(x + 2 * versuch, y);
      // A new list for each attempt, so that changes noted by a failed attempt do not mix with the
      // next one. The tests have no use for the list itself.
      CMap::TVeraenderungsListe veraenderungen;
      if (IGebaeude * gebaeude = CGebaeudePlatzierung::platziere("Test", &typ, &feld, true, nullptr, veraenderungen))
        return gebaeude;
    }
    return nullptr;
  }

  // Declared before animationen and so destroyed after it: the animation manager was built on the
  // factory that spiel holds.
  CSpielZustandSpiel spiel;
  std::unique_ptr<CAnimationsManager> animationen;
};

// Compares to within 0.001 because the expected sums may be added up in another order than the
// drawer's. Around 2325 neighbouring floats lie about 0.00024 apart, so exact equality would be
// too strict. All three axes are reported, since EXPECT does not stop at the first.
void azErwarteNahe(const CFloatVektor3D & ist, const CFloatVektor3D & soll, const char * was)
{
  EXPECT_NEAR(ist.getX(), soll.getX(), 1e-3f) << was;
  EXPECT_NEAR(ist.getY(), soll.getY(), 1e-3f) << was;
  EXPECT_NEAR(ist.getZ(), soll.getZ(), 1e-3f) << was;
}
} // namespace

TEST_F(AnimationsZeichnerTest, ManagerListeErsterEintragGiltUndFehlendeDateiUeberspringtIhrenBlock)
{
  // Motion-set files of the list lie in a world folder of their own; "voll" knows car rails, "leer"
  // nothing. The list's files carry no name: the manager names each copy after its look.
  const CTestOrdner weltOrdner("feriant-az-welt");
  const std::filesystem::path & welt = weltOrdner.pfad();
  std::filesystem::create_directories(welt / "data/MotionSets");
  {
    // The path starts at the working directory, so the test has to be run from the folder that
    // contains global/data.
    std::ifstream auto_(std::filesystem::current_path() / "global/data/MotionSets/MS_Auto.txt");
    std::string kopf;
    // Takes the first line off the stream; the rdbuf copy below then starts at the second line,
    // which gives a motion-set file without its heading.
    std::getline(auto_, kopf);
    // The temporary stream is closed at the end of the statement, so the file is complete on disk
    // before the manager opens it.
    std::ofstream(welt / "data/MotionSets/voll.txt") << auto_.rdbuf();
    std::ofstream(welt / "data/MotionSets/leer.txt") << "{\n}\n";
  }
  CDateiName::setWeltenPfad(welt.string() + "/");
  CAnimationsManager & m = *animationen;
  const int vorher = m.getAnzahlMotionSets();
  // Eins stands in two blocks to show which one wins: voll.txt comes first and has content, so a
  // set taken from leer.txt would be noticed as empty. The count is Eins and Zwei from the first
  // block, none from the missing file, then Urlauber and Vier, four in all.
  std::istringstream liste("MotionSetListe\n{\n voll.txt { Eins Zwei }\n fehlt.txt { Drei }\n leer.txt { Eins Urlauber "
                           "Vier }\n}\nNachDerListe { Fuenf }\n");
  liste >> m;
  // Set back before the first ASSERT, which leaves the test body when it fails; the path is static
  // and the temporary folder would otherwise stay in force for later tests.
  CDateiName::setWeltenPfad("");
  EXPECT_EQ(m.getAnzahlMotionSets(), vorher + 4) << "Eins, Zwei, Urlauber and Vier; not Drei nor anything after the list";
  const auto & sets = m.getMotionSets();
  ASSERT_EQ(sets.count("Eins"), 1u);
  EXPECT_FALSE(sets.at("Eins")->istLeer()) << "the first entry for a look stays";
  EXPECT_EQ(sets.at("Eins")->getName(), "Eins");
  EXPECT_FALSE(sets.at("Zwei")->istLeer());
  EXPECT_EQ(sets.count("Drei"), 0u) << "a missing file skips its whole block";
  EXPECT_EQ(sets.count("Fuenf"), 0u);
  EXPECT_TRUE(sets.at("Urlauber")->istLeer()) << "a listed look is never read from its own MS_ file";
  EXPECT_EQ(&m.getMotionSet(CAussehen("Urlauber")), sets.at("Urlauber").get());

  // A list cut off anywhere ends the reading; an empty list adds nothing.
  for (const char * text : {"MotionSetListe { voll.txt { Sechs", "MotionSetListe {", "MotionSetListe", "", "MotionSetListe { }"})
  {
    // Reads into the same manager again, so the total must stay at vorher + 4 after every text: an
    // unfinished block may not enter its look Sechs, and reading may not drop the sets already
    // held.
    std::istringstream ein(text);
    ein >> m;
    EXPECT_EQ(m.getAnzahlMotionSets(), vorher + 4) << text;
  }
}

TEST_F(AnimationsZeichnerTest, ManagerLaedtNachBedarfEinmalUndSchreibtDieNamen)
{
  CAnimationsManager & m = *animationen;
  EXPECT_TRUE(m.ladeKonfiguration()) << "the shipped list exists (and is empty)";
  EXPECT_EQ(m.getAnzahlMotionSets(), 0);
  CMotionSet & urlauber = m.getMotionSet(CAussehen("Urlauber"));
  EXPECT_FALSE(urlauber.istLeer());
  EXPECT_EQ(urlauber.getName(), "Urlauber") << "named from its file";
  // Compares addresses, not contents: the second request has to return the stored set, and a fresh
  // copy read from the file would fail here.
  EXPECT_EQ(&m.getMotionSet(CAussehen("Urlauber")), &urlauber);
  m.getMotionSet(CAussehen("Auto"));
  EXPECT_EQ(m.getAnzahlMotionSets(), 2);
  // Names that are no plain word are not looked up as files.
  EXPECT_TRUE(m.getMotionSet(CAussehen("../config/konstanten")).istLeer());
  EXPECT_TRUE(m.getMotionSet(CAussehen("Gibtsnicht")).istLeer()) << "a missing file still gives a set";
  std::ostringstream aus;
  aus << m;
  // The names come out sorted by character code and not in the order of the requests: '.' sorts
  // before the letters, so the path-like name leads although Urlauber and Auto were asked for
  // earlier. The two looks without a file are listed as well.
  EXPECT_EQ(aus.str(), "MotionSetListe\n{\n../config/konstanten\nAuto\nGibtsnicht\nUrlauber\n}\n");

  // Redirects the configuration to a file that does not exist. The load must report false and
  // leave the four sets gathered so far as they are.
  CPfadeVerzeichnis::setzeUm("%AnimationsManagerKonfiguration%", "data/animation/fehlt.cfg");
  EXPECT_FALSE(m.ladeKonfiguration());
  EXPECT_EQ(m.getAnzahlMotionSets(), 4);
}

TEST(AnimationsObjekteZeichnerRechnungTest, GruppenVersatzNachStartRichtung)
{
  const CFloatVektor2D basis(1.0f, 2.0f);
  // The expected values follow k + i taken modulo 4: 0 is +x, 1 is +y, 2 is −x, 3 is −y, each by
  // the step of 5. {2, 2} gives 4, so +x and 1 + 5 = 6; {-3, 4} gives 1, so +y and 2 + 5 = 7. {-3,
  // 0} stays negative and returns the base (1, 2).
  struct SFall
  {
    int k, i;
    float x, y;
  };
  // Start direction 2 for three persons: −x, −y, +x; a negative start adds nothing.
  const SFall faelle[] = {{2, 0, -4.0f, 2.0f}, {2, 1, 1.0f, -3.0f}, {2, 2, 6.0f, 2.0f},
                          {0, 1, 1.0f, 7.0f},  {-3, 0, 1.0f, 2.0f}, {-3, 4, 1.0f, 7.0f}};
  for (const SFall & f : faelle)
  {
    const CFloatVektor2D v = CAnimationsObjekteZeichner::getGruppenVersatz(basis, f.k, f.i, 5.0f);
    EXPECT_FLOAT_EQ(v.getX(), f.x) << f.k << " " << f.i;
    EXPECT_FLOAT_EQ(v.getY(), f.y) << f.k << " " << f.i;
  }
}

TEST_F(AnimationsZeichnerTest, GaesteAlsGruppeSichtbarUndAmFlughafenVerschoben)
{
  CAzObjekteZeichner zeichner;
  EXPECT_GT(zeichner.getAnzahlAufsteller(), 0u) << "billboards for the factory's pictures up front";
  CUrlauber & gast = gehenderGast(CKoordinate(32, 32));
  CMobilMotionDaten & daten = engine().getMobilZeichner()->getMotionDaten(&gast);
  ASSERT_FALSE(daten.getMotions().empty());
  const CUrlauberVersatz & versatz = engine().getUrlauberVersatzVerwaltung()->getVersatz(&gast);

  zeichner.malen();
  // One placement for every person of the group and none besides, so the guest made above is the
  // only moving object drawn. The loop below also relies on the drawer following the order of
  // getMotions.
  ASSERT_EQ(zeichner.plaetze.size(), daten.getMotions().size());
  int i = 0;
  for (CMotion * m : daten.getMotions())
  {
    // Each person stands at the guest's own walker offset plus a step of 5, whose direction
    // depends on mRichtung and on the person's place i in the group.
    const CFloatVektor2D g = CAnimationsObjekteZeichner::getGruppenVersatz(versatz.mVersatz, versatz.mRichtung, i, 5.0f);
    const CFloatVektor3D soll = grundPosition(*m);
    const SAzPlatz & platz = zeichner.plaetze[static_cast<std::size_t>(i++)];
    azErwarteNahe(platz.position, CFloatVektor3D(soll.getX() + g.getX(), soll.getY() + g.getY(), soll.getZ()),
                  "a group member");
    EXPECT_FALSE(platz.sofort) << "queued, never tilted";
    EXPECT_TRUE(m->getWirdAngezeigt());
  }

  // Out of the visible section: not drawn, and no longer shown (so it plays no sounds).
  spiel.zustand->setZentralesFeld(CKoordinate(90, 90));
  zeichner.plaetze.clear();
  zeichner.malen();
  EXPECT_TRUE(zeichner.plaetze.empty());
  for (CMotion * m : daten.getMotions())
    EXPECT_FALSE(m->getWirdAngezeigt());

  // A walking group on an airport field moves by (140, −150).
  IGebaeude * flughafen = platziere("Flughafen", 40, 40);
  ASSERT_NE(flughafen, nullptr);
  const CKoordinate flughafenFeld = flughafen->getKoordinate();
  // Makes sure that the field the guest is about to walk on carries the building; otherwise a
  // missing shift at the end could come from the wrong field instead of the drawer.
  ASSERT_FALSE(map().getConstIterator(flughafenFeld).getElement()->hatKeinGebaeude());
  CUrlauber & reisender = gehenderGast(flughafenFeld);
  // The centre still lies at (90, 90) from the step before, so without this the guest at the
  // airport might not be drawn.
  spiel.zustand->setZentralesFeld(flughafenFeld);
  zeichner.plaetze.clear();
  zeichner.malen();
  ASSERT_FALSE(zeichner.plaetze.empty());
  CMotion & m = ersteMotion(reisender);
  const CUrlauberVersatz & v = engine().getUrlauberVersatzVerwaltung()->getVersatz(&reisender);
  const CFloatVektor2D g = CAnimationsObjekteZeichner::getGruppenVersatz(v.mVersatz, v.mRichtung, 0, 5.0f);
  const CFloatVektor3D soll = grundPosition(m);
  bool gefunden = false;
  // Searches the whole list because the first guest may be in the section again and his placements
  // may come earlier. One hit is enough: it is the first person of the travelling group, at the
  // usual place plus 140 in x and minus 150 in y.
  for (const SAzPlatz & platz : zeichner.plaetze)
    gefunden = gefunden || (std::abs(platz.position.getX() - (soll.getX() + g.getX() + 140.0f)) < 1e-3f &&
                            std::abs(platz.position.getY() - (soll.getY() + g.getY() - 150.0f)) < 1e-3f);
  EXPECT_TRUE(gefunden) << "the airport shift";
}

TEST_F(AnimationsZeichnerTest, EinzelneObjekteKippenAmHangUndSchwebenInDerTiefsee)
{
  CAzObjekteZeichner zeichner;
  const CKoordinate feld(33, 33);
  CUrlauber & gast = gehenderGast(feld);
  CMotion & m = ersteMotion(gast);
  // malenMotion is called directly here, without malen around it, so the test chooses the mode
  // itself.
  zeichner.mModus = CAnimationsObjekteZeichner::mcModusEinzeln;
  zeichner.malenMotion(m);
  ASSERT_EQ(zeichner.plaetze.size(), 1u);
  EXPECT_FALSE(zeichner.plaetze[0].sofort) << "level corners: queued untilted";
  azErwarteNahe(zeichner.plaetze[0].position, grundPosition(m), "single object");

  // Raise corners until the left one is higher than the right one.
  const CMapIterator & it = m.getMapIterator();
  for (const CKoordinate & ecke : {CKoordinate(33, 32), CKoordinate(34, 33), CKoordinate(33, 34), CKoordinate(32, 33)})
  {
    // The iterator reads its heights from the map, so a change made by setHoehe in an earlier pass
    // shows here. The loop stops as soon as the field slopes the wanted way.
    if (it.getHoeheLinks() > it.getHoeheRechts())
      break;
    const int links = it.getHoeheLinks();
    map().setHoehe(ecke, static_cast<std::uint8_t>(map().getHoehe(ecke) + 1));
    // A corner that did not lift the left side is lowered again, since it may have lifted the
    // right side and would then work against the slope that is wanted.
    if (it.getHoeheLinks() == links)
      map().setHoehe(ecke, static_cast<std::uint8_t>(map().getHoehe(ecke) - 1));
  }
  ASSERT_GT(it.getHoeheLinks(), it.getHoeheRechts());
  zeichner.plaetze.clear();
  zeichner.malenMotion(m);
  ASSERT_EQ(zeichner.plaetze.size(), 1u);
  EXPECT_TRUE(zeichner.plaetze[0].sofort);
  EXPECT_FLOAT_EQ(zeichner.plaetze[0].winkel, 0.24f);

  // Deep sea: single objects float 100 above the ground; aircraft stand at their own height.
  const float boden = grundPosition(m).getZ();
  // The ground height was read before this switch, so the 100 expected below is the rise caused by
  // the deep sea alone.
  ASimulationsParameterKlient::getSimulationsParameter().setUrlaubsWelt(
    CUrlaubsWelt::newUrlaubsWelt(CTiefseeWelt::mTiefseeWeltName));
  zeichner.plaetze.clear();
  zeichner.malenMotion(m);
  // at() throws when nothing was recorded, which fails the test cleanly where an index into an
  // empty list would be undefined.
  EXPECT_NEAR(zeichner.plaetze.at(0).position.getZ(), boden + 100.0f, 1e-3f);
  // In this mode mHoehe replaces the ground height altogether: the result is 321 and not 421, so
  // the deep sea's 100 is not added on top.
  zeichner.mModus = CAnimationsObjekteZeichner::mcModusHoehe;
  zeichner.mHoehe = 321.0f;
  zeichner.plaetze.clear();
  zeichner.malenMotion(m);
  EXPECT_NEAR(zeichner.plaetze.at(0).position.getZ(), 321.0f, 1e-3f);
  // The corners still differ from the slope made above, yet in this mode the picture stays upright
  // and queued.
  EXPECT_FALSE(zeichner.plaetze.at(0).sofort);
}

TEST_F(AnimationsZeichnerTest, MarkierungErstNachDerAuswahlUeberDemAngestellten)
{
  CBauarbeiterFabrik & bauarbeiter = AWegeSystemKlient::getWegeSystem().getBauarbeiterFabrik();
  ASSERT_FALSE(bauarbeiter.getPrototypListe().empty());
  CBauarbeiter & arbeiter = *bauarbeiter.produziere(*bauarbeiter.getPrototypListe().front());
  arbeiter.geheAuf(kante(CKoordinate(30, 32)));
  spiel.zustand->oeffneMenueAngestellter(&arbeiter);

  CSelektierterAngestellterZeichner zeichner;
  EXPECT_FALSE(zeichner.berechnePosition()) << "a selection made before the drawer is not known to it";
  // The selection is cleared and made again so that it changes while the drawer exists; the drawer
  // goes by the changes it hears of and not by what was selected when it was made.
  spiel.zustand->oeffneMenueAngestellter(nullptr);
  spiel.zustand->oeffneMenueAngestellter(&arbeiter);
  const auto position = zeichner.berechnePosition();
  ASSERT_TRUE(position);
  const CFloatVektor3D grund = grundPosition(ersteMotion(arbeiter));
  // The marker is shifted by 500 in z and by 500 · 1.38039, about 690.2, in y, with a further 38
  // in z. The factor is written to five decimals, so the product can be off by up to 0.0025, which
  // is why y gets the wider tolerance of 0.01.
  const float c = 1.38039f;
  EXPECT_NEAR(position->getX(), grund.getX(), 1e-3f);
  EXPECT_NEAR(position->getY(), grund.getY() + 500.0f * c, 1e-2f);
  EXPECT_NEAR(position->getZ(), grund.getZ() + 38.0f + 500.0f, 1e-3f) << "on foot, in any setting";
  zeichner.malen();

  spiel.zustand->oeffneMenueAngestellter(nullptr);
  EXPECT_FALSE(zeichner.berechnePosition()) << "a cleared selection stops the marker at once";
}

TEST_F(AnimationsZeichnerTest, BeduerfnisStufenNurImGewaehltenModus)
{
  struct SFall
  {
    float wert;
    int stufe;
  };
  // One step covers 11 points: 10.9 is still step 0, 11 is step 1, 55 / 11 gives 5 and 100 / 11 is
  // cut to 9. A negative value gives 0, while 250 is expected at 4 and so is not held at the top
  // step.
  const SFall faelle[] = {{0.0f, 0}, {10.9f, 0}, {11.0f, 1}, {55.0f, 5}, {100.0f, 9}, {-30.0f, 0}, {250.0f, 4}};
  for (const SFall & f : faelle)
    EXPECT_EQ(CBeduerfnisAnzeigeZeichner::getStufe(f.wert), f.stufe) << f.wert;

  CAzBeduerfnisZeichner zeichner;
  // One gauge for each of the steps 0 to 9 that getStufe gives for needs from 0 to 100.
  EXPECT_EQ(zeichner.getAnzahlAnzeigen(), 10u);
  CUrlauber & gast = gehenderGast(CKoordinate(31, 31));
  zeichner.malen();
  EXPECT_TRUE(zeichner.anzeigen.empty()) << "no need chosen: nothing";

  spiel.zustand->setAngezeigtesBeduerfnis(BT_Sport);
  ASSERT_EQ(zeichner.getBeduerfnisModus(), BT_Sport);
  zeichner.malen();
  // Compares with all guests the factory has out, so it holds as long as every one of them is in
  // the visible section and has a motion.
  ASSERT_EQ(zeichner.anzeigen.size(), AWegeSystemKlient::getWegeSystem().getUrlauberFabrik().getProduktListe().size());
  // Both names refer to the entry inside anzeigen, so they may not be used after the clear()
  // further down.
  const auto & [stufe, position] = zeichner.anzeigen.back();
  EXPECT_EQ(stufe, CBeduerfnisAnzeigeZeichner::getStufe(gast.getBeduerfnisWerte().get(BT_Sport)));
  const CFloatVektor3D grund = grundPosition(ersteMotion(gast));
  const CFloatVektor2D versatz = engine().getUrlauberVersatzVerwaltung()->getVersatz(&gast).mVersatz;
  azErwarteNahe(position,
                CFloatVektor3D(grund.getX() + versatz.getX(), grund.getY() + versatz.getY(), grund.getZ() + 55.0f),
                "over the walking guest, raised");

  spiel.zustand->setZentralesFeld(CKoordinate(90, 90));
  zeichner.anzeigen.clear();
  zeichner.malen();
  EXPECT_TRUE(zeichner.anzeigen.empty()) << "out of the visible section";
}

TEST_F(AnimationsZeichnerTest, SelektorNurMitDemUrlauberFensterUndInSeinerHoehe)
{
  CUrlauber & gast = gehenderGast(CKoordinate(31, 31));
  CSelektorZeichner zeichner;
  EXPECT_FALSE(zeichner.berechnePosition()) << "no menu";
  spiel.zustand->oeffneMenueUrlauberInfo(&gast);
  const auto position = zeichner.berechnePosition();
  ASSERT_TRUE(position);
  const CFloatVektor3D grund = grundPosition(ersteMotion(gast));
  const CFloatVektor2D versatz = engine().getUrlauberVersatzVerwaltung()->getVersatz(&gast).mVersatz;
  const float c = 1.38039f;
  EXPECT_NEAR(position->getX(), grund.getX() + versatz.getX(), 1e-3f) << "on foot: with his walker offset";
  EXPECT_NEAR(position->getY(), grund.getY() + versatz.getY() + 500.0f * c, 1e-2f);
  EXPECT_NEAR(position->getZ(), grund.getZ() + 38.0f + 500.0f, 1e-3f);
  zeichner.malen();

  // Any other menu: nothing, whatever the selection.
  spiel.zustand->oeffneMenue(MENUE_Tukan);
  EXPECT_FALSE(zeichner.berechnePosition());
  // Brings the marker back first. Without this the check after closing the menu would already hold
  // because of the other menu opened before.
  spiel.zustand->oeffneMenueUrlauberInfo(&gast);
  ASSERT_TRUE(zeichner.berechnePosition());
  spiel.zustand->schliesseOffenesMenue();
  EXPECT_FALSE(zeichner.berechnePosition());

  // In his car: no walker offset; in the deep sea 100 higher, as his submarine floats.
  CUrlauberFabrik & gaeste = AWegeSystemKlient::getWegeSystem().getUrlauberFabrik();
  CUrlauber & fahrer = *gaeste.produziere(*gaeste.getPrototypListe().front());
  fahrer.geheAuf(kante(CKoordinate(33, 31), AWegeSystemKlient::getWegeSystem().getWegeGraphKFZ(), "Strasse_LU_RO"));
  // Guards the case under test: the road graph and the road rail must really have put him in his
  // car, or the missing walker offset would prove nothing.
  ASSERT_EQ(fahrer.getEffektivesAussehen().getName(), fahrer.getKfzAussehen().getName());
  spiel.zustand->oeffneMenueUrlauberInfo(&fahrer);
  const auto imAuto = zeichner.berechnePosition();
  ASSERT_TRUE(imAuto) << "a guest in his car has a motion too";
  const CFloatVektor3D autoGrund = grundPosition(ersteMotion(fahrer));
  EXPECT_NEAR(imAuto->getX(), autoGrund.getX(), 1e-3f);
  EXPECT_NEAR(imAuto->getZ(), autoGrund.getZ() + 538.0f, 1e-3f);
  ASimulationsParameterKlient::getSimulationsParameter().setUrlaubsWelt(
    CUrlaubsWelt::newUrlaubsWelt(CTiefseeWelt::mTiefseeWeltName));
  const auto imUBoot = zeichner.berechnePosition();
  ASSERT_TRUE(imUBoot);
  // Measured against the position found before the change of world, so only the added 100 shows; x
  // has to stay the same.
  EXPECT_NEAR(imUBoot->getZ(), imAuto->getZ() + 100.0f, 1e-3f);
  EXPECT_NEAR(imUBoot->getX(), imAuto->getX(), 1e-3f);

  // A selected guest without a motion gets no marker, and no motion record is made for him.
  CUrlauber & ohne = *gaeste.produziere(*gaeste.getPrototypListe().front());
  spiel.zustand->oeffneMenueUrlauberInfo(&ohne);
  EXPECT_FALSE(zeichner.berechnePosition());
  // Asking for the position must not create a motion record as a side effect, so the record's
  // absence is checked after the call.
  EXPECT_FALSE(engine().getMobilZeichner()->hatMotionDaten(&ohne));
}

TEST_F(AnimationsZeichnerTest, GedankenblasenWerbungZuerstBisZumLetztenSchritt)
{
  CAzBlasenZeichner zeichner;
  // Walks the job values from first to last, which relies on the need jobs being consecutive; the
  // same goes for the advertising jobs in the next loop. PreisHeben lies outside the advertising
  // range and has no such bubble.
  for (int job = HungerHeben; job <= AbenteuerSenken; ++job)
    EXPECT_NE(zeichner.getBeduerfnisBlase(job), nullptr) << job;
  for (int job = WerbungAllgemein; job <= WerbungFitness; ++job)
    EXPECT_NE(zeichner.getWerbungsBlase(job), nullptr) << job;
  EXPECT_EQ(zeichner.getWerbungsBlase(PreisHeben), nullptr);

  CUrlauber & gast = gehenderGast(CKoordinate(31, 31));
  CUrlauber & fern = gehenderGast(CKoordinate(31, 31));
  CUrlauberFabrik & gaeste = AWegeSystemKlient::getWegeSystem().getUrlauberFabrik();
  CUrlauber & ohneMotion = *gaeste.produziere(*gaeste.getPrototypListe().front());
  CAnimateurFabrik & animateure = AWegeSystemKlient::getWegeSystem().getAnimateurFabrik();
  CAnimateur & animateur = *animateure.produziere(*animateure.getPrototypListe().front());
  CBeraterFabrik & beraterFabrik = AWegeSystemKlient::getWegeSystem().getBeraterFabrik();
  CBerater & berater = *beraterFabrik.produziere(*beraterFabrik.getPrototypListe().front());
  CZeit & zeit = spiel.simulation().getZeit();
  // Pins the clock so that the end of the entries can be worked out: recorded at 2000, they are
  // still drawn at 2100 and gone at 2101.
  zeit.setZeit(2000);

  // The entertainer first records, the advisor second: the drawing still starts with advertising.
  animateur.setJob(SportSenken, CKoordinate(31, 31));
  (berater.*CAzBeraterZugang::setzeJob())(WerbungKultur, nullptr);
  // The entertainer records all three guests and the advisor only gast, which makes four entries.
  // The guest without a motion drops out, leaving one advertising and two need bubbles. The
  // brackets around the member pointer are needed because a call binds more tightly than the .*
  // operator.
  for (CUrlauber * u : {&gast, &fern, &ohneMotion})
    (animateur.*CAzAnimateurZugang::trageEin())(u);
  (berater.*CAzBeraterZugang::trageEin())(&gast);
  zeichner.malen();
  // The guest far away is moved out of sight only now: he still has his bubble in this frame.
  ASSERT_EQ(zeichner.blasen.size(), 3u) << "the guest without a motion is skipped";
  const CFloatVektor3D grund = grundPosition(ersteMotion(gast));
  const CFloatVektor2D versatz = engine().getUrlauberVersatzVerwaltung()->getVersatz(&gast).mVersatz;
  const CFloatVektor3D ueberDemGast(grund.getX() + versatz.getX(), grund.getY() + versatz.getY(), grund.getZ() + 55.0f);
  EXPECT_EQ(zeichner.blasen[0].first, zeichner.getWerbungsBlase(WerbungKultur));
  azErwarteNahe(zeichner.blasen[0].second, ueberDemGast, "advertising bubble over the guest");
  // Leaves the order of the two need bubbles open and counts how many hang over gast. It must be
  // exactly one, the other belonging to fern.
  int beduerfnisUeberGast = 0;
  for (std::size_t i = 1; i < zeichner.blasen.size(); ++i)
  {
    EXPECT_EQ(zeichner.blasen[i].first, zeichner.getBeduerfnisBlase(SportSenken));
    const CFloatVektor3D & p = zeichner.blasen[i].second;
    beduerfnisUeberGast += std::abs(p.getX() - ueberDemGast.getX()) < 1e-3f && std::abs(p.getY() - ueberDemGast.getY()) < 1e-3f &&
                               std::abs(p.getZ() - ueberDemGast.getZ()) < 1e-3f
                             ? 1
                             : 0;
  }
  EXPECT_EQ(beduerfnisUeberGast, 1) << "both bubbles of the guest at the same place";
  EXPECT_FALSE(engine().getMobilZeichner()->hatMotionDaten(&ohneMotion)) << "the guest without motion untouched";

  // The last step of an entry still draws it; the next frame after it removes it, seen or not.
  fern.geheAuf(kante(CKoordinate(90, 90)));
  zeit.setZeit(2100);
  zeichner.blasen.clear();
  zeichner.malen();
  EXPECT_EQ(zeichner.blasen.size(), 2u) << "the far guest is out of the visible section";
  // Three entries although one need bubble was drawn: being out of view or without a motion does
  // not remove an entry, its age does.
  EXPECT_EQ(CAnimateur::getUrlauberDieBeeinflusstWerden()->size(), 3u);
  zeit.setZeit(2101);
  zeichner.blasen.clear();
  zeichner.malen();
  EXPECT_TRUE(zeichner.blasen.empty());
  EXPECT_TRUE(CAnimateur::getUrlauberDieBeeinflusstWerden()->empty());
  EXPECT_TRUE(CBerater::getUrlauberDieBeeinflusstWerden()->empty());

  // A guest that its factory takes back takes his entry along; the drawer then draws nothing of him.
  (animateur.*CAzAnimateurZugang::trageEin())(&gast);
  gaeste.recycle(static_cast<CMobil &>(gast));
  // Checked before malen runs, so it is the factory's taking back that removes the entry and not
  // the drawer's clearing of old ones. The guest is not used again after this.
  EXPECT_TRUE(CAnimateur::getUrlauberDieBeeinflusstWerden()->empty());
  zeichner.malen();
  EXPECT_TRUE(zeichner.blasen.empty());
}
