/*
 * Drives motions, which carry an animation along a rail, through a factory and a simulated clock,
 * and checks where they stand, when they stop and when they sound. The fixture loads three rails
 * into the factory; its helpers build a type and a rail, join them in a motion, set the speed and
 * start it. Time passes through ticks of the environment, so a test lets a number of clock calls
 * go by and then reads the position. The later tests cover lifetime: leaving the clock on reset,
 * copying, sharing types by name, and the recycle event.
 */
#include "foundation/CRechteck.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "graphics/CAnimationsTaktVerbindung.h"
#include "graphics/CAnimationsTyp.h"
#include "graphics/IAnimationTonAbspielStrategie.h"
#include "graphics/IGrafik.h"
#include "simulation/factories/CAnimationTonStrategieManager.h"
#include "simulation/factories/CAnimationsFabrik.h"
#include "simulation/factories/CMotion.h"
#include "simulation/factories/tests/AnimationsTestHilfen.h"
#include "simulation/map/CMap.h"
#include "simulation/map/CMapIterator.h"
#include "simulation/mobiles/CSchiene.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

using animationstest::CAnimationsUmgebung;
using animationstest::CEffektRekorder;
using animationstest::schienenTypText;

namespace
{
// A factory over rails of 1, 2 and 10 positions, with hand-made animation types.
class MotionTest : public ::testing::Test
{
protected:
  MotionTest()
  {
    std::istringstream schienen("{ " + schienenTypText("Weg_10", "laufen", 10) + ' ' +
                                schienenTypText("Weg_1", "laufen", 1) + ' ' + schienenTypText("Weg_2", "laufen", 2) + " }");
    mpFabrik = std::make_unique<CAnimationsFabrik>(schienen);
  }

  // A registered animation type of n pictures, each its own cut-out of one sheet.
  const CAnimationsTyp & typ(const std::string & name, int schritte, std::uint32_t frequenz)
  {
    // The raw pointer goes to the factory with fuegePrototypHinzu; the test does not delete it and
    // works on with the reference it gets back.
    auto * neu = new CAnimationsTyp();
    neu->setName(name);
    neu->setAnimationsFrequenz(frequenz);
    // With this offset a motion at rail point (2,0) stands at (2-2, 0-3) = (0,-3), the value the
    // copy test expects.
    neu->setReferenzPunkt(CFloatVektor2D(2.0f, 3.0f));
    for (int i = 0; i < schritte; ++i)
    {
      // The cut-outs lie side by side, 10 wide and 20 high, so picture 3 starts at x = 30.
      const CRechteck ausschnitt(i * 10, 0, 10, 20);
      neu->fuegeAnimationsSchrittZu(
        mUmgebung.mpQuilbeck->getGrafikEngine()->produziereGrafikObjektAusDatei(std::string("a.png"), 0, false, &ausschnitt));
    }
    return *mpFabrik->fuegePrototypHinzu(neu);
  }

  // Makes a new rail on field (2,2) at each call. The name must be one of the three loaded in the
  // constructor, because the factory returns null for an unknown name and the result is
  // dereferenced here.
  CSchiene & schiene(const std::string & name)
  {
    return *mpFabrik->getSchienenFabrik().produziere(name, CMapIterator(&mMap, CKoordinate(2, 2)));
  }

  CMotion & motion(const std::string & schienenName, int geschwindigkeit, std::uint32_t frequenz, int schritte = 10)
  {
    // The counter gives each motion a type of its own. The factory finds a motion's type by name,
    // so a repeated name could bring back an earlier type with another frequency.
    const std::string name = "T" + std::to_string(mTypen++);
    CMotion & neu = mpFabrik->produziereMotion(typ(name, schritte, frequenz), schiene(schienenName));
    neu.setGeschwindigkeit(geschwindigkeit);
    neu.play();
    return neu;
  }

  // Position on the rail after each clock call of the motion (every `frequenz` ticks).
  std::vector<int> positionen(CMotion & m, int aufrufe, std::uint32_t frequenz)
  {
    std::vector<int> ergebnis;
    for (int i = 0; i < aufrufe; ++i)
    {
      // A motion of frequency 2 is called at every second tick, so the position is sampled after a
      // full period and not in between.
      for (std::uint32_t t = 0; t < frequenz; ++t)
        mUmgebung.ticke();
      ergebnis.push_back(m.getPositionAufSchiene());
    }
    return ergebnis;
  }

  int mTypen = 0;
  // Members are destroyed in reverse order: the factory goes first, while the map its rails point
  // into and the environment still exist. Keep mpFabrik last.
  CAnimationsUmgebung mUmgebung;
  CMap mMap{CIntvector2D(6, 6)};
  std::unique_ptr<CAnimationsFabrik> mpFabrik;
};
} // namespace

TEST_F(MotionTest, BewegungNachGeschwindigkeitUndFrequenzBisZumEnde)
{
  struct SFall
  {
    int geschwindigkeit;
    std::uint32_t frequenz;
    std::vector<int> positionen; // after each call
    int stopptNachAufruf;        // the call after which the motion no longer plays
  };
  // One call moves by speed times frequency, held at the last position 9. Speed 3 at frequency 1
  // gives 3, 6, 9; speed 4 at frequency 2 gives 8, then 16 cut to 9. Arriving at 9 does not stop
  // the motion; the call after that does.
  const SFall faelle[] = {
    {3, 1, {3, 6, 9, 9}, 4},
    {4, 2, {8, 9, 9}, 3},
  };
  for (const SFall & fall : faelle)
  {
    CMotion & m = motion("Weg_10", fall.geschwindigkeit, fall.frequenz);
    EXPECT_TRUE(m.istAngemeldet());
    for (std::size_t i = 0; i < fall.positionen.size(); ++i)
    {
      EXPECT_EQ(positionen(m, 1, fall.frequenz), std::vector<int>{fall.positionen[i]}) << "Aufruf " << i + 1;
      // With a stop at call 4, i = 2 is call 3 and still plays although the position is already 9;
      // i = 3 is call 4 and has stopped.
      const bool spielt = static_cast<int>(i) + 1 < fall.stopptNachAufruf;
      EXPECT_EQ(!m.IstGestoppt(), spielt) << "Aufruf " << i + 1;
    }
    EXPECT_FALSE(m.istAngemeldet());
    // The picture is not pulled to the last step as the rail position is: with steps of 8 it stays
    // at 8 while the rail ends at 9.
    EXPECT_EQ(m.getAktuellerAnimationsSchritt(), fall.geschwindigkeit == 3 ? 9 : 8);
    mpFabrik->recycleMotion(m);
  }

  // A rail of one position: the first call stops the motion there.
  CMotion & kurz = motion("Weg_1", 1, 1, 1);
  EXPECT_EQ(positionen(kurz, 1, 1), std::vector<int>{0});
  EXPECT_TRUE(kurz.IstGestoppt());
  // Playing a motion that stopped itself does not bring it back on the clock.
  kurz.play();
  EXPECT_EQ(positionen(kurz, 2, 1), (std::vector<int>{0, 0}));
}

TEST_F(MotionTest, TonNurAufDemTonSchrittUndNurWennAngezeigt)
{
  CAnimationTonStrategieManager & manager = mpFabrik->getTonStrategieManager();
  struct SFall
  {
    int geschwindigkeit;
    bool angezeigt;
    std::size_t toene;
  };
  // The sound step is 6. Speed 3 passes 3, 6, 9 and hits it once; speed 4 passes 4, 8, 9 and jumps
  // over it; a motion that is not displayed stays silent even when it hits the step.
  for (const SFall & fall : {SFall{3, true, 1}, SFall{4, true, 0}, SFall{3, false, 0}})
  {
    CEffektRekorder rekorder;
    CMotion & m = motion("Weg_10", fall.geschwindigkeit, 1);
    m.setTonStrategie(*manager.getStrategie("ATS_Immer"));
    m.setBeiWelchemMotionSchrittEffektAbspielen(6);
    m.setWirdAngezeigt(fall.angezeigt);
    // Five calls take both speeds past the end of the rail, so the count also shows that the
    // stopped motion adds no sound.
    positionen(m, 5, 1);
    EXPECT_EQ(rekorder.gespielt.size(), fall.toene) << fall.geschwindigkeit << ' ' << fall.angezeigt;
    mpFabrik->recycleMotion(m);
  }

  // Sound step 0: rewinding plays it; at speed 0 the picture returns to step 0 at every call.
  CEffektRekorder rekorder;
  CMotion & steht = motion("Weg_10", 0, 1);
  // No sound step is set for this motion, so it keeps its initial step 0.
  steht.setTonStrategie(*manager.getStrategie("ATS_Immer"));
  steht.setWirdAngezeigt(true);
  EXPECT_TRUE(rekorder.gespielt.empty());
  steht.rewind();
  EXPECT_EQ(rekorder.gespielt.size(), 1u);
  EXPECT_EQ(positionen(steht, 3, 1), (std::vector<int>{0, 0, 0}));
  // 7 is one sound from the rewind plus three calls with two sounds each.
  EXPECT_EQ(rekorder.gespielt.size(), 7u); // each call: the picture's step 0 and the rail's position 0
  EXPECT_FALSE(steht.IstGestoppt());
}

TEST_F(MotionTest, GeloeschteMotionVerlaesstImmerDenTakt)
{
  // Made and registered, but never played: the state between production and play.
  CMotion & wartend = mpFabrik->produziereMotion(typ("T", 10, 1), schiene("Weg_10"));
  ASSERT_TRUE(wartend.istAngemeldet());
  // The count is static and may already include earlier connections, so the test compares the
  // difference and not the total.
  const std::size_t vorher = CAnimationsTaktVerbindung::getAnzahlEntlassene();
  mpFabrik->reset();
  EXPECT_EQ(CAnimationsTaktVerbindung::getAnzahlEntlassene(), vorher + 1);
  EXPECT_TRUE(mpFabrik->getMotionListe().empty());
  // The clock no longer reaches the deleted motion.
  mUmgebung.ticke();
  mUmgebung.ticke();
}

TEST_F(MotionTest, KopieStehtOhneTaktMitEigenerStrategie)
{
  CMotion & m = motion("Weg_10", 2, 1);
  m.setTonStrategie(*mpFabrik->getTonStrategieManager().getStrategie("ATS_Regelmaessig"));
  m.setWirdAngezeigt(true);
  // One call at speed 2 brings the rail position to 2, which the copy must take over, unlike the
  // playing state and the clock registration.
  positionen(m, 1, 1);
  const CMotion kopie(m);
  EXPECT_TRUE(kopie.IstGestoppt());
  EXPECT_FALSE(kopie.istAngemeldet());
  EXPECT_EQ(kopie.getPositionAufSchiene(), 2);
  EXPECT_EQ(kopie.getGeschwindigkeit(), 2);
  EXPECT_TRUE(kopie.getWirdAngezeigt());
  EXPECT_FALSE(kopie.getLoop());
  EXPECT_NE(&kopie.getTonStrategie(), &m.getTonStrategie());
  EXPECT_EQ(kopie.getTonStrategie().getBeiWelchemSchrittAusloesen(), 6);
  // The picture's place: the rail position minus the reference point, on the rail's field.
  EXPECT_EQ(m.getPositionInFeld(), CFloatVektor2D(0.0f, -3.0f));
  EXPECT_EQ(m.getMapIterator().getKoordinate(), CKoordinate(2, 2));
  EXPECT_EQ(m.getNachRechteck().getBreite(), 10.0f);
}

TEST_F(MotionTest, FabrikTeiltMotionTypenUndResetLeertDieListen)
{
  const CAnimationsTyp & a = typ("Geher", 10, 1);
  // Same name, different address: the second motion is made from this copy, yet must report the
  // type already registered in the factory.
  CAnimationsTyp andererGleichenNamens(a);
  CMotion & m1 = mpFabrik->produziereMotion(a, schiene("Weg_10"));
  CMotion & m2 = mpFabrik->produziereMotion(andererGleichenNamens, schiene("Weg_2"));
  EXPECT_EQ(&m1.getAnimationsTyp(), &m2.getAnimationsTyp());
  EXPECT_EQ(mpFabrik->getMotionListe(), (std::list<CMotion *>{&m1, &m2}));

  // Animations: two products of one type are two; recycling announces while it still exists.
  CAnimation & x = mpFabrik->produziere(a);
  CAnimation & y = mpFabrik->produziere(a);
  EXPECT_NE(&x, &y);
  int angekuendigt = 0;
  struct CZeuge : CEreignisVerbindung1<CAnimation *>
  {
    explicit CZeuge(int & n) : mAnzahl(n) {}
    // Reading the length needs an animation that still exists. A right length adds 1 and a wrong
    // one 100, so a total of 2 means two announcements with the right length.
    void aufrufen(CAnimation * animation) override { mAnzahl += animation->getLaenge() == 10 ? 1 : 100; }
    int & mAnzahl;
  } zeuge(angekuendigt);
  mpFabrik->mEreignisProduktWirdRecycled.anmelden(&zeuge);
  x.play();
  mpFabrik->recycle(x);
  EXPECT_EQ(angekuendigt, 1);
  EXPECT_EQ(mpFabrik->getProduktListe(), (std::list<CAnimation *>{&y}));

  mpFabrik->reset();
  // The reset announces y, the one animation left. The two motions it also clears do not add to
  // this count.
  EXPECT_EQ(angekuendigt, 2);
  EXPECT_TRUE(mpFabrik->getProduktListe().empty());
  EXPECT_TRUE(mpFabrik->getMotionListe().empty());
  EXPECT_EQ(mpFabrik->getSchienenFabrik().getAnzahlProdukte(), 0u);
  // Types and sound strategies outlive the reset; the products and rails are gone.
  EXPECT_EQ(&mpFabrik->getPrototyp(CDateiName(std::string("Geher"))), &a);
  EXPECT_EQ(&mpFabrik->getTonAbspielStrategie("TueNichts"), mpFabrik->getTonStrategieManager().getStrategie("TueNichts"));
  // The witness is a local and the factory a fixture member that outlives it, so it must be taken
  // off the event before the test returns.
  mpFabrik->mEreignisProduktWirdRecycled.abmelden(&zeuge);
}
