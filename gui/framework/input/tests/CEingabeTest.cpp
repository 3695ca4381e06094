#include "foundation/CEreignisBehandler1.h"
#include "foundation/CHelfer.h"
#include "gui/framework/input/CEingabe.h"
#include "gui/framework/input/IMausVerarbeiter.h"
#include "gui/framework/input/ITastaturVerarbeiter.h"
#include "gui/framework/surfaces/CGUIFabrik.h"
#include "gui/framework/surfaces/CZeichenflaechenFabrik.h"
#include "gui/framework/tests/PavrinTestUmgebung.h"

#include <deque>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

namespace
{
// Keys are down when the test says so; the handler answers by logical code.
class CTestTastatur : public ITastaturVerarbeiter
{
public:
  void verarbeiteWndTastaturMsg(unsigned int, unsigned int, long) override {}
  void verarbeiteDITastatur() override {}
  bool istTasteGedrueckt(int taste) override { return unten.count(taste) > 0; }
  bool wurdeTasteGeradeGedrueckt(int taste, bool) override { return unten.count(taste) > 0; }
  bool wurdeTasteGeradeLosgelassen(int) override { return false; }
  void aquiriereTastatur() override {}
  void reset() override { unten.clear(); }
  std::set<int> unten;
};

// Hands out the states the test queued, passing the holder on as the device handler does.
class CTestMaus : public IMausVerarbeiter
{
public:
  void verarbeiteWndMausMsg(unsigned int, unsigned int, long) override {}
  void verarbeiteDIMaus() override {}
  CMausZustand * getErstenMausZustand() override { return schlange.empty() ? nullptr : &schlange.front(); }
  void loescheErstenMausZustand() override
  {
    IView * halter = schlange.front().getViewDieEingabeHat();
    IView * klick = schlange.front().getViewLetzterKlick();
    schlange.pop_front();
    (schlange.empty() ? aktuell : schlange.front()).setViewDieEingabeHat(halter);
    (schlange.empty() ? aktuell : schlange.front()).setViewLetzterKlick(klick);
  }
  void setViewDieEingabeHat(IView * view) override { aktuell.setViewDieEingabeHat(view); }
  void setZulaessigerMausBereich(const CRechteck & r) override { bereich = r; }
  const CRechteck & getZulaessigerMausBereich() const override { return bereich; }
  void aquiriereMaus() override {}
  void klickeLinks(CIntvector2D) override {}
  void klickeRechts(CIntvector2D) override {}
  // Queues a state at the point carrying the current holder.
  // `doppelt` marks a press as the device handler marks one soon after the last and near it.
  void zustand(int x, int y, bool links = false, bool geaendert = false, bool doppelt = false)
  {
    CMausZustand z = aktuell;
    z.setX(x);
    z.setY(y);
    z.setLinks(links);
    z.setLinksGeradeGeaendert(geaendert);
    z.setLinkerDoppelKlick(doppelt);
    if (!schlange.empty())
    {
      z.setViewDieEingabeHat(nullptr);
      z.setViewLetzterKlick(nullptr);
    }
    schlange.push_back(z);
  }
  std::deque<CMausZustand> schlange;
  CMausZustand aktuell;
  CRechteck bereich;
};

struct SToolTipZeuge
{
  void wenn(CTView * view) { views.push_back(view); }
  std::vector<CTView *> views;
};
} // namespace

class CEingabeTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    tastatur = new CTestTastatur;
    maus = new CTestMaus;
    eingabe = std::make_unique<CEingabe>(maus, tastatur);
    wurzel = std::make_unique<CProtokollHauptView>(protokoll);
    eingabe->setView(wurzel.get());
  }
  void TearDown() override
  {
    wurzel.reset();
    eingabe.reset();
  }
  CProtokollView * kind(CTView & mutter, const std::string & name, const CRechteck & r)
  {
    auto * v = new CProtokollView(name, r, protokoll);
    mutter.fuegeZu(v);
    return v;
  }

  CPavrinTestUmgebung u;
  CTestTastatur * tastatur = nullptr;
  CTestMaus * maus = nullptr;
  std::unique_ptr<CEingabe> eingabe;
  std::unique_ptr<CProtokollHauptView> wurzel;
  std::vector<std::string> protokoll;
};

TEST(CMausZustandTest, TextFormUndNeueAufloesungBeimLesen)
{
  CHelfer::reset();
  CHelfer::setAufloesung(800, 600);
  CMausZustand z;
  z.setX(400);
  z.setY(150);
  z.setLinks(true);
  z.setLinksGeradeGeaendert(true);
  z.setRelativeMausPosition(CIntvector2D(400, 150));
  std::ostringstream aus;
  aus << z;
  EXPECT_EQ(aus.str(), "J N N J N N N 0.5 0.25 0 0.5 0.25 ");
  CHelfer::setAufloesung(1024, 768);
  CMausZustand gelesen;
  std::istringstream ein("N N J N N J X 0.5 0.25 -3 0.1 0.9 ");
  gelesen.setLinkerDoppelKlick(true);
  ein >> gelesen;
  EXPECT_TRUE(gelesen.wurdeRechteMausTasteGedrueckt());
  EXPECT_FALSE(gelesen.istLinkeMausTasteGedrueckt());
  EXPECT_EQ(gelesen.getMausPosition(), CIntvector2D(512, 192));
  EXPECT_EQ(gelesen.getMausRadPosition(), -3);
  EXPECT_EQ(gelesen.getRelativeMausPosition(), CIntvector2D(102, 691));
  CMausZustand doppel;
  doppel.setLinkerDoppelKlick(true);
  std::istringstream mitX("J N N J N N X 0 0 0 0 0 ");
  mitX >> doppel;
  EXPECT_TRUE(doppel.wurdeLinkeMausTasteDoppeltGeklickt()); // an unknown flag letter keeps the flag
  CHelfer::reset();
}

TEST_F(CEingabeTest, DieTiefsteJuengsteUndichteViewBekommtDenZustand)
{
  CProtokollView * a = kind(*wurzel, "A", CRechteck(100, 100, 200, 200));
  CProtokollView * a1 = kind(*a, "A1", CRechteck(10, 10, 50, 50));
  CProtokollView * b = kind(*wurzel, "B", CRechteck(150, 150, 200, 200)); // later, over A
  (void)a1;
  maus->zustand(170, 170);
  eingabe->bearbeiteEingabe();
  // B takes the mouse input from the root, which hears that it lost it.
  EXPECT_EQ(protokoll, (std::vector<std::string>{"Weg W", "Maus B 20,20", "Pfad B", "Pfad W", "Taste B", "Taste A1", "Taste A",
                                                 "Taste W"}));
  // A transparent later sibling lets it through to the earlier one, and on to A's child.
  protokoll.clear();
  b->durchsichtig = true;
  maus->zustand(170, 170);
  eingabe->bearbeiteEingabe();
  EXPECT_EQ(protokoll[0], "Weg B");
  EXPECT_EQ(protokoll[1], "Maus A 70,70");
  // Not wanting input keeps a view and its children out: the parent handles it.
  protokoll.clear();
  a->setWillDieEingabeHaben(false);
  maus->zustand(115, 115);
  eingabe->bearbeiteEingabe();
  EXPECT_EQ(protokoll[1], "Maus W 115,115");
}

TEST_F(CEingabeTest, DerHalterWechseltNurMitLosgelassenerLinkerTaste)
{
  CProtokollView * a = kind(*wurzel, "A", CRechteck(0, 0, 100, 100));
  CProtokollView * b = kind(*wurzel, "B", CRechteck(200, 0, 100, 100));
  SToolTipZeuge zeuge;
  CEreignisBehandler1<SToolTipZeuge, CTView *> behandler(&zeuge, &SToolTipZeuge::wenn);
  CTView::anmeldenAnToolTipAnzeigen(&behandler);
  maus->zustand(10, 10);
  maus->zustand(10, 10, true, true);
  maus->zustand(210, 10, true); // dragged onto B with the button held
  eingabe->bearbeiteEingabe();
  EXPECT_EQ(maus->aktuell.getViewDieEingabeHat(), a);
  EXPECT_EQ(zeuge.views, (std::vector<CTView *>{a, a, b}));
  maus->zustand(210, 10, false, true);
  eingabe->bearbeiteEingabe();
  EXPECT_EQ(maus->aktuell.getViewDieEingabeHat(), b);
  CTView::abmeldenVonToolTipAnzeigen(&behandler);
  // The holder dies: the state forgets it at once.
  wurzel->entferne(b);
  EXPECT_EQ(maus->aktuell.getViewDieEingabeHat(), nullptr);
}

// A press belongs to the view under it, also when the move onto that view comes in the same state;
// the button held keeps it there. The second press of a double click stays with the view that took the
// first, wherever the pointer is by then (a window that stepped aside leaves the map beneath it); a
// quick press after a press on another view is a plain press of the view under it.
TEST_F(CEingabeTest, EinDruckGehoertDerViewUnterIhm)
{
  CProtokollView * a = kind(*wurzel, "A", CRechteck(0, 0, 100, 100));
  CProtokollView * b = kind(*wurzel, "B", CRechteck(200, 0, 100, 100));
  maus->zustand(10, 10);
  maus->zustand(210, 10, true, true); // onto B and pressed in one state
  eingabe->bearbeiteEingabe();
  EXPECT_EQ(maus->aktuell.getViewDieEingabeHat(), b);
  maus->zustand(10, 10, true); // dragged onto A, held
  maus->zustand(10, 10, false, true);
  eingabe->bearbeiteEingabe();
  EXPECT_EQ(maus->aktuell.getViewLetzterKlick(), b);
  // A click on A, then the second press of a double click lands on B.
  maus->zustand(10, 10, true, true);
  maus->zustand(10, 10, false, true);
  maus->zustand(210, 10);
  eingabe->bearbeiteEingabe();
  EXPECT_EQ(maus->aktuell.getViewDieEingabeHat(), b) << "the pointer over B while no button is held";
  maus->zustand(210, 10, true, true, true);
  eingabe->bearbeiteEingabe();
  EXPECT_EQ(maus->aktuell.getViewDieEingabeHat(), a) << "the second click stays with A";
  maus->zustand(210, 10, false, true);
  // B's own double click is B's.
  maus->zustand(210, 10, true, true);
  maus->zustand(210, 10, false, true);
  maus->zustand(210, 10, true, true, true);
  eingabe->bearbeiteEingabe();
  EXPECT_EQ(maus->aktuell.getViewDieEingabeHat(), b);
  maus->zustand(210, 10, false, true);
  eingabe->bearbeiteEingabe();
}

TEST_F(CEingabeTest, EinExklusiverAnspruchSperrtDenNormalenDurchlauf)
{
  CProtokollView * feld = kind(*wurzel, "Feld", CRechteck(0, 0, 10, 10));
  kind(*wurzel, "Knopf", CRechteck(20, 0, 10, 10));
  feld->willExklusiv = true;
  eingabe->bearbeiteEingabe();
  eingabe->bearbeiteEingabe();
  for (const std::string & eintrag : protokoll)
    EXPECT_EQ(eintrag.rfind("Taste", 0), std::string::npos) << eintrag;
  // The claiming view ends: the keyboard reaches every view again.
  feld->willExklusiv = false;
  wurzel->entferne(feld);
  EXPECT_EQ(eingabe->getTastaturZustand()->getExklusiverNutzer(), nullptr);
  protokoll.clear();
  eingabe->bearbeiteEingabe();
  EXPECT_EQ(protokoll, (std::vector<std::string>{"Taste Knopf", "Taste W"}));
}

TEST_F(CEingabeTest, ModifikatorenFragenDieTastaturNachKombinationen)
{
  CMausZustand ohne;
  EXPECT_FALSE(ohne.istSTRGGedrueckt() || ohne.istSHIFTGedrueckt() || ohne.istALTGedrueckt());
  CMausZustand mit(tastatur);
  tastatur->unten = {STastenBlick::shiftStrg};
  EXPECT_TRUE(mit.istSTRGGedrueckt());
  EXPECT_TRUE(mit.istSHIFTGedrueckt());
  EXPECT_FALSE(mit.istALTGedrueckt());
  tastatur->unten = {STastenBlick::shiftAlt};
  EXPECT_TRUE(mit.istALTGedrueckt());
  EXPECT_FALSE(mit.istSTRGGedrueckt());
}
