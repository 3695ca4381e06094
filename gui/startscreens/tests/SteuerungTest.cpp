#include "foundation/CEreignisBehandler1.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/menus/CMenueBefehlEreignisAusloesen.h"
#include "gui/lobby/CMultiPlayerMenue.h"
#include "gui/startscreens/CEinzelSpielerMenue.h"
#include "gui/startscreens/CHauptMenue.h"
#include "gui/startscreens/COptionenMenue.h"
#include "gui/startscreens/KHauptMenue.h"
#include "gui/startscreens/tests/StartBildschirmTestHilfen.h"
#include "simulation/players/CLokalerSpieler.h"

#include <vector>

namespace
{
class CSteuerungTest : public CStartBildschirmTestBasis
{
protected:
  // How many start screens the controller holds as children.
  int anzahlScreens() const
  {
    int n = 0;
    for (IUnterView * kind : steuerung->getUnterViewListe())
      n += dynamic_cast<AHauptMenueScreens *>(kind) != nullptr ? 1 : 0;
    return n;
  }
  CHauptMenue & hauptMenue() const { return *dynamic_cast<CHauptMenue *>(steuerung->getAktuellerScreen()); }

  // Press and release with the mouse on the button's middle, Shift held or not, through the controller
  // as the main view hands the states on (a screen is deleted only after the input pass).
  void klick(CMenueBefehlEreignisAusloesen & knopf, bool shift)
  {
    tastatur.gehalten.clear();
    if (shift)
      tastatur.gehalten.insert(STastenBlick::shift);
    klickeBei(*steuerung, knopf.getPosition() + CIntvector2D(knopf.getBreite() / 2, knopf.getHoehe() / 2));
    tastatur.gehalten.clear();
  }
};

// Writes every tick it is given.
class CTickZeuge
{
public:
  void wenn(std::uint32_t tick) { ticks.push_back(tick); }
  std::vector<std::uint32_t> ticks;
  CEreignisBehandler1<CTickZeuge, std::uint32_t> verbindung{this, &CTickZeuge::wenn};
};
} // namespace

TEST_F(CSteuerungTest, StartMenueUndDirektstart)
{
  baueSteuerung();
  EXPECT_EQ(AHauptMenueHinterGurndUndSteuerungKlient::getHauptMenueHinterGurndUndSteuerung(), steuerung.get());
  EXPECT_EQ(steuerung->getAktuellesMenue(), 0);
  EXPECT_NE(dynamic_cast<CHauptMenue *>(steuerung->getAktuellerScreen()), nullptr);
  EXPECT_FALSE(steuerung->istFertig());
  steuerung.reset();
  EXPECT_EQ(AHauptMenueHinterGurndUndSteuerungKlient::getHauptMenueHinterGurndUndSteuerung(), nullptr);

  // Any direct-start text but "Nein" opens the single-player menu; the main menu built first is gone.
  CPavrinManager::setStarteZumSzenarioDurch("Kampagne");
  baueSteuerung();
  EXPECT_EQ(steuerung->getAktuellesMenue(), 1);
  EXPECT_NE(dynamic_cast<CEinzelSpielerMenue *>(steuerung->getAktuellerScreen()), nullptr);
  EXPECT_EQ(anzahlScreens(), 1);
}

TEST_F(CSteuerungTest, HintergrundBildGehtZurueck)
{
  baueSteuerung();
  const IGrafikObjekt * hintergrund = steuerung->getHintergrundGrafik();
  ASSERT_NE(hintergrund, nullptr);
  grafik.aufrufe.clear();
  steuerung.reset();
  EXPECT_EQ(grafik.anzahlRecycle(hintergrund), 1);
}

TEST_F(CSteuerungTest, MenueWechsel)
{
  baueSteuerung();
  steuerung->aendereMenue(1);
  AHauptMenueScreens * einzel = steuerung->getAktuellerScreen();
  steuerung->aendereMenue(1);
  EXPECT_EQ(steuerung->getAktuellerScreen(), einzel);
  EXPECT_EQ(anzahlScreens(), 1);

  // Credits: no screen, the number stays; the same number again does nothing, another shows its screen.
  steuerung->aendereMenue(3);
  EXPECT_EQ(steuerung->getAktuellerScreen(), nullptr);
  EXPECT_EQ(steuerung->getAktuellesMenue(), 1);
  EXPECT_TRUE(CPavrinManager::getMitwirkendeZeigen());
  steuerung->aendereMenue(1);
  EXPECT_EQ(steuerung->getAktuellerScreen(), nullptr);
  steuerung->aendereMenue(0);
  EXPECT_NE(dynamic_cast<CHauptMenue *>(steuerung->getAktuellerScreen()), nullptr);

  // Numbers outside the table change nothing.
  AHauptMenueScreens * haupt = steuerung->getAktuellerScreen();
  for (int nummer : {-1, 6})
  {
    steuerung->aendereMenue(nummer);
    EXPECT_EQ(steuerung->getAktuellerScreen(), haupt) << nummer;
    EXPECT_EQ(steuerung->getAktuellesMenue(), 0) << nummer;
  }

  // End of the program: the screen stays, both flags are set, the player list is emptied.
  ASpieler::erstelle<CLokalerSpieler>();
  steuerung->aendereMenue(5);
  EXPECT_EQ(steuerung->getAktuellerScreen(), haupt);
  EXPECT_TRUE(steuerung->istFertig());
  EXPECT_TRUE(CPavrinManager::getSpielZuende());
  EXPECT_TRUE(ASpieler::getSpielerListe().empty());
}

// The main menu asks for the single-player menu from its own constructor: the request waits until the
// main menu is recorded, so exactly one screen, the single-player menu, is shown under number 1.
TEST_F(CSteuerungTest, MenueWechselImAufbauWartet)
{
  CHelfer::schalteGlobalesFlagEin("ErsteTutorialSofortStarten");
  baueSteuerung();
  EXPECT_EQ(steuerung->getAktuellesMenue(), 1);
  EXPECT_NE(dynamic_cast<CEinzelSpielerMenue *>(steuerung->getAktuellerScreen()), nullptr);
  EXPECT_EQ(anzahlScreens(), 1);
}

TEST_F(CSteuerungTest, TickEreignisEinmalProSchritt)
{
  baueSteuerung();
  CTickZeuge zeuge;
  CTickZeuge fremd;
  const int vorher = CHauptMenueHinterGurndUndSteuerung::getAnzahlTickVerbindungen();
  steuerung->anmeldenAnTickcountEreignbis(&zeuge.verbindung);
  EXPECT_EQ(CHauptMenueHinterGurndUndSteuerung::getAnzahlTickVerbindungen(), vorher + 1);
  steuerung->schritt();
  steuerung->schritt();
  ASSERT_EQ(zeuge.ticks.size(), 2u);
  EXPECT_LE(zeuge.ticks[0], zeuge.ticks[1]);
  steuerung->abmeldenVonTickcountEreignbis(&fremd.verbindung);
  EXPECT_EQ(CHauptMenueHinterGurndUndSteuerung::getAnzahlTickVerbindungen(), vorher + 1);
  steuerung->abmeldenVonTickcountEreignbis(&zeuge.verbindung);
  steuerung->schritt();
  EXPECT_EQ(zeuge.ticks.size(), 2u);
  EXPECT_EQ(CHauptMenueHinterGurndUndSteuerung::getAnzahlTickVerbindungen(), vorher);
}

TEST_F(CSteuerungTest, HauptMenueKnoepfeWirkenBeimLoslassenUndNichtMitShift)
{
  baueSteuerung();
  CMenueBefehlEreignisAusloesen & einzel = *hauptMenue().getKnopfEinzelspieler();
  klick(einzel, true);
  EXPECT_EQ(steuerung->getAktuellesMenue(), 0);
  einzel.getKnopf()->getEreignisAenderungSchaltZustand().feuern(true);
  EXPECT_EQ(steuerung->getAktuellesMenue(), 0);
  klick(einzel, false);
  EXPECT_EQ(steuerung->getAktuellesMenue(), 1);

  // Every entry can be chosen; "Einstellungen" opens the options screen, "Mehrspieler" the
  // multiplayer menu.
  steuerung->aendereMenue(0);
  EXPECT_FALSE(hauptMenue().getKnopfMehrspieler()->getKnopf()->istAusgegraut());
  EXPECT_FALSE(hauptMenue().getKnopfEinstellungen()->getKnopf()->istAusgegraut());
  klick(*hauptMenue().getKnopfEinstellungen(), false);
  EXPECT_EQ(steuerung->getAktuellesMenue(), 4);
  EXPECT_NE(dynamic_cast<COptionenMenue *>(steuerung->getAktuellerScreen()), nullptr);
  steuerung->aendereMenue(0);
  EXPECT_FALSE(hauptMenue().getKnopfMitwirkende()->getKnopf()->istAusgegraut());
  klick(*hauptMenue().getKnopfMehrspieler(), false);
  EXPECT_EQ(steuerung->getAktuellesMenue(), 2);
  EXPECT_NE(dynamic_cast<CMultiPlayerMenue *>(steuerung->getAktuellerScreen()), nullptr);
  EXPECT_EQ(anzahlScreens(), 1);
  steuerung->aendereMenue(0);
  klick(*hauptMenue().getKnopfMitwirkende(), false);
  EXPECT_TRUE(CPavrinManager::getMitwirkendeZeigen());
}

TEST_F(CSteuerungTest, DirektstartZeigtEinzelspielerGedrueckt)
{
  CPavrinManager::setStarteZumSzenarioDurch("Tutorial");
  CHauptMenue menue(CViewRechteck(CRechteck(0, 0, 800, 600)));
  EXPECT_TRUE(menue.getKnopfEinzelspieler()->getKnopf()->getSchaltZustand());
  EXPECT_FALSE(menue.getKnopfMitwirkende()->getKnopf()->getSchaltZustand());
}

TEST_F(CSteuerungTest, KonstantenVorgabenUndDatei)
{
  EXPECT_EQ(KHauptMenue::mcAnzahlZeilenLevelbeschreibung, 8);
  EXPECT_EQ(KHauptMenue::mcAnzahlZeilenFreiesSpielBeschreibung, 3);
  EXPECT_EQ(KHauptMenue::mcAnzahlSpielstaendeInLadenListBox, 20);
  // A value of the file replaces the default, one the file lacks keeps it.
  CTestDatenWurzel eigene;
  eigene.schreibe(KKonstanten::getDateiName(), "int\n{\nHauptMenueAnzahlFilmStreifen = 7\n}\nfloat\n{\n}\n");
  KKonstanten::zuruecksetzen();
  EXPECT_EQ(KHauptMenue::lies("AnzahlFilmStreifen", 5), 7);
  EXPECT_EQ(KHauptMenue::lies("AnzahlZeilenChatAnzeiger", 10), 10);
  KKonstanten::zuruecksetzen();
}

// The shipped constants file names every key of the section at its default.
TEST(KHauptMenueTest, MitgelieferteDateiHaeltDieVorgaben)
{
  const std::filesystem::path vorher = std::filesystem::current_path();
  std::filesystem::current_path(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data");
  KKonstanten::zuruecksetzen();
  const std::pair<const char *, int> vorgaben[] = {
    {"AnzahlFilmStreifen", 5}, {"AnzahlZeilenLevelbeschreibung", 8}, {"AnzahlZeilenAufgabenbeschreibung", 5},
    {"AnzahlZeilenKapitelbeschreibung", 10}, {"AnzahlZeilenFreiesSpielBeschreibung", 3},
    {"AnzahlZeilenIPAdressEingabeErklaerung", 5}, {"AnzahlZeilenNamenEingabeErklaerung", 5},
    {"AnzahlZeilenUeberIPJoinenNachrichten", 2}, {"AnzahlZeilenChatAnzeiger", 10},
    {"AnzahlZeilenSpielErgebnisBeschreibung", 10}, {"AnzahlSpielstaendeInLadenListBox", 20}};
  for (const auto & [name, wert] : vorgaben)
    EXPECT_EQ(KHauptMenue::lies(name, -1), wert) << name;
  KKonstanten::zuruecksetzen();
  std::filesystem::current_path(vorher);
}
