/*
 * Checks how a menu with three tabs shows one page at a time, through direct selection as well as
 * clicks on the tabs. A test menu fills none, some or all of the page slots of its base class and
 * reports which pages are visible. The same test runs it with no pages, three pages and two pages,
 * so that a tab without a page is covered too.
 */
#include "foundation/CDateiName.h"
#include "foundation/CRechteckeVerzeichnis.h"
#include "gui/framework/controls/CRadioGruppe.h"
#include "gui/framework/controls/CRadioSchalter.h"
#include "gui/framework/controls/tests/KnopfTestHilfen.h"
#include "gui/framework/menus/AMenueMit3UnterMenues.h"

namespace
{
class CTestDreiSeiten : public AMenueMit3UnterMenues
{
public:
  explicit CTestDreiSeiten(int seiten)
    : AMenueMit3UnterMenues(CDateiName(std::string("normal.png")), CDateiName(std::string("an.png")),
                            CDateiName(std::string("normal.png")), CDateiName(std::string("an.png")),
                            CDateiName(std::string("normal.png")), CDateiName(std::string("an.png")))
  {
    // Pointers to the base class's own members let one loop fill the first slots. seiten must lie
    // in 0 to 3, as a larger number would run past the array; slots left over count as empty.
    IUnterView ** ziele[] = {&mpUnterMenue1, &mpUnterMenue2, &mpUnterMenue3};
    for (int i = 0; i < seiten; ++i)
    {
      *ziele[i] = new CTView(CViewRechteck(CRechteck(0, 40, 100, 100)));
      fuegeZu(*ziele[i]);
    }
  }
  using AMenueMit3UnterMenues::mpRadioGruppe;
  using AMenueMit3UnterMenues::mpSchalter1;
  using AMenueMit3UnterMenues::mpSchalter2;
  using AMenueMit3UnterMenues::mpSchalter3;
  using AMenueMit3UnterMenues::mpUnterMenue1;
  using AMenueMit3UnterMenues::mpUnterMenue2;
  using AMenueMit3UnterMenues::mpUnterMenue3;

  // Empty slots are left out, so the result is as long as the number of pages: a menu with two
  // pages gives two values.
  std::vector<bool> sichtbar()
  {
    std::vector<bool> s;
    for (IUnterView * seite : {mpUnterMenue1, mpUnterMenue2, mpUnterMenue3})
      if (seite != nullptr)
        s.push_back(seite->istSichtbar());
    return s;
  }
};

class CMenueMit3UnterMenuesTest : public CKnopfTestBasis
{
protected:
  // The tabs stand side by side, each 30 % wide, at 0, 30 and 60 % of the control strip.
  CMenueMit3UnterMenuesTest()
  {
    CRechteckeVerzeichnis layout;
    layout.setRechteck("Menue", CFloatRechteck(10.0f, 10.0f, 50.0f, 50.0f));
    layout.setRechteck("MenueSteuerung", CFloatRechteck(0.0f, 0.0f, 100.0f, 10.0f));
    for (int i = 1; i <= 3; ++i)
      layout.setRechteck("MenueSteuerungButton" + std::to_string(i),
                         CFloatRechteck(static_cast<float>(i - 1) * 30.0f, 0.0f, 30.0f, 100.0f));
  }
};
} // namespace

TEST_F(CMenueMit3UnterMenuesTest, ReiterZeigenIhreSeiteUndFremdeNummernNichts)
{
  auto * leer = new CTestDreiSeiten(0);
  wurzel().fuegeZu(leer);
  // At the screen's "Menue" rectangle, tab 1 on, no pages.
  EXPECT_EQ(static_cast<const CRechteck &>(leer->getViewRechteck()), CRechteck(80, 60, 400, 300));
  EXPECT_TRUE(leer->mpSchalter1->getSchaltZustand());
  EXPECT_EQ(leer->mpRadioGruppe->getAnzahlElemente(), 3);
  // Without pages a selection still moves the switches, and turning on tab 2 turns tab 1 off.
  leer->selektiereSchalter(2);
  EXPECT_TRUE(leer->mpSchalter2->getSchaltZustand());
  EXPECT_FALSE(leer->mpSchalter1->getSchaltZustand());

  auto * menue = new CTestDreiSeiten(3);
  wurzel().fuegeZu(menue);
  menue->selektiereSchalter(1);
  EXPECT_EQ(menue->sichtbar(), (std::vector<bool>{true, false, false}));
  klick(*menue->mpSchalter3, true);
  EXPECT_EQ(menue->sichtbar(), (std::vector<bool>{false, false, true}));
  // A second click on the tab that is already on must neither switch it off nor hide its page.
  klick(*menue->mpSchalter3, true);
  EXPECT_EQ(menue->sichtbar(), (std::vector<bool>{false, false, true}));
  // Numbers outside 1..3 change nothing; tab 1 again shows page 1 even when its switch is already on.
  for (int nummer : {0, 4, -1})
    menue->selektiereSchalter(nummer);
  EXPECT_EQ(menue->sichtbar(), (std::vector<bool>{false, false, true}));
  menue->mpUnterMenue1->setSichtbar(false);
  // Page 3 is showing, so the first call changes the tab, while the second meets switch 1 already
  // on and must keep page 1 visible.
  menue->selektiereSchalter(1);
  menue->selektiereSchalter(1);
  EXPECT_EQ(menue->sichtbar(), (std::vector<bool>{true, false, false}));

  // Two pages: the third tab hides both.
  auto * zwei = new CTestDreiSeiten(2);
  wurzel().fuegeZu(zwei);
  zwei->selektiereSchalter(3);
  EXPECT_EQ(zwei->sichtbar(), (std::vector<bool>{false, false}));
  // Coming back from the tab without a page shows page 2 again and leaves page 1 hidden.
  zwei->selektiereSchalter(2);
  EXPECT_EQ(zwei->sichtbar(), (std::vector<bool>{false, true}));
  // Destroyed with all its parts.
  EXPECT_TRUE(wurzel().entferne(zwei));
}
