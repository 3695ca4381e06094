#include "graphics/CAnimation.h"

#include "foundation/CRechteck.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "graphics/CAnimationTonAbspielStrategieTueNichts.h"
#include "graphics/CAnimationsTaktVerbindung.h"
#include "graphics/CAnimationsTyp.h"
#include "graphics/CGrafikEngineTakt.h"
#include "graphics/CQuilbeckManager.h"
#include "graphics/CTestGrafik.h"
#include "graphics/IAnimationTonAbspielStrategie.h"
#include "graphics/IGrafik.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace
{
struct STonProtokoll
{
  std::vector<int> schritte; // the animation's step at each effect
  int kopien = 0;
  int zerstoert = 0;
};

// Notes at which step the effect fires and may then act on the animations.
class CTestTon : public IAnimationTonAbspielStrategie
{
public:
  CTestTon(STonProtokoll & protokoll, const CAnimation * animation) : mProtokoll(protokoll), mpAnimation(animation) {}
  CTestTon(const CTestTon & anderer)
    : IAnimationTonAbspielStrategie(anderer),
      beimEffekt(anderer.beimEffekt),
      mProtokoll(anderer.mProtokoll),
      mpAnimation(anderer.mpAnimation)
  {
    ++mProtokoll.kopien;
  }
  ~CTestTon() override { ++mProtokoll.zerstoert; }

  void SpieleEffektAb() override
  {
    mProtokoll.schritte.push_back(mpAnimation->getAktuellerAnimationsSchritt());
    if (beimEffekt)
      beimEffekt();
  }
  void setSoundEffekt(std::string) override {}
  IAnimationTonAbspielStrategie * clone() const override { return new CTestTon(*this); }
  int getBeiWelchemSchrittAusloesen() const override { return 0; }
  void setBeiWelchemSchrittAusloesen(int) override {}

  std::function<void()> beimEffekt;

private:
  STonProtokoll & mProtokoll;
  const CAnimation * mpAnimation;
};

class CAnimationTest : public ::testing::Test
{
protected:
  CAnimationTest() { CAnimationsTaktVerbindung::vergesseEntlassene(); }
  ~CAnimationTest() override { CAnimationsTaktVerbindung::vergesseEntlassene(); }

  CAnimationsTyp & typ(int schritte, std::uint32_t frequenz)
  {
    auto neuer = std::make_unique<CAnimationsTyp>();
    neuer->setName("Test");
    neuer->setAnimationsFrequenz(frequenz);
    for (int i = 0; i < schritte; ++i)
    {
      const CRechteck ausschnitt(i * 10, 0, 10 + i, 20 + i);
      neuer->fuegeAnimationsSchrittZu(grafik.produziereGrafikObjektAusDatei(std::string("a.png"), 0, false, &ausschnitt));
    }
    typen.push_back(std::move(neuer));
    return *typen.back();
  }

  void ticke(int n)
  {
    for (int i = 0; i < n; ++i)
      takt.schritt();
  }

  // The animation's step after each of n ticks.
  std::vector<int> verlauf(CAnimation & animation, int n)
  {
    std::vector<int> schritte;
    for (int i = 0; i < n; ++i)
    {
      takt.schritt();
      schritte.push_back(animation.getAktuellerAnimationsSchritt());
    }
    return schritte;
  }

  CGrafikEngineTakt takt;
  CTestGrafik grafik{800, 600, 32};
  std::vector<std::unique_ptr<CAnimationsTyp>> typen;
  STonProtokoll ton;
};
} // namespace

TEST_F(CAnimationTest, SchleifenSchrittweitenUndEndeOhneSchleife)
{
  struct SFall
  {
    int laenge;
    std::uint32_t frequenz;
    int schrittweite;
    bool loop;
    std::vector<int> erwartet; // step after each tick
    bool spieltDanach;
  };
  const SFall faelle[] = {
    {4, 1, 1, true, {1, 2, 3, 0, 1}, true},
    {5, 1, 2, true, {2, 4, 1, 3, 0}, true},
    {4, 1, 3, false, {3, 3, 3}, false},
    {3, 1, 0, true, {0, 0}, true},
    // Period 3: the first event at the next tick, then every third.
    {4, 3, 1, true, {1, 1, 1, 2, 2, 2, 3}, true},
  };
  for (const SFall & fall : faelle)
  {
    CAnimation animation(typ(fall.laenge, fall.frequenz));
    animation.setSchrittweite(fall.schrittweite);
    animation.setLoop(fall.loop);
    animation.play();
    EXPECT_EQ(verlauf(animation, static_cast<int>(fall.erwartet.size())), fall.erwartet)
      << fall.laenge << " Schritte, Schrittweite " << fall.schrittweite;
    EXPECT_EQ(animation.IstGestoppt(), !fall.spieltDanach);
  }
}

TEST_F(CAnimationTest, TonFeuertBeiJederLandungAufDemTonSchritt)
{
  CAnimation animation(typ(4, 1));
  CTestTon vorlage(ton, &animation);
  animation.setTonStrategie(vorlage);
  animation.play();
  ticke(9); // 1 2 3 0 1 2 3 0 1
  EXPECT_EQ(ton.schritte, (std::vector<int>{0, 0}));

  ton.schritte.clear();
  animation.setBeiWelchemAnimationsSchrittEffektAbspielen(2);
  ticke(4); // 2 3 0 1
  EXPECT_EQ(ton.schritte, (std::vector<int>{2}));

  // Neither the start nor rewinding fires it.
  ton.schritte.clear();
  animation.setBeiWelchemAnimationsSchrittEffektAbspielen(0);
  animation.rewind();
  EXPECT_EQ(animation.getAktuellerAnimationsSchritt(), 0);
  EXPECT_TRUE(ton.schritte.empty());
}

TEST_F(CAnimationTest, StehtStillSolangeDerTaktNichtTickt)
{
  CQuilbeckManager manager;
  EXPECT_EQ(manager.getGrafikEngine()->getAufloesungX(), 0);
  CAnimation animation(typ(4, 1));
  animation.play();
  EXPECT_EQ(animation.getAktuellerAnimationsSchritt(), 0);
  manager.schritt();
  manager.schritt();
  EXPECT_EQ(animation.getAktuellerAnimationsSchritt(), 2);
  // The fixture's own clock is not the engine's one any more; ticking it moves nothing.
  ticke(3);
  EXPECT_EQ(animation.getAktuellerAnimationsSchritt(), 2);
  animation.stop();
  manager.schritt();
  EXPECT_EQ(animation.getAktuellerAnimationsSchritt(), 2);
}

TEST_F(CAnimationTest, SpielenUndAnhaltenSindIdempotent)
{
  CAnimation animation(typ(8, 1));
  animation.play();
  animation.play();
  ticke(2);
  EXPECT_EQ(animation.getAktuellerAnimationsSchritt(), 2); // one connection, one step per tick
  animation.stop();
  animation.stop();
  ticke(2);
  EXPECT_EQ(animation.getAktuellerAnimationsSchritt(), 2);
  animation.play();
  ticke(1);
  EXPECT_EQ(animation.getAktuellerAnimationsSchritt(), 3);
}

TEST_F(CAnimationTest, KopieTonStrategieUndGleichheit)
{
  CAnimationsTyp & t = typ(4, 1);
  CAnimation animation(t);
  animation.setTonStrategie(CTestTon(ton, &animation));
  animation.setSchrittweite(2);
  animation.play();
  ticke(1);

  CAnimation kopie(animation);
  EXPECT_TRUE(kopie.IstGestoppt());
  EXPECT_EQ(kopie.getAktuellerAnimationsSchritt(), 2);
  EXPECT_EQ(kopie.getSchrittweite(), 2);
  EXPECT_NE(&kopie.getTonStrategie(), &animation.getTonStrategie());
  EXPECT_NE(kopie.getID(), animation.getID());
  EXPECT_FALSE(kopie == animation);
  EXPECT_TRUE(animation == animation);
  ticke(1);
  EXPECT_EQ(kopie.getAktuellerAnimationsSchritt(), 2);

  // A new strategy while playing: still playing, the old one destroyed.
  const int zerstoertVorher = ton.zerstoert;
  animation.setTonStrategie(CAnimationTonAbspielStrategieTueNichts());
  EXPECT_EQ(ton.zerstoert, zerstoertVorher + 1);
  EXPECT_FALSE(animation.IstGestoppt());

  // Assignment keeps each animation's own strategy and clock state.
  CAnimation ziel(typ(2, 1));
  ziel = kopie;
  EXPECT_TRUE(ziel.IstGestoppt());
  EXPECT_NE(&ziel.getTonStrategie(), &kopie.getTonStrategie());
  EXPECT_EQ(&ziel.getAnimationsTyp(), &t);
  EXPECT_EQ(ziel.getBreite(), 12);
  EXPECT_EQ(ziel.getHoehe(), 22);
  EXPECT_EQ(ziel.getProduktTypID(), "Animation");
}

TEST_F(CAnimationTest, UnspielbareTypenUndNegativeSchrittweitenWerdenAbgewiesen)
{
  CLogMitschnitt log;
  CAnimation ohnePeriode(typ(4, 0));
  ohnePeriode.play();
  EXPECT_TRUE(ohnePeriode.IstGestoppt());
  CAnimation ohneSchritte(typ(0, 1));
  ohneSchritte.play();
  EXPECT_TRUE(ohneSchritte.IstGestoppt());
  EXPECT_EQ(ohneSchritte.getGrafikObjekt(), nullptr);
  EXPECT_EQ(ohneSchritte.getBreite(), 0);
  EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 2u);
  ticke(3);

  // Without loop a type without steps ends at its first event.
  ohneSchritte.setLoop(false);
  ohneSchritte.play();
  EXPECT_FALSE(ohneSchritte.IstGestoppt());
  ohneSchritte.setLoop(true); // and changing its mind while playing divides by nothing
  ticke(1);
  ohneSchritte.setLoop(false);
  ticke(1);
  EXPECT_TRUE(ohneSchritte.IstGestoppt());

  CAnimation animation(typ(4, 1));
  animation.setSchrittweite(-1);
  EXPECT_EQ(animation.getSchrittweite(), 1);
  EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 3u);
}

TEST_F(CAnimationTest, AnhaltenWaehrendDerTaktFeuertRuftKeineFreigegebeneVerbindung)
{
  CAnimationsTyp & t = typ(4, 1);
  CAnimation a(t);
  auto b = std::make_unique<CAnimation>(t);
  CAnimation c(t);
  CTestTon tonA(ton, &a);
  a.setTonStrategie(tonA);
  a.setBeiWelchemAnimationsSchrittEffektAbspielen(1);
  a.play();
  b->play();
  c.play();

  // a's effect stops b, which is called later in the same firing of the same slot.
  CTestTon stopptB(ton, &a);
  stopptB.beimEffekt = [&b] { b->stop(); };
  a.setTonStrategie(stopptB);
  ticke(1);
  EXPECT_TRUE(b->IstGestoppt());
  EXPECT_EQ(b->getAktuellerAnimationsSchritt(), 0);
  EXPECT_EQ(c.getAktuellerAnimationsSchritt(), 1);
  // b's connection is kept: the clock still held it when b let it go.
  EXPECT_EQ(CAnimationsTaktVerbindung::getAnzahlEntlassene(), 1u);

  // Next round b plays again and a's effect destroys it in the middle of the firing.
  b->play();
  CTestTon zerstoertB(ton, &a);
  zerstoertB.beimEffekt = [&b] { b.reset(); };
  a.setTonStrategie(zerstoertB);
  ticke(4);
  EXPECT_EQ(b, nullptr);
  EXPECT_EQ(c.getAktuellerAnimationsSchritt(), 1);

  // a stops and plays again from inside its own step: it must stay on the clock.
  CTestTon neuStart(ton, &a);
  neuStart.beimEffekt = [&a] {
    a.stop();
    a.play();
  };
  a.setTonStrategie(neuStart);
  ticke(4);
  a.setTonStrategie(CAnimationTonAbspielStrategieTueNichts());
  const int vorher = a.getAktuellerAnimationsSchritt();
  ticke(1);
  EXPECT_EQ(a.getAktuellerAnimationsSchritt(), (vorher + 1) % 4);

  // What was let go is freed once the clock has moved on.
  ticke(2);
  EXPECT_EQ(CAnimationsTaktVerbindung::getAnzahlEntlassene(), 0u);
}

TEST_F(CAnimationTest, AbmeldenMitDerPeriodeDerAnmeldung)
{
  CAnimationsTyp & t = typ(4, 2);
  CAnimation laeuft(typ(2, 1));
  laeuft.play();
  {
    CAnimation animation(t);
    animation.play();
    ticke(1);
    EXPECT_EQ(animation.getAktuellerAnimationsSchritt(), 1);
    // The type's period changes while the animation plays; stopping must still find its wheel.
    t.setAnimationsFrequenz(3);
    animation.stop();
  }
  ticke(6);
  EXPECT_EQ(CAnimationsTaktVerbindung::getAnzahlEntlassene(), 0u);
}
