/*
 * Runs a local, a dummy and a network player through three calendar weeks of spending, writes the
 * player list as text, reads it back and goes on for a fourth week. Money is booked twice by hand,
 * on the account and in the employee statistic, and the step clock moves the statistic from week
 * to week. Player list, identity counter, path register and calendar are process-wide, so the test
 * sets them up before the first player exists and clears the list and the register at the end.
 */
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/tests/TestDatenWurzel.h"
#include "simulation/players/CDummySpieler.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/players/CNetzwerkSpieler.h"
#include "simulation/players/CSpielerID.h"
#include "simulation/statistics/CAngestelltenStatistik.h"
#include "simulation/statistics/tests/StatistikTestHilfen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace
{
// Used before and after loading, so that comparing the two texts covers everything the list
// writes.
std::string finanzWochenBlock()
{
  std::ostringstream aus;
  aus << ASpieler::getSpielerListe();
  return aus.str();
}

// The player interface hands out its statistic as const; the cast lets the test book expenses on
// it directly. Such a booking leaves the account alone, which is why the test calls Ausgeben as
// well.
CAngestelltenStatistik & finanzenVon(ISpieler & spieler)
{
  return const_cast<CAngestelltenStatistik &>(spieler.getAngestelltenStatistik());
}

// Finds players by identity text, because the test does not use its old pointers once the list is
// loaded.
ISpieler * finanzWochenSpieler(const std::string & id) { return ASpieler::getSpieler(CSpielerID(id)); }
} // namespace

// Three players of a game with the shipped path register and constants spend through three weeks of
// the calendar, are saved and loaded as the player list block, and go on into a fourth week.
TEST(SpielerFinanzWochenTest, SpielerMitKontenUndFinanzenDurchWochenSpeichernUndLaden)
{
  CTestDatenWurzel wurzel;
  const std::filesystem::path daten = std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data";
  for (const char * datei : {"global/data/config/PfadeVerzeichnis.cfg", "global/data/config/konstanten.cfg"})
  {
    // Binary on reading, so that the copy in the test's data root keeps the shipped line ends.
    std::ifstream ein(daten / datei, std::ios::binary);
    wurzel.schreibe(datei, std::string(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()));
  }
  wurzel.schreibe("benutzer/config/SpielerName.Dat", "Kapitaen\n");
  // After the files are written and before the first player is made, since name and starting money
  // come from them.
  CPfadeVerzeichnis::zuruecksetzen();
  ASSERT_TRUE(ASpieler::getSpielerListe().empty());
  // Counted from #1, so that the remote player's "#9" never meets an identity counted by an earlier test.
  CSpielerID::reset();
  {
    CStatistikUmgebung umgebung;
    auto * lokal = ASpieler::erstelle<CLokalerSpieler>();
    auto * platzhalter = ASpieler::erstelle<CDummySpieler>();
    CNetzwerkSpieler * fern = CNetzwerkSpieler::newNetzwerkSpieler(9);
    fern->setName("Fernspieler");
    EXPECT_EQ(lokal->getNamen(), "Kapitaen") << "the stored player name of the user folder";
    EXPECT_EQ(lokal->getKonto().getSaldo(), 2000) << "the shipped starting money";

    // Each week the local player's builders spend 100 and its entertainers 30; the remote
    // player's advisors spend 5.
    for (int woche = 0; woche < 3; ++woche)
    {
      // One day into the week, so that the bookings fall inside it; bisZumWochenAnfang then steps
      // the other six days, and each round is exactly one week long.
      umgebung.schritte(CZeit::getSchritteProTag());
      lokal->getKonto().Ausgeben(130);
      finanzenVon(*lokal).bucheAusgabeAngestellter(lokal, "Bauarbeiter", 100);
      finanzenVon(*lokal).bucheAusgabeAngestellter(lokal, "Animateur", 30);
      fern->getKonto().Ausgeben(5);
      finanzenVon(*fern).bucheAusgabeAngestellter(fern, "Berater", 5);
      umgebung.bisZumWochenAnfang();
    }
    EXPECT_EQ(umgebung.getZeit().getSchritte(), 3u * 7u * static_cast<std::uint32_t>(CZeit::getSchritteProTag()));
    EXPECT_EQ(lokal->getKonto().getSaldo(), 2000 - 390);
    const CAngestelltenStatistik & lf = lokal->getAngestelltenStatistik();
    // Index 0 is the running week, 1 the week before, 2 the total, and expenses count negative.
    // The fourth week has just begun, so 0 holds nothing, 1 holds -100 and 2 holds 3 * -100.
    EXPECT_EQ(lf.getAusgabenBaukosten(0), 0);
    EXPECT_EQ(lf.getAusgabenBaukosten(1), -100);
    EXPECT_EQ(lf.getAusgabenBaukosten(2), -300);
    EXPECT_EQ(lf.getBilanzSumme(2), -390);
    EXPECT_EQ(fern->getAngestelltenStatistik().getAusgabenMarketing(2), -15);
    EXPECT_EQ(platzhalter->getAngestelltenStatistik().getBilanzSumme(2), 0);

    // Taken as text before loading, to find the same players in the loaded list.
    const std::string lokalID = lokal->getObjektID().getText(), zuID = platzhalter->getObjektID().getText();
    const std::string block = finanzWochenBlock();
    std::istringstream ein(block);
    ASSERT_TRUE(ASpieler::ladeSpielerListe(ein));
    ASSERT_EQ(ASpieler::getSpielerListe().size(), 3u);
    ISpieler * neuLokal = finanzWochenSpieler(lokalID);
    ISpieler * neuZu = finanzWochenSpieler(zuID);
    ISpieler * neuFern = finanzWochenSpieler("#9");
    ASSERT_TRUE(neuLokal && neuZu && neuFern);
    EXPECT_TRUE(neuLokal->istLokalerSpieler());
    EXPECT_EQ(neuLokal->getNamen(), "Kapitaen");
    EXPECT_EQ(neuLokal->getKonto().getSaldo(), 2000 - 390);
    EXPECT_FALSE(neuFern->istDummySpieler()) << "a network seat comes back as one";
    EXPECT_EQ(neuFern->getNamen(), "Fernspieler");
    // The account keeps its expenses as a positive sum, 3 * 5, where the statistic holds -15.
    EXPECT_EQ(neuFern->getKonto().getAusgaben(), 15u);
    EXPECT_EQ(neuLokal->getAngestelltenStatistik().getBilanzSumme(2), -390);
    EXPECT_EQ(finanzWochenBlock(), block) << "the loaded players write the same block";

    // The loaded players go on like ones that never stopped.
    umgebung.schritte(CZeit::getSchritteProTag());
    finanzenVon(*neuLokal).bucheAusgabeAngestellter(neuLokal, "Bauarbeiter", 100);
    umgebung.bisZumWochenAnfang();
    // Builders: -300 from before the save and -100 now. The entertainers spent nothing in the
    // fourth week, so their last week is 0 and their total stays 3 * -30.
    EXPECT_EQ(neuLokal->getAngestelltenStatistik().getAusgabenBaukosten(2), -400);
    EXPECT_EQ(neuLokal->getAngestelltenStatistik().getAusgabenAnimation(1), 0);
    EXPECT_EQ(neuLokal->getAngestelltenStatistik().getAusgabenAnimation(2), -90);

    // Still inside the block, so the players go while the clock of umgebung exists.
    ASpieler::loeschAlleSpielerAusListe();
    CDummySpieler::loescheAlleDummySpieler();
  }
  CPfadeVerzeichnis::zuruecksetzen();
}
