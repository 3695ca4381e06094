// The staff cycle buttons on a game of the shipped data: each press opens the next free member's menu
// in the pool's ring order, Shift centres the view on him first, a free count of 0 hides the button,
// another player's count is ignored, and a building-area drag takes the strip's input away. That clicks
// between the buttons pass through needs the real pictures: the display test of the game shows it.

#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/controls/tests/KnopfTestHilfen.h"
#include "gui/windows/CAngestelltenUmschaltSammlung.h"
#include "gui/windows/tests/AngestelltenBefehleTestHilfen.h"
#include "simulation/paths/CWegeGraphFusswegeAngestellte.h"
#include "simulation/players/CNetzwerkSpieler.h"
#include "simulation/staff/CAngestellter.h"
#include "simulation/staff/CBauarbeiter.h"

#include <string>
#include <vector>

namespace
{
class AngestelltenUmschaltSammlungTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(spiel.gestartet);
    leiste = new CAngestelltenUmschaltSammlung(CRechteck(400, 500, 200, 50));
    spiel.wurzel().fuegeZu(leiste);
  }

  // Free builders hired by the local player in pool order; the pool reports the free count.
  std::vector<CAngestellter *> freieBauarbeiter(int anzahl)
  {
    std::vector<CAngestellter *> liste;
    for (int i = 0; i < anzahl; ++i)
    {
      CAngestellter & b = spiel.bauarbeiter();
      b.wartenBeginnen();
      liste.push_back(&b);
    }
    pool().ueberPruefeFreieBauarbeiterZahl();
    return liste;
  }
  static CAngestelltenPool & pool() { return *CAngestelltenFensterSpiel::lokal().getAngestelltenPool(); }
  CSpielZustand & zustand() { return *spiel.zustand; }
  CKnopf & bauarbeiterKnopf() { return *leiste->getKnopf(0); }

  CAngestelltenFensterSpiel spiel;
  CAngestelltenUmschaltSammlung * leiste = nullptr; // in the root's tree
};
} // namespace

TEST_F(AngestelltenUmschaltSammlungTest, KnoepfeZeigenSichNurMitFreienAngestellten)
{
  for (int art = 0; art < 4; ++art)
  {
    ASSERT_NE(leiste->getKnopf(art), nullptr);
    EXPECT_FALSE(leiste->getKnopf(art)->istSichtbar()) << art;
  }
  EXPECT_EQ(leiste->getKnopf(4), nullptr);

  std::vector<CAngestellter *> bauarbeiter = freieBauarbeiter(1);
  EXPECT_TRUE(bauarbeiterKnopf().istSichtbar());
  EXPECT_FALSE(leiste->getKnopf(1)->istSichtbar());
  // Another player's pool reporting 0 changes nothing here.
  CNetzwerkSpieler * gegner = CNetzwerkSpieler::newNetzwerkSpieler(11);
  ASSERT_NE(gegner, nullptr);
  gegner->getAngestelltenPool()->ueberPruefeFreieBauarbeiterZahl();
  EXPECT_TRUE(bauarbeiterKnopf().istSichtbar());
  CNetzwerkSpieler::deleteNetzwerkSpieler(11);
  // The only free builder goes to work: the count 0 hides the button at once.
  bauarbeiter[0]->wartenBeenden();
  pool().ueberPruefeFreieBauarbeiterZahl();
  EXPECT_FALSE(bauarbeiterKnopf().istSichtbar());
  // Hidden, a click there reaches no button: nothing opens.
  spiel.druecke(bauarbeiterKnopf());
  EXPECT_EQ(zustand().getOffenesMenue(), MENUE_Kein);
}

TEST_F(AngestelltenUmschaltSammlungTest, DrueckeGehenDieFreienImRingDurch)
{
  // A, B and C in pool order, A and C free, the cursor on A: the first press finds the first hired,
  // A; from his open window the presses go on to C, A, C.
  std::vector<CAngestellter *> b = freieBauarbeiter(3);
  b[1]->wartenBeenden();
  pool().ueberPruefeFreieBauarbeiterZahl();
  ASSERT_EQ(pool().getAktuellerBauarbeiter(), b[0]);
  for (CAngestellter * erwartet : {b[0], b[2], b[0], b[2]})
  {
    spiel.druecke(bauarbeiterKnopf());
    EXPECT_EQ(zustand().getOffenesMenue(), MENUE_Bauarbeiter);
    EXPECT_EQ(zustand().getSelektierterAngestellter(), erwartet);
  }
  // With his window closed the press opens the one it stopped at again; once he is busy, the next
  // free one. Another member's window open (clicked on the map), the press opens the ring's own.
  zustand().schliesseOffenesMenue();
  spiel.druecke(bauarbeiterKnopf());
  EXPECT_EQ(zustand().getSelektierterAngestellter(), b[2]);
  zustand().schliesseOffenesMenue();
  b[2]->wartenBeenden();
  pool().ueberPruefeFreieBauarbeiterZahl();
  spiel.druecke(bauarbeiterKnopf());
  EXPECT_EQ(zustand().getSelektierterAngestellter(), b[0]);
  b[2]->wartenBeginnen();
  zustand().oeffneMenueAngestellter(b[2]);
  spiel.druecke(bauarbeiterKnopf());
  EXPECT_EQ(zustand().getSelektierterAngestellter(), b[0]);
}

TEST_F(AngestelltenUmschaltSammlungTest, NurDasDrueckenOeffnetUndShiftZentriertVorher)
{
  std::vector<CAngestellter *> b = freieBauarbeiter(1);
  const CIntvector2D vorher = zustand().getSpielansichtsPosition();
  // The press opens the menu; holding and letting go open nothing more.
  CSpielZustandMitschrift mitschrift(zustand());
  spiel.klick(bauarbeiterKnopf(), true);
  EXPECT_EQ(zustand().getSelektierterAngestellter(), b[0]);
  const std::size_t nachDemDruck = mitschrift.liste.size();
  spiel.klick(bauarbeiterKnopf(), false);
  EXPECT_EQ(mitschrift.liste.size(), nachDemDruck) << "the release does nothing";
  EXPECT_EQ(zustand().getSpielansichtsPosition(), vorher) << "a plain click does not move the view";

  // With Shift held the view is centred on him before his menu opens; standing nowhere yet, he has no
  // field to look at, but his menu opens all the same.
  zustand().schliesseOffenesMenue();
  spiel.tastatur.gehalten = {STastenBlick::shift};
  spiel.druecke(bauarbeiterKnopf());
  EXPECT_EQ(zustand().getSelektierterAngestellter(), b[0]);
  EXPECT_EQ(zustand().getSpielansichtsPosition(), vorher);
  zustand().schliesseOffenesMenue();
  b[0]->setAufenthaltsort(
    AWegeSystemKlient::getWegeSystem().getWegeGraphAngestellte().erstelleKnoten(CFloatVektor2D(1500.0f, 900.0f)));
  mitschrift.liste.clear();
  spiel.tastatur.gehalten = {STastenBlick::shift};
  spiel.druecke(bauarbeiterKnopf());
  spiel.tastatur.reset();
  EXPECT_EQ(zustand().getSelektierterAngestellter(), b[0]);
  const std::vector<std::string> folge = mitschrift.ohne({"Ausschnitt", "PositionUm", "Zoom", "Modus", "MenueModus"});
  ASSERT_GE(folge.size(), 2u);
  EXPECT_EQ(folge.front().rfind("Position ", 0), 0u) << folge.front();
  EXPECT_EQ(folge.back(), "Menue 0>9");
}

TEST_F(AngestelltenUmschaltSammlungTest, WaehrendDesAufziehensKeineEingabe)
{
  freieBauarbeiter(1);
  zustand().setBauflaecheWirdAufgezogen(true);
  EXPECT_FALSE(leiste->getWillDieEingabeHaben());
  EXPECT_FALSE(bauarbeiterKnopf().getWillDieEingabeHaben());
  EXPECT_FALSE(leiste->getKnopf(3)->getWillDieEingabeHaben()) << "hidden buttons too";
  spiel.druecke(bauarbeiterKnopf());
  EXPECT_EQ(zustand().getOffenesMenue(), MENUE_Kein);

  zustand().setBauflaecheWirdAufgezogen(false);
  EXPECT_TRUE(leiste->getWillDieEingabeHaben());
  EXPECT_FALSE(leiste->getKnopf(3)->istSichtbar()) << "a hidden button stays hidden";
  spiel.druecke(bauarbeiterKnopf());
  EXPECT_EQ(zustand().getOffenesMenue(), MENUE_Bauarbeiter);
}
