// Escape goes back one screen from every start screen: the controller's own list of screens, each
// screen's parent, the sub-screens each choosing screen offers, and the pages that a chapter browser's
// entries open. A screen added later without a parent, or a page that Escape does not close, fails here.

#include "gui/framework/controls/CRadioGruppe.h"
#include "gui/framework/controls/CRadioSchalter.h"
#include "gui/framework/controls/CTastaturEingabeFeld.h"
#include "gui/framework/menus/CMenueBefehlEreignisAusloesen.h"
#include "gui/lobby/CSpielerNameMenue.h"
#include "gui/lobby/tests/LobbyTestHilfen.h"
#include "gui/startscreens/AKampagnenGrundMenue.h"
#include "gui/startscreens/AUnterMenueWahlScreen.h"
#include "gui/startscreens/CKapitelAnzeiger.h"

namespace
{
struct SMenueTasten : KTasten
{
  using KTasten::mcTC_ESC;
};

// Latches as the keyboard handler does: the first view that takes a press has it, the views above it
// in the same walk see none.
class CEinmalTastatur : public CKnopfTestTastatur
{
public:
  bool wurdeTasteGeradeGedrueckt(int taste, bool einmal) override
  {
    if (gerade.count(taste) == 0)
      return false;
    if (einmal)
      gerade.erase(taste);
    return true;
  }
};

class CMenueEscapeTest : public CLobbyTestBasis
{
protected:
  // One press of Escape through the controller, as the input facade walks a key state: the exclusive
  // walk, and the normal one unless a view keeps the keyboard.
  void escape()
  {
    CEinmalTastatur taste;
    taste.gehalten = {SMenueTasten::mcTC_ESC};
    taste.gerade = {SMenueTasten::mcTC_ESC};
    CTastaturZustand zustand(&taste);
    zustand.setTastaturSollExklusivGenutztWerden(mpExklusiv);
    steuerung->verteileExklusiveTastaturEingabe(&zustand);
    if (zustand.getExklusiverNutzer() == nullptr)
      steuerung->verteileTastaturEingabe(&zustand);
    mpExklusiv = zustand.getExklusiverNutzer();
  }
  // Every entry of the chapter shown that can be chosen opens its page; Escape closes that page and
  // leaves the browser as it was.
  void pruefeSeiten(AUnterMenueWahlScreen & wahl, AKampagnenGrundMenue & browser)
  {
    CKapitelAnzeiger & seite = *browser.getKapitelAnzeiger();
    for (int i = 0; i < CKapitelAnzeiger::getAnzahlFilmStreifen(); ++i)
    {
      CMenueBefehlEreignisAusloesen * eintrag = seite.getSzenarioKnopf(i);
      if (eintrag == nullptr || eintrag->getKnopf()->istAusgegraut())
        continue;
      SCOPED_TRACE("Eintrag " + std::to_string(i));
      klicke(*steuerung, *eintrag);
      ++mSeiten;
      ASSERT_NE(seite.getSzenarioAnzeiger(), nullptr);
      ASSERT_TRUE(seite.getSzenarioAnzeiger()->istSichtbar());
      escape();
      EXPECT_FALSE(seite.getSzenarioAnzeiger() != nullptr && seite.getSzenarioAnzeiger()->istSichtbar());
      EXPECT_EQ(wahl.getUnterMenue(), &browser);
    }
  }

  CTView * mpExklusiv = nullptr;
  int mSeiten = 0; // pages opened from chapter entries
};
} // namespace

TEST_F(CMenueEscapeTest, EscapeFuehrtAusJedemStartBildschirmEinenSchrittZurueck)
{
  using C = CHauptMenueHinterGurndUndSteuerung;
  baueSteuerung();
  int gesehen = 0;
  for (int nummer = C::mcHauptMenue; nummer <= C::mcProgrammEnde; ++nummer)
  {
    if (!C::gibtEsScreen(nummer))
      continue;
    SCOPED_TRACE("Menue " + std::to_string(nummer));
    ++gesehen;
    steuerung->aendereMenue(C::mcHauptMenue);
    steuerung->aendereMenue(nummer);
    AHauptMenueScreens * screen = steuerung->getAktuellerScreen();
    ASSERT_NE(screen, nullptr);
    const int eltern = screen->getZurueckMenue();
    if (nummer == C::mcHauptMenue)
    {
      // The top: Escape neither leaves it nor ends the program.
      EXPECT_EQ(eltern, -1);
      escape();
      EXPECT_EQ(steuerung->getAktuellerScreen(), screen);
      EXPECT_FALSE(CPavrinManager::getSpielZuende());
      continue;
    }
    ASSERT_TRUE(C::gibtEsScreen(eltern)) << "der Bildschirm nennt keinen, zu dem Escape zurueckgeht";
    if (auto * wahl = dynamic_cast<AUnterMenueWahlScreen *>(screen))
      for (CRadioSchalter * schalter : wahl->getWahlSchalter())
      {
        SCOPED_TRACE("Unterbildschirm " + std::to_string(gesehen++));
        wahl->getRadioGruppe()->setAktiviertenSchalter(schalter);
        AUnterMenue * unter = wahl->getUnterMenue();
        ASSERT_NE(unter, nullptr);
        if (auto * browser = dynamic_cast<AKampagnenGrundMenue *>(unter))
          pruefeSeiten(*wahl, *browser);
        escape();
        EXPECT_EQ(steuerung->getAktuellerScreen(), screen);
        EXPECT_EQ(wahl->getUnterMenue(), nullptr);
        EXPECT_TRUE(wahl->getSchalterDummy()->getSchaltZustand());
      }
    escape();
    EXPECT_EQ(steuerung->getAktuellesMenue(), eltern);
  }
  EXPECT_GE(gesehen, 4);
  EXPECT_GE(mSeiten, 3) << "tutorial, campaign, free game and create-game pages";
}

// In a field the player types into, the first Escape ends the typing and the next goes back a screen.
TEST_F(CMenueEscapeTest, EscapeBeendetErstDasTippenDannDenBildschirm)
{
  using C = CHauptMenueHinterGurndUndSteuerung;
  baueSteuerung();
  steuerung->aendereMenue(C::mcMultiPlayerMenue);
  auto & menue = dynamic_cast<AUnterMenueWahlScreen &>(*steuerung->getAktuellerScreen());
  CTastaturEingabeFeld * feld = nullptr;
  for (CRadioSchalter * schalter : menue.getWahlSchalter())
  {
    menue.getRadioGruppe()->setAktiviertenSchalter(schalter);
    if (auto * namen = dynamic_cast<CSpielerNameMenue *>(menue.getUnterMenue()))
    {
      feld = namen->getNamensFeld();
      break;
    }
  }
  ASSERT_NE(feld, nullptr);
  feld->bekommeDenFokus();
  escape();
  EXPECT_FALSE(feld->hatDenFokus());
  EXPECT_EQ(mpExklusiv, nullptr);
  EXPECT_NE(menue.getUnterMenue(), nullptr);
  escape();
  EXPECT_EQ(menue.getUnterMenue(), nullptr);
  escape();
  EXPECT_EQ(steuerung->getAktuellesMenue(), C::mcHauptMenue);
}
