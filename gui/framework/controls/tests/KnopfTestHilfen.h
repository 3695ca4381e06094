#pragma once

// Test aids of the controls: a click through a root view, a keyboard whose keys the test holds, a sound
// engine that writes down what it plays, an event witness, and a fixture with a drawn root view.

#include "foundation/CEreignis1.h"
#include "foundation/CEreignisBehandler1.h"
#include "gui/framework/input/CMausZustand.h"
#include "gui/framework/input/CTastaturZustand.h"
#include "gui/framework/input/ITastaturVerarbeiter.h"
#include "gui/framework/surfaces/CGUIFabrik.h"
#include "gui/framework/surfaces/CZeichenflaechenFabrik.h"
#include "gui/framework/tests/PavrinTestUmgebung.h"
#include "sound/CTonEngine.h"
#include "sound/tests/StummeTonEngines.h"

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

// A left click at a point of a root view, as the main view hands the mouse states on: the pointer
// comes over it first (only a free mouse can make a view the holder), the button goes down, then up;
// each state carries the holder the one before left.
inline void klickeDurchWurzel(IUnterView & wurzel, const CIntvector2D & punkt, ITastaturVerarbeiter * tastatur)
{
  IView * halter = nullptr;
  for (const auto & [links, geaendert] : {std::pair{false, false}, std::pair{true, true}, std::pair{false, true}})
  {
    CMausZustand m(tastatur);
    m.setLinks(links);
    m.setLinksGeradeGeaendert(geaendert);
    m.setRelativeMausPosition(punkt);
    m.setViewDieEingabeHat(halter);
    wurzel.verteileMausEingabe(&m);
    halter = m.getViewDieEingabeHat();
  }
}

// Where a view lies inside a root view: its offset added up along the path from the root. False when
// the view is not below the root; `position` then keeps what it was.
inline bool findeViewPosition(IUnterView & mutter, const IUnterView * ziel, CIntvector2D & position)
{
  for (IUnterView * kind : mutter.getUnterViewListe())
  {
    CIntvector2D hier = position + kind->getPosition();
    if (kind == ziel || findeViewPosition(*kind, ziel, hier))
    {
      position = hier;
      return true;
    }
  }
  return false;
}

// Keys are held while in `gehalten`; "just pressed" is answered from `gerade`.
class CKnopfTestTastatur : public ITastaturVerarbeiter
{
public:
  void verarbeiteWndTastaturMsg(unsigned int, unsigned int, long) override {}
  void verarbeiteDITastatur() override {}
  bool istTasteGedrueckt(int taste) override { return gehalten.count(taste) > 0; }
  bool wurdeTasteGeradeGedrueckt(int taste, bool) override { return gerade.count(taste) > 0; }
  bool wurdeTasteGeradeLosgelassen(int taste) override { return losgelassen.count(taste) > 0; }
  void aquiriereTastatur() override {}
  void reset() override
  {
    gehalten.clear();
    gerade.clear();
    losgelassen.clear();
    getippt.clear();
  }
  bool liefertGetippterText() const override { return mitText; }
  std::wstring getGetippterText() const override { return getippt; }
  std::set<int> gehalten;
  std::set<int> gerade;
  std::set<int> losgelassen;
  bool mitText = false; // as the real keyboard: the characters of a frame come as text
  std::wstring getippt;
};

class CKnopfTestSoundEngine : public CStummeSoundEngine
{
public:
  void playSound(const std::string & name) override { gespielt.push_back(name); }
  std::vector<std::string> gespielt;
};

// Writes "<name>:1" or "<name>:0" for every value an event fires.
class CEreignisZeuge
{
public:
  CEreignisZeuge(std::vector<std::string> & protokoll, std::string name, CEreignis1<bool> & ereignis)
    : mProtokoll(protokoll), mName(std::move(name)), mEreignis(ereignis),
      mBehandler(std::make_unique<CEreignisBehandler1<CEreignisZeuge, bool>>(this, &CEreignisZeuge::wenn))
  {
    mEreignis.anmelden(mBehandler.get());
  }
  ~CEreignisZeuge() { mEreignis.abmelden(mBehandler.get()); }
  CEreignisZeuge(const CEreignisZeuge &) = delete;
  CEreignisZeuge & operator=(const CEreignisZeuge &) = delete;

private:
  void wenn(bool wert) { mProtokoll.push_back(mName + (wert ? ":1" : ":0")); }

  std::vector<std::string> & mProtokoll;
  std::string mName;
  CEreignis1<bool> & mEreignis;
  std::unique_ptr<CEreignisBehandler1<CEreignisZeuge, bool>> mBehandler;
};

class CKnopfTestBasis : public ::testing::Test
{
protected:
  CKnopfTestBasis()
  {
    u.grafik.fuellungenAufzeichnen = true;
    for (const char * name : {"normal.png", "an.png", "hervor.png", "leer.png", "grafik/leer.png"})
      u.grafik.dateiGroessen[name] = CIntvector2D(40, 20);
    CTonEngine::setSoundEngine(&ton);
    mWurzel = std::make_unique<CTView>(CViewRechteck(CRechteck(0, 0, 800, 600), CIntvector2D(800, 600)));
    u.manager->getGUIFabrik()->dekoriereReal(mWurzel.get(), CFloatVektor2D(1.0f, 1.0f));
    mWurzel->erstelleEigeneZeichenflaeche(u.manager->getZeichenflaechenFabrik().getNullZeichenflaeche());
  }
  ~CKnopfTestBasis() override
  {
    mWurzel.reset();
    CTonEngine::setSoundEngine(nullptr);
  }

  CTView & wurzel() { return *mWurzel; }

  // One mouse state held by `halter`, the point (1, 1) inside it.
  CMausZustand maus(IView * halter, bool links, bool geaendert)
  {
    CMausZustand m(&tastatur);
    m.setLinks(links);
    m.setLinksGeradeGeaendert(geaendert);
    m.setRelativeMausPosition(CIntvector2D(1, 1));
    m.setViewDieEingabeHat(halter);
    return m;
  }
  void klick(IUnterView & view, bool links, bool geaendert = true)
  {
    CMausZustand m = maus(&view, links, geaendert);
    view.verteileMausEingabe(&m);
  }
  void taste(IUnterView & view)
  {
    CTastaturZustand t(&tastatur);
    view.verteileTastaturEingabe(&t);
  }
  // One frame's exclusive walk with the keyboard state that lasts across frames.
  void exklusiv(IUnterView & view) { view.verteileExklusiveTastaturEingabe(&tastaturZustand); }

  CPavrinTestUmgebung u;
  CKnopfTestSoundEngine ton;
  CKnopfTestTastatur tastatur;
  CTastaturZustand tastaturZustand{&tastatur};
  std::vector<std::string> protokoll;

private:
  std::unique_ptr<CTView> mWurzel;
};
