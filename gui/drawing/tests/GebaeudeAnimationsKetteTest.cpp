// The building animation chain player frame by frame, its conditions on a real building of the
// shipped data, and the layout of a building animation's billboard against its building's.

#include "gui/drawing/CAufstellerGebaeudeAnimation.h"
#include "gui/drawing/CAufstellerMitRechteckBoden.h"
#include "gui/drawing/CAufstellerOhneBoden.h"
#include "gui/drawing/CGebaeudeAnimationsKette.h"
#include "gui/drawing/CGebaeudeTypAnimation.h"
#include "gui/drawing/tests/SzenenTestHilfen.h"
#include "gui/gamestate/tests/SpielZustandTestHilfen.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/commands/CGebaeudePlatzierung.h"
#include "simulation/map/CMap.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace
{
// One link's animation: two pictures at frequency 2, so four frames long.
std::string gakTyp() { return "{ 2 (3,4) GrafikObjekte [ %Grafiken%a.png (0,0,8,8) %Grafiken%a.png (8,0,8,8) ] }"; }

// Runs chain players against a started game on a frame clock that the tests set by hand. A test
// reads a description with lies(), builds a player with spieler() and asks it frame by frame
// through bei(). The fixture owns the billboards, and the player gets plain pointers to them.
class GebaeudeAnimationsKetteTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(spiel.gestartet);
    spiel.manager->initialisiere();
    // The frame counter is static and bei() overwrites it, so its value is kept here and put back
    // in TearDown.
    mAlterZaehler = CGebaeudeAnimationsKette::msFrameZaehler;
  }
  void TearDown() override { CGebaeudeAnimationsKette::msFrameZaehler = mAlterZaehler; }

  // The form must fit the text: Einzeln takes one option block and one animation, Kette takes the
  // options of the whole chain and then, in braces, an option block before each link.
  std::unique_ptr<CGebaeudeTypAnimation> lies(const std::string & text, CGebaeudeTypAnimation::EForm form)
  {
    std::istringstream ein(text);
    auto a = std::make_unique<CGebaeudeTypAnimation>(ein, form);
    EXPECT_TRUE(a->istGueltig()) << text;
    return a;
  }
  // A chain player over the description with one billboard per link.
  std::unique_ptr<CGebaeudeAnimationsKette> spieler(const CGebaeudeTypAnimation & a, IGebaeude * gebaeude = nullptr)
  {
    // This destroys the billboards of the player made before, so a test must be done with one
    // player before it asks for the next.
    aufsteller.clear();
    std::vector<IAufsteller *> liste;
    for (std::size_t i = 0; i < a.getGlieder().size(); ++i)
    {
      aufsteller.push_back(std::make_unique<CAufstellerOhneBoden>());
      liste.push_back(aufsteller.back().get());
    }
    // The description goes in by address, so the tests keep it in a variable for as long as they
    // use the player.
    return std::make_unique<CGebaeudeAnimationsKette>(liste, &a, gebaeude);
  }
  // (step, new step, link) at the frame.
  static std::tuple<int, bool, int> bei(CGebaeudeAnimationsKette & k, int frame)
  {
    // The player takes no frame as an argument, so the clock has to be set before the question.
    // The link is read afterwards, so that it belongs to the same frame.
    CGebaeudeAnimationsKette::msFrameZaehler = frame;
    bool neu = false;
    const int schritt = k.getAnimationsPhase(neu);
    return {schritt, neu, k.getAktuellenIndex()};
  }
  // Tries up to 40 fields, two apart in x, and returns the first building that can be placed. From
  // x = 30 it goes 30, 32 and so on up to 108. The result is null if none of them will do, so
  // callers check it.
  IGebaeude * platziere(const std::string & typName, int x, int y)
  {
    const CGebaeudeTyp & typ = AGebaeudeFabrikKlient::getGebaeudeFabrik().getPrototyp(typName);
    for (int versuch = 0; versuch < 40; ++versuch)
    {
      const CKoordinate feld(x + 2 * versuch, y);
      // A new list for every attempt, so that a refused placement leaves nothing behind for the
      // next one.
      CMap::TVeraenderungsListe veraenderungen;
      if (IGebaeude * gebaeude = CGebaeudePlatzierung::platziere("Test", &typ, &feld, true, nullptr, veraenderungen))
        return gebaeude;
    }
    return nullptr;
  }

  CSpielZustandSpiel spiel;
  std::vector<std::unique_ptr<IAufsteller>> aufsteller;

private:
  // Starts at 0 because TearDown also runs when SetUp stops at its first check, and it then writes
  // this value.
  std::int32_t mAlterZaehler = 0;
};
} // namespace

// No delay and no pauses: the links follow each other without a gap, and the new-step flag is set
// exactly where a link's elapsed frames are a multiple of its frequency.
TEST_F(GebaeudeAnimationsKetteTest, GliederOhneLueckeUndSchrittFlaggen)
{
  const auto a = lies("< > { < > " + gakTyp() + " < > " + gakTyp() + " }", CGebaeudeTypAnimation::EForm::Kette);
  auto k = spieler(*a);
  using T = std::tuple<int, bool, int>;
  // Each link lasts four frames: 100 to 103 belong to link 0, 104 to 107 to link 1, and at 108 the
  // chain begins again. The step is the elapsed frames divided by 2, so frame 106 is step 1 of
  // link 1, with the flag set.
  const std::vector<T> erwartet = {T{0, true, 0},  T{0, false, 0}, T{1, true, 0}, T{1, false, 0}, T{0, true, 1},
                                   T{0, false, 1}, T{1, true, 1},  T{1, false, 1}, T{0, true, 0}};
  for (int i = 0; i < static_cast<int>(erwartet.size()); ++i)
    EXPECT_EQ(bei(*k, 100 + i), erwartet[static_cast<std::size_t>(i)]) << "frame " << 100 + i;
  EXPECT_EQ(k->getAktuellenAufsteller(), aufsteller[0].get());
}

// With ENDBILD the last step of the last link stays for good while the conditions hold.
TEST_F(GebaeudeAnimationsKetteTest, EndbildBleibtStehen)
{
  const auto a = lies("< ENDBILD = ja > { < > " + gakTyp() + " < > " + gakTyp() + " }", CGebaeudeTypAnimation::EForm::Kette);
  auto k = spieler(*a);
  EXPECT_EQ(bei(*k, 10), (std::tuple<int, bool, int>{0, true, 0}));
  // The run begins at 10 and its two links fill the frames up to 17, so 18 is the first frame past
  // the end. The clock jumps there directly, which also shows that the player need not be asked at
  // every frame.
  for (int frame : {18, 19, 40, 500})
  {
    EXPECT_EQ(std::get<0>(bei(*k, frame)), 1) << frame;
    EXPECT_EQ(k->getAktuellenIndex(), 1);
    EXPECT_EQ(k->getAktuellenAufsteller(), aufsteller[1].get());
  }
}

// Between runs the chain shows its first picture with BASISBILD, else nothing.
TEST_F(GebaeudeAnimationsKetteTest, ZwischenDenLaeufenBasisBildOderNichts)
{
  for (const char * basis : {"ja", "nein"})
  {
    // Minimum and maximum are equal, so the wait is exactly 10 frames and the start can be
    // foretold.
    const auto a = lies(std::string("< MINIMALFRAMESZWISCHENZWEIANIMATIONEN = 10 MAXIMALFRAMESZWISCHENZWEIANIMATIONEN = 10 "
                                    "BASISBILD = ") +
                          basis + " > " + gakTyp(),
                        CGebaeudeTypAnimation::EForm::Einzeln);
    auto k = spieler(*a);
    // Step 0 is the first picture, and -1 means that nothing is shown.
    const int zwischen = std::string(basis) == "ja" ? 0 : -1;
    EXPECT_EQ(std::get<0>(bei(*k, 1000)), zwischen) << basis << ": planned for frame 1010";
    EXPECT_EQ(std::get<0>(bei(*k, 1009)), zwischen) << basis;
    // The first question came at 1000, so the run covers 1010 to 1013. Frame 1012 is two frames in
    // and therefore step 1, and 1014 is already in the next wait.
    EXPECT_EQ(bei(*k, 1010), (std::tuple<int, bool, int>{0, true, 0})) << basis;
    EXPECT_EQ(std::get<0>(bei(*k, 1012)), 1) << basis;
    EXPECT_EQ(std::get<0>(bei(*k, 1014)), zwischen) << basis << ": the next run waits again";
  }
}

// A chain started by a click runs only after its building was selected; the click is used up by the
// next check even when another condition then fails.
TEST_F(GebaeudeAnimationsKetteTest, KlickWirdVerbraucht)
{
  IGebaeude * turm = platziere("Leuchtturm", 30, 40);
  // A second building of the same type, so that a selection has to be matched to the building
  // itself and not to its type.
  IGebaeude * anderes = platziere("Leuchtturm", 50, 40);
  ASSERT_NE(turm, nullptr);
  ASSERT_NE(anderes, nullptr);
  const auto a = lies("< DURCHANKLICKENAKTIVIEREN = ja ISTNURBEISTILLLEGENAKTIV = AKTIVIERENBERATER > " + gakTyp(),
                      CGebaeudeTypAnimation::EForm::Einzeln);
  auto k = spieler(*a, turm);
  // The job condition is met from the start, so only the click is missing at frame 1000.
  turm->setBeraterJob(StilllegungAufheben);
  EXPECT_EQ(std::get<0>(bei(*k, 1000)), -1);
  spiel.zustand->oeffneMenueGebaeudeInfo(anderes);
  EXPECT_EQ(std::get<0>(bei(*k, 1001)), -1) << "another building's selection";
  // Now the click is there but the job is not. The check at 1002 fails and still takes the click
  // with it.
  turm->setBeraterJob(KeinBeraterJob);
  spiel.zustand->oeffneMenueGebaeudeInfo(turm);
  EXPECT_EQ(std::get<0>(bei(*k, 1002)), -1) << "the job is missing";
  turm->setBeraterJob(StilllegungAufheben);
  EXPECT_EQ(std::get<0>(bei(*k, 1003)), -1) << "the click was used up";
  // The tower is still the selected building, so the selection is cleared first to make choosing
  // it again a new click.
  spiel.zustand->oeffneMenueGebaeudeInfo(nullptr);
  spiel.zustand->oeffneMenueGebaeudeInfo(turm);
  EXPECT_EQ(bei(*k, 1004), (std::tuple<int, bool, int>{0, true, 0}));
}

// Each value word waits for its own state of the building.
TEST_F(GebaeudeAnimationsKetteTest, WertWoerterPruefenIhrenZustand)
{
  IGebaeude * gebaeude = platziere("Leuchtturm", 30, 40);
  ASSERT_NE(gebaeude, nullptr);
  struct SFall
  {
    const char * option;
    TSpionJobs spion;
    TBeraterJobs berater;
  };
  // Every case sets one job and leaves the other at its neutral value. The mixed spelling
  // "SpionageSpion" shows that the case of the letters does not matter.
  const SFall faelle[] = {
    {"ISTNURBEISABOTAGEAKTIV = SABOTAGESPION", SJ_Verschrecken, KeinBeraterJob},
    {"ISTNURBEISABOTAGEAKTIV = SpionageSpion", SJ_Ausspionieren, KeinBeraterJob},
    {"ISTNURBEISABOTAGEAKTIV = AUFHEBENSPION", SJ_SabotageBeheben, KeinBeraterJob},
    {"ISTNURBEIWERBUNGAKTIV = FAMILIEBERATER", SJ_KeinSpionJob, WerbungFamilie},
    {"ISTNURBEIWERBUNGAKTIV = SZENEBERATER", SJ_KeinSpionJob, WerbungSzene},
    {"ISTNURBEIWERBUNGAKTIV = KULTURBERATER", SJ_KeinSpionJob, WerbungKultur},
    {"ISTNURBEIWERBUNGAKTIV = FITNESSBERATER", SJ_KeinSpionJob, WerbungFitness},
    {"ISTNURBEIWERBUNGAKTIV = ALLGEMEINBERATER", SJ_KeinSpionJob, WerbungAllgemein},
    {"ISTNURBEIPREISAENDERUNGAKTIV = HEBENBERATER", SJ_KeinSpionJob, PreisHeben},
    {"ISTNURBEIPREISAENDERUNGAKTIV = SENKENBERATER", SJ_KeinSpionJob, PreisSenken},
    {"ISTNURBEISTILLLEGENAKTIV = STILLLEGENBERATER", SJ_KeinSpionJob, Stilllegung},
    {"ISTNURBEISTILLLEGENAKTIV = AKTIVIERENBERATER", SJ_KeinSpionJob, StilllegungAufheben},
  };
  int frame = 1000;
  for (const SFall & f : faelle)
  {
    // Both jobs are cleared first, or the state left by the previous case could hide a condition
    // that is never checked.
    gebaeude->setSpionJob(SJ_KeinSpionJob);
    gebaeude->setBeraterJob(KeinBeraterJob);
    const auto a = lies(std::string("< ") + f.option + " > " + gakTyp(), CGebaeudeTypAnimation::EForm::Einzeln);
    auto k = spieler(*a, gebaeude);
    EXPECT_EQ(std::get<0>(bei(*k, frame++)), -1) << f.option << ": not yet";
    gebaeude->setSpionJob(f.spion);
    gebaeude->setBeraterJob(f.berater);
    EXPECT_EQ(std::get<0>(bei(*k, frame++)), 0) << f.option;
  }
  // Any other word asks for nothing; the occupancy range is checked in percent.
  const auto frei = lies("< ISTNURBEISTILLLEGENAKTIV = IRGENDWAS ISTNURBEISABOTAGEAKTIV = NEIN > " + gakTyp(),
                         CGebaeudeTypAnimation::EForm::Einzeln);
  // The building still has StilllegungAufheben from the last case, yet neither option holds the
  // animation back.
  EXPECT_EQ(std::get<0>(bei(*spieler(*frei, gebaeude), frame++)), 0);
  // With a capacity of 0, empty and full would be the same value and the two checks below could
  // not differ.
  ASSERT_GT(gebaeude->getKapazitaet(), 0);
  gebaeude->setAuslastung(0);
  const auto voll = lies("< MINIMALAUSLASTUNG = 50 > " + gakTyp(), CGebaeudeTypAnimation::EForm::Einzeln);
  auto k = spieler(*voll, gebaeude);
  EXPECT_EQ(std::get<0>(bei(*k, frame++)), -1);
  gebaeude->setAuslastung(gebaeude->getKapazitaet());
  EXPECT_EQ(std::get<0>(bei(*k, frame++)), 0);
}

// An animation against a building picture 100 by 80 whose ground line lies 60 rows down: a cut-out
// of 20 by 10 starting on the line lies flat, one ending on it stands, one across it is split.
TEST(GebaeudeAnimationsAufstellerTest, LiegendStehendUndZVersatz)
{
  CSzDetailStufe detail(2);
  const CSzTestBild gebaeudeBild(100, 80);
  CAufstellerMitRechteckBoden basis;
  basis.setGrafik(&gebaeudeBild);
  // The line at row 60 leaves 60 rows of wall above it and 20 rows of ground below it, down to row
  // 80.
  basis.setReferenzPunkt(CFloatVektor2D(0.0f, 60.0f));
  basis.berechneKnoten(0.0f);
  const SKnotenDaten * b = basis.getArray();
  // Factors per picture row: g along y on the ground, k along z on the wall. c is the shift in y
  // for each unit of z offset.
  const float g = 150.0f / 88.0f, k = 1.24f, c = 1.38039f;
  const CSzTestBild bild(20, 10, 4, 6);
  // Lays out an animation whose cut-out starts at column 30 and row ry of the building's picture.
  // It is measured against basis, which therefore gets its knots first.
  const auto lege = [&](float ry, float zVersatz) {
    auto a = std::make_unique<CAufstellerGebaeudeAnimation>(&basis);
    a->setGrafik(&bild);
    a->setReferenzPunkt(CFloatVektor2D(30.0f, ry));
    a->berechneKnoten(zVersatz);
    return a;
  };
  {
    const auto flach = lege(60.0f, 0.0f);
    const SKnotenDaten * a = flach->getArray();
    EXPECT_NEAR(a[0].x, b[0].x + 30.0f, 1e-4f);
    // b[4].y belongs to the bottom row 80. Row 60 is 20 rows further up, about 34.1 less in y, and
    // the lower edge at row 70 is about 17.0 less.
    EXPECT_NEAR(a[0].y, b[4].y - (80.0f - 60.0f) * g, 1e-3f);
    EXPECT_NEAR(a[3].y, b[4].y - 20.0f * g + 10.0f * g, 1e-3f);
    for (int i = 0; i < 4; ++i)
      EXPECT_NEAR(a[i].z, b[4].z, 1e-4f) << "on the ground plate";
  }
  {
    const auto stehend = lege(50.0f, 0.0f);
    const SKnotenDaten * a = stehend->getArray();
    for (int i = 0; i < 4; ++i)
      EXPECT_NEAR(a[i].y, b[0].y, 1e-4f) << "upright at the ground line";
    // b[0].z belongs to row 0 and z falls downwards: 50 rows make 62 for the upper edge, 60 rows
    // make 74.4 for the lower one.
    EXPECT_NEAR(a[1].z, b[0].z - 50.0f * k, 1e-3f);
    EXPECT_NEAR(a[3].z, b[0].z - 60.0f * k, 1e-3f);
    EXPECT_NEAR(a[3].x, b[0].x + 50.0f, 1e-4f);
    // The cut-out starts at texture row 6 and is 10 rows high, so its last row is 6 + 10 - 1 = 15.
    EXPECT_NEAR(a[2].tv * 256.0f, 6.0f + 9.0f, 1e-3f) << "the cut-out's inclusive bottom";
  }
  {
    // Rows 55 to 65 cross the line after five rows. Knot 2 lies on the fold, with the z of the
    // ground plate and the y of the wall, and knot 4 reaches row 65 on the ground.
    const auto geteilt = lege(55.0f, 0.0f);
    const SKnotenDaten * a = geteilt->getArray();
    EXPECT_NEAR(a[2].z, b[4].z, 1e-4f);
    EXPECT_NEAR(a[2].y, b[0].y, 1e-4f);
    EXPECT_NEAR(a[2].tv * 256.0f, 6.0f + 5.0f, 1e-3f) << "the ground line in the cut-out";
    EXPECT_NEAR(a[4].y, b[4].y - 80.0f * g + 55.0f * g + 10.0f * g, 1e-3f);
  }
  // An offset of 10 lifts each knot by 10 in z and moves it by about 13.8 in y, which leaves the
  // shape itself unchanged.
  const auto ohne = lege(50.0f, 0.0f);
  const auto mit = lege(50.0f, 10.0f);
  for (int i = 0; i < ohne->getAnzahlKnotenProAufsteller(); ++i)
  {
    EXPECT_NEAR(mit->getArray()[i].z - ohne->getArray()[i].z, 10.0f, 1e-3f);
    EXPECT_NEAR(mit->getArray()[i].y - ohne->getArray()[i].y, 10.0f * c, 1e-3f);
  }
}
