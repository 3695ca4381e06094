/*
 * Checks how AUnterMenue turns layout keys into text fields, command buttons and picture views.
 * The fixture registers rectangles in percent and hangs a menu of 200 x 200 into wurzel(), so one
 * percent is two pixels. The tests call a creation operation with an out pointer and look at the
 * view it delivers. For commands the path runs from a click or key through the button to the
 * menu's own event, whose handler appends the number to befehle.
 */
#include "foundation/CRechteckeVerzeichnis.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/controls/tests/KnopfTestHilfen.h"
#include "gui/framework/decorators/CHintergrundGrafikDekorierer.h"
#include "gui/framework/menus/AUnterMenue.h"
#include "gui/framework/menus/CMenueBefehlEreignisAusloesen.h"
#include "gui/framework/views/CTextFeld.h"

namespace
{
// A menu that opens the creation operations and writes the command numbers it receives.
class CTestUnterMenue : public AUnterMenue
{
public:
  // The handler must exist before the body subscribes it; it calls wennBefehl on this object.
  explicit CTestUnterMenue(const CRechteck & r)
    : AUnterMenue(CViewRechteck(r)),
      mBehandler(std::make_unique<CEreignisBehandler1<CTestUnterMenue, int>>(this, &CTestUnterMenue::wennBefehl))
  {
    ereignis.anmelden(mBehandler.get());
  }
  // Unsubscribes first: mBehandler is declared after ereignis and so is freed before it, and the
  // event would be left with a pointer to a freed handler.
  ~CTestUnterMenue() override { ereignis.abmelden(mBehandler.get()); }

  using AUnterMenue::erstelleBefehlEreignisAusloesen;
  using AUnterMenue::erstelleGrafikAnzeigeObjekt;
  using AUnterMenue::erstelleGrafikObjekt;
  using AUnterMenue::erstelleTextAnzeigeObjekt;
  using AUnterMenue::mpLeereGrafik;

  // Passed to the buttons under test as the event they fire with their number.
  CEreignis1<int> ereignis;
  // Numbers in the order they arrived, so a test sees repeats and order as well as the value.
  std::vector<int> befehle;

private:
  void wennBefehl(int nummer) { befehle.push_back(nummer); }

  std::unique_ptr<CEreignisBehandler1<CTestUnterMenue, int>> mBehandler;
};

// Builds a fresh menu and layout for each test. The layout object ends with the constructor and is
// not handed to the menu, so the tests count on its entries outliving it.
class CUnterMenueTest : public CKnopfTestBasis
{
protected:
  CUnterMenueTest()
  {
    CRechteckeVerzeichnis layout;
    // x, y, width and height in percent of the menu: 10 percent of 200 gives the 20 pixels in the
    // key's name, 11 gives 22 and 20 gives 40.
    layout.setRechteck("Zeile20", CFloatRechteck(0.0f, 0.0f, 50.0f, 10.0f));
    layout.setRechteck("Zeile22", CFloatRechteck(0.0f, 10.0f, 50.0f, 11.0f));
    layout.setRechteck("Zeile40", CFloatRechteck(0.0f, 30.0f, 50.0f, 20.0f));
    layout.setRechteck("Knopf1", CFloatRechteck(0.0f, 50.0f, 50.0f, 25.0f));
    layout.setRechteck("Knopf2", CFloatRechteck(50.0f, 50.0f, 50.0f, 25.0f));
    layout.setRechteck("KnopfText", CFloatRechteck(0.0f, 50.0f, 100.0f, 50.0f));
    menue = new CTestUnterMenue(CRechteck(0, 0, 200, 200));
    wurzel().fuegeZu(menue);
  }
  // Added to wurzel() by raw pointer; the fixture itself does not delete it.
  CTestUnterMenue * menue;
};
} // namespace

TEST_F(CUnterMenueTest, TextGroessePassendZurZeilenZahl)
{
  struct SFall
  {
    const char * schluessel;
    int zeilen;
    // Expected font size; fractions are dropped, so 35 / 2 gives 17 and 19 / 3 gives 6.
    std::uint32_t groesse;
  };
  // Height 20: one line 15, three lines (20 - 1) / 3; 22: 17; 40 on two lines: (40 - 5) / 2. Zero lines
  // count as one instead of dividing by zero.
  for (SFall fall : {SFall{"Zeile20", 1, 15}, SFall{"Zeile20", 3, 6}, SFall{"Zeile22", 1, 17},
                     SFall{"Zeile40", 2, 17}, SFall{"Zeile20", 0, 15}, SFall{"Zeile20", -2, 15}})
  {
    CTextFeld * feld = nullptr;
    menue->erstelleTextAnzeigeObjekt(&feld, fall.schluessel, L"Text", 0x25, 0xFFFFFFFFu, fall.zeilen);
    ASSERT_NE(feld, nullptr);
    EXPECT_EQ(feld->getSchriftGroesse(), fall.groesse) << fall.schluessel << " " << fall.zeilen;
    EXPECT_EQ(feld->getText(), L"Text");
    EXPECT_EQ(feld->getTextFarbe(), 0xFFFFFFFFu);
  }
}

// The two buttons share one event and differ by number, so befehle shows which of them ran and how
// often.
TEST_F(CUnterMenueTest, BefehlsKnopfFeuertSeineNummerEinmalBeimLoslassen)
{
  CMenueBefehlEreignisAusloesen * eins = nullptr;
  CMenueBefehlEreignisAusloesen * zwei = nullptr;
  // Button 1 answers to the key a and has an empty caption; "nie" is not among the layout keys set
  // by the fixture.
  menue->erstelleBefehlEreignisAusloesen(&eins, "Knopf1", STastenBlick::a, "normal.png", "an.png", menue->ereignis,
                                         "Knopf1", 1, L"", "nie");
  menue->erstelleBefehlEreignisAusloesen(&zwei, "Knopf2", 0, "normal.png", "an.png", menue->ereignis, "Knopf2", 2,
                                         L"Zwei", "KnopfText");
  ASSERT_TRUE(eins && zwei);
  // Knopf2 is (50, 50, 50, 25) in percent, which on 200 x 200 gives (100, 100, 100, 50).
  EXPECT_EQ(static_cast<const CRechteck &>(zwei->getViewRechteck()), CRechteck(100, 100, 100, 50));
  EXPECT_EQ(zwei->getKnopf()->getToolTipText(), L"Knopf2");
  // The empty caption field, plus two shaded fields for a caption.
  EXPECT_EQ(eins->getKnopf()->getUnterViewListe().size(), 1u);
  EXPECT_EQ(zwei->getKnopf()->getUnterViewListe().size(), 3u);
  CKnopf & k = *zwei->getKnopf();
  // Neither the press nor the repeated call with true may run the command; it comes with the
  // release.
  klick(k, true);
  klick(k, true, false);
  EXPECT_TRUE(menue->befehle.empty());
  klick(k, false);
  EXPECT_EQ(menue->befehle, (std::vector<int>{2}));
  // Shift on the release goes to the second function, which runs no command; a cancelled press neither.
  klick(k, true);
  tastatur.gehalten = {STastenBlick::shift};
  klick(k, false);
  tastatur.gehalten.clear();
  klick(k, true);
  k.eingabeIstWeg();
  klick(k, false);
  EXPECT_EQ(menue->befehle, (std::vector<int>{2}));
  // The key runs the command like a click.
  tastatur.gehalten = {STastenBlick::a};
  // The first call sees a held and adds 1; the second, with no key held, must add nothing, which
  // leaves {2, 1}.
  taste(*menue);
  tastatur.gehalten.clear();
  taste(*menue);
  EXPECT_EQ(menue->befehle, (std::vector<int>{2, 1}));
}

TEST_F(CUnterMenueTest, BildAnsichtLiegtNachDemMenueAuchBeiAndererMutter)
{
  // The mother is only 50 x 50, so the expected (100, 100, 100, 50) below shows that the rectangle
  // is worked out from the menu's size and not from the mother's.
  auto * mutter = new CTView(CViewRechteck(CRechteck(0, 0, 50, 50)));
  menue->fuegeZu(mutter);
  IGrafikObjekt * bild = nullptr;
  menue->erstelleGrafikObjekt(&bild, "an.png");
  ASSERT_NE(bild, nullptr);
  CHintergrundGrafikDekorierer * deko = nullptr;
  menue->erstelleGrafikAnzeigeObjekt(&deko, "Knopf2", bild, mutter);
  ASSERT_NE(deko, nullptr);
  EXPECT_EQ(mutter->getUnterViewListe().back(), deko);
  EXPECT_EQ(static_cast<const CRechteck &>(deko->getViewRechteck()), CRechteck(100, 100, 100, 50));
  // Without a picture it shows nothing and the blank picture stays the menu's.
  CHintergrundGrafikDekorierer * leer = nullptr;
  menue->erstelleGrafikAnzeigeObjekt(&leer, "Knopf1", nullptr, nullptr);
  EXPECT_EQ(leer->getHintergrundGrafikZeiger(), nullptr);
  // Read before the menu is removed, because the counts below concern what happens to the pictures
  // when it goes: the blank one and the one given to deko must each come back exactly once.
  const IGrafikObjekt * blank = menue->mpLeereGrafik;
  wurzel().entferne(menue);
  EXPECT_EQ(u.grafik.anzahlRecycle(blank), 1);
  EXPECT_EQ(u.grafik.anzahlRecycle(bild), 1);
}
