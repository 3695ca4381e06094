// The computer player: its staff limits and how the scenario sets them, its record in the player
// list, and in a running game over the shipped data how it hires by the week rules, hands due
// employees to its strategies and dismisses those over the maximum.

#include "simulation/players/CComputerSpieler.h"

#include "foundation/tests/CLogMitschnitt.h"
#include "simulation/buildings/tests/GebaeudeZugangTestHilfen.h"
#include "simulation/core/CSzenarioBeschreibung.h"
#include "simulation/core/CZeit.h"
#include "simulation/players/CDummySpieler.h"
#include "simulation/players/CSpielerListe.h"
#include "simulation/staff/CAngestelltenPool.h"
#include "simulation/staff/CAngestellter.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace
{
const std::vector<std::string> ckComputerTestArten = {"Animateur", "Bauarbeiter", "Berater", "Spion"};

std::vector<int> computerMinima(const CComputerSpieler & spieler)
{
  std::vector<int> werte;
  for (const std::string & art : ckComputerTestArten)
    werte.push_back(spieler.getAngestelltenMinimalZahl(art));
  return werte;
}

std::vector<int> computerMaxima(const CComputerSpieler & spieler)
{
  std::vector<int> werte;
  for (const std::string & art : ckComputerTestArten)
    werte.push_back(spieler.getAngestelltenMaximalZahl(art));
  return werte;
}

// A scenario description with the given optional lines, read as a scenario file gives it.
CSzenarioBeschreibung computerTestSzenario(const std::string & zeilen)
{
  std::stringstream text;
  text << CSzenarioBeschreibung();
  std::stringstream mitGrenzen(text.str() + zeilen);
  CSzenarioBeschreibung szenario;
  mitGrenzen >> szenario;
  return szenario;
}

class ComputerSpielerTest : public ::testing::Test
{
protected:
  void SetUp() override { ASSERT_TRUE(ASpieler::getSpielerListe().empty()); }
  void TearDown() override
  {
    CComputerSpieler::loescheAlle();
    ASpieler::loeschAlleSpielerAusListe();
    CDummySpieler::loescheAlleDummySpieler();
  }
};
} // namespace

TEST_F(ComputerSpielerTest, GrenzenUndIhreSetter)
{
  CComputerSpieler & spieler = *CComputerSpieler::erstelleEinen();
  EXPECT_TRUE(spieler.istComputerSpieler());
  EXPECT_EQ(spieler.getNamen(), "Computer");
  EXPECT_EQ(computerMinima(spieler), (std::vector<int>{2, 1, 2, 1}));
  EXPECT_EQ(computerMaxima(spieler), (std::vector<int>{2, 1, 2, 1}));
  EXPECT_EQ(spieler.getMaximaleAnzahlAngestellteInsgesamt(), 6);
  for (const std::string & art : ckComputerTestArten)
    EXPECT_EQ(spieler.getPausenZeit(art), 250u) << art;

  spieler.setAngestelltenMinimalZahl("Berater", 4);
  EXPECT_EQ(spieler.getAngestelltenMaximalZahl("Berater"), 4) << "the maximum follows a higher minimum";
  spieler.setAngestelltenMaximalZahl("Berater", 3);
  EXPECT_EQ(spieler.getAngestelltenMinimalZahl("Berater"), 3) << "the minimum follows a lower maximum";
  // A total maximum below a minimum would hire and dismiss without end: the minima follow.
  spieler.setMaximaleAnzahlAngestellteInsgesamt(1);
  EXPECT_EQ(computerMaxima(spieler), (std::vector<int>{1, 1, 1, 1}));
  EXPECT_EQ(computerMinima(spieler), (std::vector<int>{1, 1, 1, 1}));

  EXPECT_EQ(CComputerSpieler::getAnzahl(), 1);
  CComputerSpieler::erstelleEinen();
  EXPECT_EQ(CComputerSpieler::getAnzahl(), 2);
  CComputerSpieler::loescheEinen();
  EXPECT_EQ(CComputerSpieler::getComputerSpielerListe().front(), &spieler);
  EXPECT_EQ(ASpieler::getSpielerListe().size(), 1u);
  // Deleted through the list of all players, it leaves the list of computer players as well.
  ASpieler::loeschAlleSpielerAusListe();
  EXPECT_EQ(CComputerSpieler::getAnzahl(), 0);
}

TEST_F(ComputerSpielerTest, SzenarioGrenzen)
{
  struct SFall
  {
    std::string zeilen;
    std::vector<int> minima, maxima;
    const char * was;
  };
  const std::vector<SFall> faelle = {
    {"", {2, 1, 2, 1}, {2, 1, 2, 1}, "nothing set keeps the defaults"},
    {"# AnzahlBauarbeiter 3 5\n# AnzahlBerater 1 3\n", {2, 3, 1, 1}, {2, 5, 3, 1}, "pairs are applied"},
    {"# AnzahlAnimateure 4 -1\n", {4, 1, 2, 1}, {4, 1, 2, 1}, "a minimum without maximum stays"},
    {"# AnzahlSpione -1 3\n", {2, 1, 2, 1}, {2, 1, 2, 1}, "a maximum without minimum is ignored"},
    {"# AnzahlAnimateure 0 0\n# AnzahlAngestellte 1\n", {0, 1, 1, 1}, {0, 1, 1, 1}, "the total caps both"},
  };
  for (const SFall & fall : faelle)
  {
    CComputerSpieler::erstelleEinen();
    CComputerSpieler::setParameterAusDerSezanrioBeschreibungFuerDenLetztenInDerListe(
      computerTestSzenario(fall.zeilen));
    const CComputerSpieler & spieler = *CComputerSpieler::getComputerSpielerListe().back();
    EXPECT_EQ(computerMinima(spieler), fall.minima) << fall.was;
    EXPECT_EQ(computerMaxima(spieler), fall.maxima) << fall.was;
  }
}

TEST_F(ComputerSpielerTest, SatzImSpielstand)
{
  CComputerSpieler & spieler = *CComputerSpieler::erstelleEinen();
  spieler.setAngestelltenMaximalZahl("Bauarbeiter", 3);
  std::ostringstream satz;
  spieler.speichern(satz);
  const std::string text = satz.str();
  EXPECT_EQ(text.rfind("ComputerSpieler (", 0), 0u);
  EXPECT_NE(text.find("[ Animateur -> 250 Bauarbeiter -> 250 Berater -> 250 Spion -> 250  ] "
                      "[ Animateur -> 2 Bauarbeiter -> 1 Berater -> 2 Spion -> 1  ] "
                      "[ Animateur -> 2 Bauarbeiter -> 3 Berater -> 2 Spion -> 1  ] 6 [  ] Logik 0 0 { (-3,1) "),
            std::string::npos)
    << text;

  // The player list reads the computer player back through its kind word.
  std::ostringstream liste;
  liste << ASpieler::getSpielerListe();
  CComputerSpieler::loescheAlle();
  std::istringstream ein(liste.str());
  ASSERT_TRUE(ASpieler::ladeSpielerListe(ein));
  ASSERT_EQ(CComputerSpieler::getAnzahl(), 1);
  const CComputerSpieler & gelesen = *CComputerSpieler::getComputerSpielerListe().front();
  EXPECT_EQ(gelesen.getAngestelltenMaximalZahl("Bauarbeiter"), 3);
  std::ostringstream wieder;
  wieder << ASpieler::getSpielerListe();
  EXPECT_EQ(wieder.str(), liste.str());

  // A broken record is logged; the kinds it lacks take the defaults.
  CLogMitschnitt log;
  const std::string kaputt = text.substr(0, text.find("[ Animateur -> 2 ")) + "[ Animateur -> ";
  std::istringstream kaputtEin(kaputt.substr(std::string("ComputerSpieler").size()));
  CComputerSpieler teilweise(kaputtEin);
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "unvollstaendig"));
  EXPECT_EQ(computerMinima(teilweise), (std::vector<int>{2, 1, 2, 1}));
  EXPECT_EQ(teilweise.getPausenZeit("Spion"), 250u);
}

// A builders' plan outside its phases is refused by the reading rule, which names it.
TEST_F(ComputerSpielerTest, PlanphaseAusserhalbWirdMitDerRegelAbgelehnt)
{
  std::ostringstream satz;
  CComputerSpieler::erstelleEinen()->speichern(satz);
  std::string text = satz.str();
  const auto logik = text.find("Logik 0 0");
  ASSERT_NE(logik, std::string::npos) << text;
  text.replace(logik, 9, "Logik 9 0");
  CLogMitschnitt log;
  std::istringstream ein(text.substr(std::string("ComputerSpieler").size()));
  CComputerSpieler gelesen(ein);
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "die Phase des Bauplans 9 liegt nicht zwischen 0 und 5"));
}

namespace
{
// A running game on an empty map with an airport, whose staff sources serve every player.
class ComputerSpielerImSpielTest : public AZugangsSpielTest
{
protected:
  void SetUp() override
  {
    starte(40);
    stelleAuf("Flughafen", CKoordinate(20, 20));
  }

  // The kinds of the pool's employees in hiring order.
  static std::vector<std::string> arten(CComputerSpieler & spieler)
  {
    std::vector<std::string> liste;
    for (CAngestellter * angestellter : spieler.getAngestelltenPool()->getAlleAngestellten())
      liste.push_back(CComputerSpieler::getArtName(*angestellter));
    return liste;
  }

  static void schritte(int anzahl)
  {
    for (int i = 0; i < anzahl; ++i)
      simulation().schritt();
  }

  // Whole weeks since the start: the calendar counts the first week as week 1.
  static void setzeWoche(std::uint32_t woche)
  {
    CZeit & zeit = simulation().getZeit();
    std::ostringstream aus;
    aus << zeit;
    std::string text = aus.str();
    text.erase(text.find_last_not_of(' ') + 1);
    text = text.substr(0, text.find_last_of(' ') + 1) + std::to_string(woche + 1) + " ";
    std::istringstream ein(text);
    ein >> zeit;
    ASSERT_EQ(zeit.getWocheSeitBeginnAlsInt(), woche + 1);
  }
};
} // namespace

TEST_F(ComputerSpielerImSpielTest, EinstellenNachWochenRegeln)
{
  CComputerSpieler & spieler = *CComputerSpieler::erstelleEinen();
  // One hire per decision: the builder first, the spy last, nothing beyond the defaults.
  std::vector<std::vector<std::string>> verlauf;
  for (int takt = 0; takt < 8; ++takt)
  {
    schritte(23);
    verlauf.push_back(arten(spieler));
  }
  EXPECT_EQ(verlauf[0], (std::vector<std::string>{"Bauarbeiter"}));
  EXPECT_EQ(verlauf[5], (std::vector<std::string>{"Bauarbeiter", "Berater", "Berater", "Animateur", "Animateur", "Spion"}));
  EXPECT_EQ(verlauf[7], verlauf[5]);
}

TEST_F(ComputerSpielerImSpielTest, UeberDieMinimaHinausJeNachWoche)
{
  struct SFall
  {
    std::uint32_t woche;
    std::vector<std::string> erwartet;
  };
  // Minima 1 of each kind, maxima 3. The rules go builder, advisor, entertainer, spy, and beyond its
  // minimum a kind is added only in its weeks: builders in week 0, entertainers from week 1,
  // advisors from week 2; spies never. The pool stops at six.
  const std::vector<SFall> faelle = {
    {0, {"Bauarbeiter", "Bauarbeiter", "Bauarbeiter", "Berater", "Animateur", "Spion"}},
    {1, {"Bauarbeiter", "Berater", "Animateur", "Animateur", "Animateur", "Spion"}},
    {2, {"Bauarbeiter", "Berater", "Berater", "Berater", "Animateur", "Animateur"}},
  };
  for (const SFall & fall : faelle)
  {
    CComputerSpieler & spieler = *CComputerSpieler::erstelleEinen();
    for (const std::string & art : ckComputerTestArten)
    {
      spieler.setAngestelltenMaximalZahl(art, 3);
      spieler.setAngestelltenMinimalZahl(art, 1);
    }
    setzeWoche(fall.woche);
    schritte(23 * 8);
    EXPECT_EQ(arten(spieler), fall.erwartet) << "week " << fall.woche;
    CComputerSpieler::loescheEinen();
  }
}

TEST_F(ComputerSpielerImSpielTest, FaelligeAngestellteUndEntlassung)
{
  CComputerSpieler & spieler = *CComputerSpieler::erstelleEinen();
  spieler.setAngestelltenMinimalZahl("Berater", 0);
  spieler.setAngestelltenMinimalZahl("Spion", 0);
  schritte(23 * 3);
  ASSERT_EQ(arten(spieler), (std::vector<std::string>{"Bauarbeiter", "Animateur", "Animateur"}));
  CAngestellter & bauarbeiter = *spieler.getAngestelltenPool()->getAlleAngestellten().front();
  const std::uint32_t faellig = spieler.getAnstehendeEntscheidung(bauarbeiter);
  ASSERT_NE(faellig, 0u) << "a new hire is due one pause after hiring";
  EXPECT_GE(faellig, simulation().getZeitInSchritten() + 250 - 3 * 23);

  // Fewer entertainers allowed: the first one that becomes due is dismissed, the other works on.
  spieler.setAngestelltenMaximalZahl("Animateur", 1);
  schritte(static_cast<int>(faellig - simulation().getZeitInSchritten()) + 23 * 3);
  EXPECT_EQ(arten(spieler), (std::vector<std::string>{"Bauarbeiter", "Animateur"}));
  // The builder was handed to its strategy: without an office it failed and waits one pause.
  EXPECT_GT(spieler.getAnstehendeEntscheidung(bauarbeiter), faellig);
}

TEST_F(ComputerSpielerImSpielTest, GespeichertUndGeladenMitAnstehendenEntscheidungen)
{
  CComputerSpieler & spieler = *CComputerSpieler::erstelleEinen();
  schritte(23);
  ASSERT_EQ(arten(spieler).size(), 1u);
  CAngestellter & bauarbeiter = *spieler.getAngestelltenPool()->getAlleAngestellten().front();
  const std::uint32_t faellig = spieler.getAnstehendeEntscheidung(bauarbeiter);
  EXPECT_NE(faellig, 0u);
  std::ostringstream satz;
  spieler.speichern(satz);
  std::istringstream ein(satz.str().substr(std::string("ComputerSpieler").size()));
  CComputerSpieler gelesen(ein);
  // The staff read after the players announce their waiting anew; the end of the load puts the
  // saved decisions back.
  gelesen.setzeGeladeneEntscheidungen();
  EXPECT_EQ(gelesen.getAnstehendeEntscheidung(bauarbeiter), faellig);
  std::ostringstream wieder;
  gelesen.speichern(wieder);
  EXPECT_EQ(wieder.str(), satz.str());
}
