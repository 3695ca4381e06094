/*
 * Tests the single-player menu: which chooser its switches open, what the direct-start text and
 * the first-tutorial flag open unasked, and where the back button leads. Some tests go through the
 * controller from the base fixture, others build the menu alone. The direct-start text and the
 * flag are global and are set before the object under test is built, because the menus act on them
 * during construction.
 */
#include "foundation/CHelfer.h"
#include "gui/framework/controls/CRadioSchalter.h"
#include "gui/framework/input/CTastaturZustand.h"
#include "gui/framework/menus/CMenueBefehlEreignisAusloesen.h"
#include "gui/startscreens/CEinzelSpielerMenue.h"
#include "gui/startscreens/CFreiesSpielMenue.h"
#include "gui/startscreens/CKampagneMenue.h"
#include "gui/startscreens/CKapitelAnzeiger.h"
#include "gui/startscreens/CSpielLadenMenue.h"
#include "gui/startscreens/CSzenarienAnzeiger.h"
#include "gui/startscreens/CTutorialMenue.h"
#include "gui/startscreens/tests/StartBildschirmTestHilfen.h"
#include "simulation/core/CKampagne.h"

namespace
{
struct SEinzelTasten : KTasten
{
  static constexpr int freiesSpiel = mcTC_StartScreen_FreiesSpiel;
};

class CEinzelSpielerMenueTest : public CStartBildschirmTestBasis
{
protected:
  // Builds the controller only if the test has not done so, then switches to menu 1, which has to
  // be the single-player menu for the cast to hold. The returned screen is the controller's
  // current one, so the reference is meant for use until the menu changes.
  CEinzelSpielerMenue & einzel()
  {
    if (!steuerung)
      baueSteuerung();
    steuerung->aendereMenue(1);
    return *dynamic_cast<CEinzelSpielerMenue *>(steuerung->getAktuellerScreen());
  }
  static void an(CRadioSchalter & schalter) { schalter.setSchaltZustand(true); }
};
} // namespace

// Fresh: the invisible switch is on, no chooser. Each kind shows its chooser; another kind replaces it.
TEST_F(CEinzelSpielerMenueTest, SchalterZeigenIhreAuswahl)
{
  CEinzelSpielerMenue & m = einzel();
  EXPECT_EQ(m.getUnterMenue(), nullptr);
  // The switches exclude one another, so the dummy holds the on state while none of the four
  // visible ones is chosen.
  EXPECT_TRUE(m.getSchalterDummy()->getSchaltZustand());
  EXPECT_FALSE(m.getSchalterDummy()->istSichtbar()) << "its on state would show as a mark";
  for (CRadioSchalter * s : {m.getSchalterTutorial(), m.getSchalterKampagne(), m.getSchalterFreiesSpiel(),
                             m.getSchalterSpielLaden()})
  {
    EXPECT_FALSE(s->getSchaltZustand());
    EXPECT_FALSE(s->istAusgegraut());
  }

  an(*m.getSchalterTutorial());
  EXPECT_NE(dynamic_cast<CTutorialMenue *>(m.getUnterMenue()), nullptr);
  EXPECT_FALSE(m.getSchalterDummy()->getSchaltZustand());
  an(*m.getSchalterKampagne());
  EXPECT_NE(dynamic_cast<CKampagneMenue *>(m.getUnterMenue()), nullptr);
  EXPECT_FALSE(m.getSchalterTutorial()->getSchaltZustand());
  // getUnterMenue names only the current chooser, so the child views are counted as well: a
  // tutorial chooser left behind would make this 2.
  int auswahlen = 0;
  for (IUnterView * kind : m.getUnterViewListe())
    auswahlen += dynamic_cast<AKampagnenGrundMenue *>(kind) != nullptr ? 1 : 0;
  EXPECT_EQ(auswahlen, 1) << "the tutorial chooser is gone";
  an(*m.getSchalterSpielLaden());
  EXPECT_NE(dynamic_cast<CSpielLadenMenue *>(m.getUnterMenue()), nullptr);

  // The free-game key switches the free-game switch on.
  tastatur.gehalten = {SEinzelTasten::freiesSpiel};
  // The key is entered as held and as newly pressed, and then sent through the controller, so the
  // whole way from keyboard to switch is covered.
  tastatur.gerade = {SEinzelTasten::freiesSpiel};
  CTastaturZustand t(&tastatur);
  steuerung->verteileTastaturEingabe(&t);
  EXPECT_TRUE(m.getSchalterFreiesSpiel()->getSchaltZustand());
  EXPECT_NE(dynamic_cast<CFreiesSpielMenue *>(m.getUnterMenue()), nullptr);
}

// The direct-start text opens the tutorial or campaign chooser; any other text opens none.
TEST_F(CEinzelSpielerMenueTest, DirekterStartOeffnetDieAuswahl)
{
  // "Nein" is the text for no direct start and "Irgendwas" an unknown one; for both, all four
  // comparisons below expect false.
  for (const char * direkt : {"Tutorial", "Kampagne", "Nein", "Irgendwas"})
  {
    CPavrinManager::setStarteZumSzenarioDurch(direkt);
    CEinzelSpielerMenue m(CViewRechteck(CRechteck(0, 0, 800, 600)));
    const std::string d = direkt;
    EXPECT_EQ(m.getSchalterTutorial()->getSchaltZustand(), d == "Tutorial") << d;
    EXPECT_EQ(m.getSchalterKampagne()->getSchaltZustand(), d == "Kampagne") << d;
    EXPECT_EQ(dynamic_cast<CTutorialMenue *>(m.getUnterMenue()) != nullptr, d == "Tutorial") << d;
    EXPECT_EQ(dynamic_cast<CKampagneMenue *>(m.getUnterMenue()) != nullptr, d == "Kampagne") << d;
  }
}

// After a campaign game the whole way opens by itself: controller, single-player menu, campaign
// chooser at the chapter to play, and its next scenario's page.
TEST_F(CEinzelSpielerMenueTest, DirektstartFolgeDerBildschirme)
{
  // Set before the controller is built, which then has to pick the single-player screen itself; no
  // aendereMenue call helps here.
  CPavrinManager::setStarteZumSzenarioDurch("Kampagne");
  baueSteuerung();
  auto * m = dynamic_cast<CEinzelSpielerMenue *>(steuerung->getAktuellerScreen());
  ASSERT_NE(m, nullptr);
  auto * kampagne = dynamic_cast<CKampagneMenue *>(m->getUnterMenue());
  ASSERT_NE(kampagne, nullptr);
  CKapitelAnzeiger & seite = *kampagne->getKapitelAnzeiger();
  // Compares addresses: the page must show the campaign's own current chapter, not a copy of it.
  EXPECT_EQ(seite.getKapitel(), &kampagne->getKampagne().getAktuellesKapitel());
  EXPECT_NE(dynamic_cast<CSzenarienAnzeiger *>(seite.getSzenarioAnzeiger()), nullptr);

  // With the first-tutorial flag the tutorial's first lesson is open at once.
  CPavrinManager::setStarteZumSzenarioDurch("Nein");
  // With the text back at "Nein", only this flag can be what opens the tutorial.
  CHelfer::schalteGlobalesFlagEin("ErsteTutorialSofortStarten");
  CEinzelSpielerMenue tutorial(CViewRechteck(CRechteck(0, 0, 800, 600)));
  auto * t = dynamic_cast<CTutorialMenue *>(tutorial.getUnterMenue());
  ASSERT_NE(t, nullptr);
  EXPECT_NE(dynamic_cast<CSzenarienAnzeiger *>(t->getKapitelAnzeiger()->getSzenarioAnzeiger()), nullptr);
}

TEST_F(CEinzelSpielerMenueTest, ZurueckZeigtDasHauptmenue)
{
  CEinzelSpielerMenue & m = einzel();
  // A chooser is opened first, so the test shows that the back button leaves the whole menu and
  // not just the chooser.
  an(*m.getSchalterKampagne());
  m.getKnopfZurueck()->loeseBefehlAus();
  // Asked of the controller rather than of m, since the screen behind m has been replaced by now.
  EXPECT_EQ(steuerung->getAktuellesMenue(), 0);
  EXPECT_EQ(dynamic_cast<CEinzelSpielerMenue *>(steuerung->getAktuellerScreen()), nullptr);
}
