#include "simulation/staff/CAngestelltenPool.h"

#include "foundation/CEreignisVerbindung1.h"
#include "foundation/CEreignisVerbindung2.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "simulation/buildings/tests/GebaeudeTestHilfen.h"
#include "simulation/core/tests/CTestSimulation.h"
#include "simulation/mobiles/CMobilFabrikRegistratur.h"
#include "simulation/mobiles/tests/MobilTestUmgebung.h"
#include "simulation/paths/tests/CWegeTestUmgebung.h"
#include "simulation/staff/CAngestelltenFabrikDatei.h"
#include "simulation/staff/CAnimateurFabrik.h"
#include "simulation/staff/CBauarbeiterFabrik.h"
#include "simulation/staff/CBeraterFabrik.h"
#include "simulation/staff/CSpionFabrik.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace
{
const char * const cPoolTestTypen = "{ Bauarbeiter J N N 2  { }  Bauarbeiter 5 Bus_Pauschal }\n"
                                    "{ Berater J N N 2  { }  Berater 1 Bus_Pauschal }\n"
                                    "{ Animateur J N N 2  { }  Animateur 1 Bus_Pauschal }\n"
                                    "{ Spion J N N 3  { }  Spion 1 Bus_Pauschal }\n";

// Records every count event of every kind as "kind:count" or "frei kind:count".
class CPoolZeuge : public CEreignisVerbindung2<const CAngestelltenPool *, const int>
{
public:
  CPoolZeuge(std::string art, bool frei, std::vector<std::string> & protokoll)
    : mArt(std::move(art)), mFrei(frei), mProtokoll(protokoll)
  {}
  void aufrufen(const CAngestelltenPool * pool, const int anzahl) override
  {
    mPool = pool;
    mProtokoll.push_back((mFrei ? "frei " : "") + mArt + ":" + std::to_string(anzahl));
  }
  std::string mArt;
  bool mFrei;
  std::vector<std::string> & mProtokoll;
  const CAngestelltenPool * mPool = nullptr;
};

class CPoolProtokoll
{
public:
  CPoolProtokoll()
  {
    for (const char * art : {"Bauarbeiter", "Animateur", "Berater", "Spion"})
      for (const bool frei : {false, true})
      {
        mZeugen.push_back(std::make_unique<CPoolZeuge>(art, frei, mEintraege));
        if (frei)
          CAngestelltenPool::anmeldenAnFreieAngestelltenAnzahlWurdeVeraendert(mZeugen.back().get(), art);
        else
          CAngestelltenPool::anmeldenAnAngestelltenAnzahlWurdeVeraendert(mZeugen.back().get(), art);
      }
  }
  ~CPoolProtokoll()
  {
    for (const auto & zeuge : mZeugen)
    {
      CAngestelltenPool::abmeldenVonFreieAngestelltenAnzahlWurdeVeraendert(zeuge.get(), zeuge->mArt);
      CAngestelltenPool::abmeldenVonAngestelltenAnzahlWurdeVeraendert(zeuge.get(), zeuge->mArt);
    }
  }
  CPoolProtokoll(const CPoolProtokoll &) = delete;
  CPoolProtokoll & operator=(const CPoolProtokoll &) = delete;

  std::vector<std::string> mEintraege;
  std::vector<std::unique_ptr<CPoolZeuge>> mZeugen;
};

// The four staff factories with one type per kind (and a second entertainer type whose name is no
// kind name) on a path system of test graphs.
class AngestelltenPoolTest : public ::testing::Test
{
protected:
  AngestelltenPoolTest()
  {
    wegetest::setzeZaehlerZurueck();
    CAngestelltenID::reset();
    CBauarbeiterID::reset();
    std::istringstream datei(cPoolTestTypen);
    CAngestelltenFabrikDatei::lade(datei, mBauarbeiterFabrik, mBeraterFabrik, mAnimateurFabrik, mSpionFabrik);
  }
  ~AngestelltenPoolTest() override { CMobilFabrikRegistratur::zuruecksetzen(); }

  CBauarbeiter * bauarbeiter() { return mBauarbeiterFabrik.produziere(mBauarbeiterFabrik.getBauarbeiterTyp("Bauarbeiter")); }
  CAnimateur * animateur(const std::string & typ = "Animateur")
  {
    return mAnimateurFabrik.produziere(mAnimateurFabrik.getAnimateurTyp(typ));
  }
  CBerater * berater() { return mBeraterFabrik.produziere(mBeraterFabrik.getBeraterTyp("Berater")); }
  CSpion * spion() { return mSpionFabrik.produziere(mSpionFabrik.getSpionTyp("Spion")); }

  CTestSimulation mSimulation;
  CMobilTestWegeSystem mSystem;
  CBauarbeiterFabrik mBauarbeiterFabrik;
  CBeraterFabrik mBeraterFabrik;
  CAnimateurFabrik mAnimateurFabrik;
  CSpionFabrik mSpionFabrik;
};
} // namespace

// The ring: adding keeps the current element, removing the current one moves on (to the first after
// the last), Weiter marks the turn from the last back to the first.
TEST(ListenIteratorTest, RingReihenfolge)
{
  int a = 0, b = 0, c = 0;
  struct SFall
  {
    const char * name;
    std::vector<std::pair<char, int *>> schritte; // '+' add, '-' remove, '>' Weiter
    int * aktuell;
    bool fertig;
  };
  const std::vector<SFall> faelle = {
    {"leer", {}, nullptr, true},
    {"erstes wird aktuell", {{'+', &a}}, &a, true},
    {"weitere aendern nichts", {{'+', &a}, {'+', &b}, {'+', &c}}, &a, true},
    {"weiter", {{'+', &a}, {'+', &b}, {'>', nullptr}}, &b, false},
    {"weiter ueber das Ende", {{'+', &a}, {'+', &b}, {'>', nullptr}, {'>', nullptr}}, &a, true},
    {"aktuelles entfernt", {{'+', &a}, {'+', &b}, {'+', &c}, {'-', &a}}, &b, false},
    {"letztes aktuelles entfernt", {{'+', &a}, {'+', &b}, {'>', nullptr}, {'-', &b}}, &a, true},
    {"anderes entfernt", {{'+', &a}, {'+', &b}, {'+', &c}, {'-', &b}}, &a, true},
    {"einziges entfernt", {{'+', &a}, {'-', &a}}, nullptr, true},
    {"leer weiter", {{'>', nullptr}}, nullptr, true},
  };
  for (const SFall & fall : faelle)
  {
    TListenIterator<int> ring;
    for (const auto & [was, element] : fall.schritte)
    {
      if (was == '+')
        ring.fuegeHinzu(element);
      else if (was == '-')
        ring.entferne(element);
      else
        ring.Weiter();
    }
    EXPECT_EQ(ring.getAktuelles(), fall.aktuell) << fall.name;
    EXPECT_EQ(ring.istFertig(), fall.fertig) << fall.name;
  }
}

// A new pool: nothing counted, every maximum 6, no current or next employee; without staff
// sources in the game no kind, and no unknown kind, can be hired.
TEST_F(AngestelltenPoolTest, NeuerPoolUndEinstellregel)
{
  CAngestelltenPool pool;
  for (const char * art : {"Bauarbeiter", "Animateur", "Berater", "Spion"})
  {
    EXPECT_EQ(pool.getAnzahl(art), 0) << art;
    EXPECT_EQ(pool.getMaximaleAnzahl(art), 6) << art;
    EXPECT_FALSE(pool.darfAngestellterEingestelltWerden(art)) << art;
    EXPECT_EQ(pool.stelleEin(art), nullptr) << art;
  }
  EXPECT_EQ(pool.getMaximaleAnzahl("bauarbeiter"), 0) << "kind names are compared exactly";
  EXPECT_EQ(pool.getMaximaleAnzahlAngestellte(), 6);
  EXPECT_EQ(pool.getAktuellenAngestellten(), nullptr);
  EXPECT_EQ(pool.getNaechsterBauarbeiter(), nullptr);
  EXPECT_EQ(pool.getNaechsterFreierSpion(), nullptr);
  EXPECT_EQ(pool.stelleEin("Zauberer"), nullptr);
  EXPECT_TRUE(mBauarbeiterFabrik.getProduktListe().empty());
}

// Free builders in ring order: from the current one on, round the ring; with only the current one
// free, it comes back after a full turn; none free gives null.
TEST_F(AngestelltenPoolTest, NaechsterFreierImRing)
{
  CAngestelltenPool pool;
  CBauarbeiter * a = bauarbeiter();
  CBauarbeiter * b = bauarbeiter();
  CBauarbeiter * c = bauarbeiter();
  for (CBauarbeiter * bauarbeiter : {a, b, c})
    ASSERT_TRUE(pool.fuegeAngestelltenZu(bauarbeiter));
  EXPECT_EQ(pool.getAktuellerBauarbeiter(), a);
  EXPECT_EQ(pool.getNaechsterFreierBauarbeiter(), nullptr);
  EXPECT_EQ(pool.getAktuellerBauarbeiter(), b) << "seven steps from a in a ring of three";

  pool.getNaechsterBauarbeiter();
  pool.getNaechsterBauarbeiter();
  ASSERT_EQ(pool.getAktuellerBauarbeiter(), a);
  for (CBauarbeiter * bauarbeiter : {a, b, c})
    bauarbeiter->wartenBeginnen();
  EXPECT_EQ(pool.getAnzahlFreieBauarbeiter(), 3);
  EXPECT_EQ(pool.getNaechsterFreierBauarbeiter(), b);
  EXPECT_EQ(pool.getNaechsterFreierBauarbeiter(), c);
  EXPECT_EQ(pool.getNaechsterFreierBauarbeiter(), a);

  b->wartenBeenden();
  c->wartenBeenden();
  EXPECT_EQ(pool.getNaechsterFreierBauarbeiter(), a);
  EXPECT_EQ(pool.getFreienBauarbeiter(), a);

  pool.entferneAngestellten(a);
  EXPECT_EQ(pool.getAktuellerBauarbeiter(), b) << "the next one follows the removed current one";
  EXPECT_EQ(pool.getAktuellenAngestellten(), b);
}

// Adding fires the four count events in kind order; removing fires the removed kind's free count
// first. An employee whose kind name is no kind is refused and fires nothing.
TEST_F(AngestelltenPoolTest, ReihenfolgeDerEreignisse)
{
  CAngestelltenPool pool;
  CPoolProtokoll protokoll;
  CBerater * berater1 = berater();
  ASSERT_TRUE(pool.fuegeAngestelltenZu(berater1));
  EXPECT_EQ(protokoll.mEintraege,
            (std::vector<std::string>{"Bauarbeiter:0", "Animateur:0", "Berater:1", "Spion:0"}));
  EXPECT_EQ(protokoll.mZeugen.front()->mPool, &pool);

  protokoll.mEintraege.clear();
  // The staff file leaves such a type out; one made otherwise is still refused by the pool.
  std::istringstream tanzlehrer("Tanzlehrer J N N 3  { }  Tanzlehrer 2 Bus_Pauschal");
  mAnimateurFabrik.fuegePrototypHinzu(new CAngestellterTyp(tanzlehrer));
  EXPECT_FALSE(pool.fuegeAngestelltenZu(animateur("Tanzlehrer")));
  EXPECT_TRUE(protokoll.mEintraege.empty());
  EXPECT_EQ(pool.getAnzahlAllerAngestellter(), 1);

  berater1->wartenBeginnen();
  pool.entferneAngestellten(berater1);
  EXPECT_EQ(protokoll.mEintraege,
            (std::vector<std::string>{"frei Berater:0", "Bauarbeiter:0", "Animateur:0", "Berater:0", "Spion:0"}));
  EXPECT_TRUE(pool.getBerater().empty());
}

// Destroying a player deletes its pool's employees through their factories; each employee's own
// removal from the pool while it is deleted leaves the pool consistent. A saved employee read back
// joins its employer's pool.
TEST_F(AngestelltenPoolTest, SpielerPoolLoeschtUndLaedt)
{
  auto spieler = std::make_unique<CGebaeudeTestSpieler>();
  CAngestelltenPool & pool = *spieler->getAngestelltenPool();
  for (CAngestellter * angestellter : std::vector<CAngestellter *>{bauarbeiter(), spion(), animateur(), berater()})
  {
    ASSERT_TRUE(pool.fuegeAngestelltenZu(angestellter));
    angestellter->setArbeitgeber(spieler.get());
  }
  CSpion * fremder = spion();

  std::ostringstream gespeichert;
  gespeichert << mSpionFabrik;
  std::istringstream ein(gespeichert.str());
  ein >> mSpionFabrik;
  ASSERT_EQ(mSpionFabrik.getProduktListe().size(), 2u);
  ASSERT_EQ(pool.getSpione().size(), 1u) << "the employed spy is back in the pool, the other is not";
  EXPECT_EQ(pool.getSpione().front()->getArbeitgeber(), spieler.get());
  EXPECT_EQ(pool.getAnzahlAllerAngestellter(), 4);
  (void)fremder;

  spieler.reset();
  EXPECT_TRUE(mBauarbeiterFabrik.getProduktListe().empty());
  EXPECT_TRUE(mAnimateurFabrik.getProduktListe().empty());
  EXPECT_TRUE(mBeraterFabrik.getProduktListe().empty());
  EXPECT_EQ(mSpionFabrik.getProduktListe().size(), 1u) << "a spy without employer stays";
}

// The pool's text: rings with their references, flags and positions, the maximums; read back into
// an empty pool it gives the same text. A reference to no live employee is logged and skipped.
TEST_F(AngestelltenPoolTest, Textform)
{
  CAngestelltenPool pool;
  CBauarbeiter * a = bauarbeiter();
  CBauarbeiter * b = bauarbeiter();
  CSpion * s = spion();
  for (CAngestellter * angestellter : std::vector<CAngestellter *>{a, b, s})
    pool.fuegeAngestelltenZu(angestellter);
  pool.getNaechsterBauarbeiter();
  pool.setMaximaleAnzahlBerater(4);
  std::ostringstream aus;
  aus << pool;
  const std::string text = aus.str();
  EXPECT_EQ(text, "{ " + a->getAngestelltenID().getText() + "  " + b->getAngestelltenID().getText() + "  " +
                    s->getAngestelltenID().getText() + "   } J 0  { " + a->getBauarbeiterID().getText() + "  " +
                    b->getBauarbeiterID().getText() + "   } N 1  {  } J 0  {  } J 0  { " +
                    s->getSpionID().getText() + "   } J 0  6 6 6 4 6 N ");

  CAngestelltenPool gelesen;
  std::istringstream ein(text);
  ein >> gelesen;
  EXPECT_TRUE(ein);
  std::ostringstream wieder;
  wieder << gelesen;
  EXPECT_EQ(wieder.str(), text);
  EXPECT_EQ(gelesen.getAktuellerBauarbeiter(), b);
  // Only one pool may own an employee at its end.
  for (CAngestellter * angestellter : std::vector<CAngestellter *>{a, b, s})
    gelesen.entferneAngestellten(angestellter);

  CLogMitschnitt log;
  CAngestelltenPool fremd;
  std::istringstream unbekannt("{ #99   } J 0  {  } J 0  {  } J 0  {  } J 0  {  } J 0  6 6 6 6 6 N ");
  unbekannt >> fremd;
  EXPECT_TRUE(unbekannt);
  EXPECT_TRUE(fremd.getAlleAngestellten().empty());
  EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 1u);
  std::istringstream abgeschnitten("{ ");
  abgeschnitten >> fremd;
  EXPECT_FALSE(abgeschnitten);
}
