/*
 * Drives a spin button through its two knobs and checks the stored value, the shown text and the
 * events it fires. The fixture hangs one spinner into the root view and collects each value from
 * its change event in werte, so a test can tell a step that fired from one that did not. hoch and
 * runter play a press and then a release, because the step comes with the release. The tests share
 * this one spinner only within a test, where limits, exclusions and recorded values carry over
 * from one step to the next.
 */
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/controls/CSpinButton.h"
#include "gui/framework/controls/tests/KnopfTestHilfen.h"
#include "gui/framework/views/CTextFeld.h"

namespace
{
class CSpinButtonTest : public CKnopfTestBasis
{
protected:
  CSpinButtonTest()
  {
    CViewRechteck r(CRechteck(0, 0, 200, 20));
    spin = new CSpinButton(r, "", "an.png", "an.png", "normal.png", "normal.png", 0);
    wurzel().fuegeZu(spin);
    mpWerte = std::make_unique<CEreignisBehandler1<CSpinButtonTest, int>>(this, &CSpinButtonTest::wennWert);
    spin->getEreignisAenderungWert().anmelden(mpWerte.get());
  }
  // The event was given a raw pointer, so the handler is signed off before mpWerte frees it.
  ~CSpinButtonTest() override { spin->getEreignisAenderungWert().abmelden(mpWerte.get()); }

  void hoch()
  {
    klick(*spin->getKnopfHoch(), true);
    klick(*spin->getKnopfHoch(), false);
  }
  void runter()
  {
    klick(*spin->getKnopfRunter(), true);
    klick(*spin->getKnopfRunter(), false);
  }

  CSpinButton * spin;
  std::vector<int> werte;

private:
  void wennWert(int wert) { werte.push_back(wert); }

  std::unique_ptr<CEreignisBehandler1<CSpinButtonTest, int>> mpWerte;
};
} // namespace

TEST_F(CSpinButtonTest, AufbauUndErsteAnzeige)
{
  EXPECT_EQ(spin->getWert(), 0);
  EXPECT_EQ(spin->getUntereGrenze(), 0);
  EXPECT_EQ(spin->getObereGrenze(), 1);
  // Caption over the left half, down button from the middle, value between, up button at the right.
  EXPECT_EQ(static_cast<const CRechteck &>(spin->getKnopfHoch()->getViewRechteck()), CRechteck(180, 0, 20, 20));
  EXPECT_EQ(static_cast<const CRechteck &>(spin->getKnopfRunter()->getViewRechteck()), CRechteck(100, 0, 20, 20));
  // The value gets what the buttons leave of the right half: 100 - 20 - 20 = 60, starting at 100 +
  // 20 = 120.
  EXPECT_EQ(static_cast<const CRechteck &>(spin->getAuswahlTextAnzeige()->getViewRechteck()), CRechteck(120, 0, 60, 20));
  EXPECT_EQ(spin->getAuswahlTextAnzeige()->getText(), L"");
  spin->setBeschriftungsText(L"Tempo");
  EXPECT_EQ(spin->getBeschriftungsAnzeige()->getText(), L"Tempo");
  EXPECT_EQ(spin->getAuswahlTextAnzeige()->getText(), L"0");
}

TEST_F(CSpinButtonTest, SchritteUeberspringenAusgeschlosseneWerteOhneUmlauf)
{
  struct SFall
  {
    int unten, oben, start;
    std::vector<int> aus;
    bool aufwaerts;
    int ergebnis;
    bool feuert;
  };
  // From 1 upwards with 2 and 3 excluded the next value is 4. With 4 and 5 excluded, 3 has nowhere
  // to go: it stays, yet the event fires, whereas at the limit itself nothing fires. A start of 9
  // above the limit 5 is kept; down from there skips the excluded 8 and lands on 7, not on 5. With
  // limits 0 and -1 neither direction moves.
  const std::vector<SFall> faelle = {
    {0, 1, 0, {}, true, 1, true},         {0, 1, 1, {}, true, 1, false},       {0, 1, 0, {}, false, 0, false},
    {0, 5, 1, {2, 3}, true, 4, true},     {0, 5, 4, {2, 3}, false, 1, true},   {0, 5, 3, {4, 5}, true, 3, true},
    {0, 5, 9, {}, true, 9, false},        {0, 5, 9, {8}, false, 7, true},      {0, -1, 0, {}, true, 0, false},
    {0, -1, 0, {}, false, 0, false}};
  for (const SFall & f : faelle)
  {
    // The spinner is shared by all cases, so the exclusions of the previous one have to go first.
    spin->macheAlleAnwaehlbar();
    spin->setUntereGrenze(f.unten);
    spin->setObereGrenze(f.oben);
    for (int w : f.aus)
      spin->fuegeNichtAnwaehlbarkeitZu(w);
    spin->setWert(f.start);
    // Cleared after setWert, so that only events from the click are compared.
    werte.clear();
    f.aufwaerts ? hoch() : runter();
    EXPECT_EQ(spin->getWert(), f.ergebnis) << f.start << (f.aufwaerts ? " hoch" : " runter");
    EXPECT_EQ(werte, f.feuert ? std::vector<int>{f.ergebnis} : std::vector<int>{}) << f.start;
    if (f.feuert)
    {
      EXPECT_EQ(spin->getAuswahlTextAnzeige()->getText(), std::to_wstring(f.ergebnis));
    }
  }
}

TEST_F(CSpinButtonTest, HaltenShiftUndAusgegraut)
{
  spin->setObereGrenze(5);
  // Held, it steps once when released.
  klick(*spin->getKnopfHoch(), true);
  klick(*spin->getKnopfHoch(), true, false);
  EXPECT_EQ(spin->getWert(), 0);
  klick(*spin->getKnopfHoch(), false);
  EXPECT_EQ(spin->getWert(), 1);
  // A release with Shift goes to the second function: no step.
  klick(*spin->getKnopfHoch(), true);
  tastatur.gehalten = {STastenBlick::shift};
  klick(*spin->getKnopfHoch(), false);
  // Without this the later clicks would still count as made with Shift.
  tastatur.gehalten.clear();
  EXPECT_EQ(spin->getWert(), 1);
  spin->setAusgegraut(true);
  hoch();
  runter();
  EXPECT_EQ(spin->getWert(), 1);
  // The default restores without an event; ausloesen fires the value as it is.
  werte.clear();
  spin->setDefaultWert(3);
  EXPECT_EQ(spin->getAuswahlTextAnzeige()->getText(), L"3");
  spin->ausloesen();
  EXPECT_EQ(werte, (std::vector<int>{3}));
  // A spinner without width makes full-width buttons instead of dividing by its width.
  CViewRechteck leer(CRechteck(0, 0, 0, 20));
  CSpinButton schmal(leer, "", "an.png", "an.png", "normal.png", "normal.png", 0);
  EXPECT_EQ(schmal.getKnopfHoch()->getBreite(), 0);
}
