#include "simulation/statistics/CAngestelltenStatistik.h"

#include "foundation/CEreignisVerbindung1.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "simulation/players/CDummySpieler.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/statistics/tests/StatistikTestHilfen.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

namespace
{
// Counts the change announcements per statistics object.
class CFinanzHorcher : public CEreignisVerbindung1<const CAngestelltenStatistik *>
{
public:
  CFinanzHorcher() { CAngestelltenStatistik::anmeldenAnEreignisAenderung(this); }
  ~CFinanzHorcher() override { CAngestelltenStatistik::abmeldenVonEreignisAenderung(this); }
  void aufrufen(const CAngestelltenStatistik * statistik) override { ++mAufrufe[statistik]; }
  std::map<const CAngestelltenStatistik *, int> mAufrufe;
};

std::string finanzText(const CAngestelltenStatistik & statistik)
{
  std::ostringstream aus;
  aus << statistik;
  return aus.str();
}

constexpr const char * ckLeereFinanzen = "[ 0 0 0  ] [ 0 0 0  ] [ 0 0 0  ] [ 0 0 0  ] [ 0 0 0  ] [ 0 0 0  ] [ 0 0 0  ] "
                                         "[ 0 0 0 0  ] [ 0 0 0 0  ] [ 0 0 0 0  ] "
                                         "[ { 0 0 0 0 0 } { 0 0 0 0 0 } { 0 0 0 0 0 } { 0 0 0 0 0 }  ] "
                                         "[ { 0 0 0 0 0 } { 0 0 0 0 0 } { 0 0 0 0 0 } { 0 0 0 0 0 }  ] "
                                         "[ { 0 0 0 0 0 } { 0 0 0 0 0 } { 0 0 0 0 0 } { 0 0 0 0 0 }  ] ";
} // namespace

TEST(AngestelltenStatistikTest, AusgabenNachArtUndZeitraum)
{
  CStatistikUmgebung umgebung;
  CDummySpieler spieler, anderer;
  CAngestelltenStatistik & statistik = const_cast<CAngestelltenStatistik &>(spieler.getAngestelltenStatistik());
  statistik.bucheAusgabeAngestellter(&spieler, "Animateur", 40);
  statistik.bucheAusgabeAngestellter(&spieler, "Bauarbeiter", 100);
  statistik.bucheAusgabeAngestellter(&spieler, "Berater", 7);
  statistik.bucheAusgabeAngestellter(&spieler, "Spion", 3);
  statistik.bucheAusgabeAngestellter(&spieler, "Urlauber", 1000);
  statistik.bucheAusgabeAngestellter(&anderer, "Animateur", 1000);
  statistik.bucheAusgabeAngestellter(nullptr, "Animateur", 1000);
  EXPECT_EQ(statistik.getAusgabenAnimation(0), -40);
  EXPECT_EQ(statistik.getAusgabenBaukosten(0), -100);
  EXPECT_EQ(statistik.getAusgabenMarketing(0), -7);
  EXPECT_EQ(statistik.getAusgabenSabotage(0), -3);
  EXPECT_EQ(statistik.getAusgaben(0), -150);
  EXPECT_EQ(statistik.getBilanzSumme(0), -150);
  EXPECT_EQ(statistik.getEinnahmen(0), 0);

  umgebung.bisZumWochenAnfang();
  statistik.bucheAusgabeAngestellter(&spieler, "Animateur", 10);
  EXPECT_EQ(statistik.getAusgabenAnimation(0), -10);
  EXPECT_EQ(statistik.getAusgabenAnimation(1), -40);
  EXPECT_EQ(statistik.getAusgabenAnimation(2), -50) << "the whole game: complete weeks and the running one";
  EXPECT_EQ(statistik.getBilanzSumme(1), -150);
  EXPECT_EQ(statistik.getAusgabenAnimation(3), 0) << "outside the periods";
  EXPECT_EQ(statistik.getBilanzKomfort4(1),
            statistik.getBilanzHotelsKomfort4(1) + statistik.getBilanzAttraktionenKomfort4(1).get(0));
}

// Every machine of a network game has another local player; the figures must move alike on all of
// them, so a change of money re-reads the statistics of the account's own player, local or not.
TEST(AngestelltenStatistikTest, KontoMeldetNurDieStatistikSeinesSpielers)
{
  CStatistikUmgebung umgebung;
  {
    CLokalerSpieler lokal;
    CDummySpieler platzhalter;
    CFinanzHorcher horcher;
    struct SFall
    {
      ISpieler * zahler;
      const char * wer;
    };
    for (const SFall & fall : {SFall{&lokal, "local"}, SFall{&platzhalter, "not local"}})
    {
      horcher.mAufrufe.clear();
      fall.zahler->getKonto().Ausgeben(5);
      EXPECT_EQ(horcher.mAufrufe.size(), 1u) << fall.wer;
      EXPECT_EQ(horcher.mAufrufe[&fall.zahler->getAngestelltenStatistik()], 1) << fall.wer;
    }
    horcher.mAufrufe.clear();
    umgebung.schritte(20);
    EXPECT_EQ(horcher.mAufrufe[&lokal.getAngestelltenStatistik()], 1) << "every 20 ticks";
    EXPECT_EQ(horcher.mAufrufe[&platzhalter.getAngestelltenStatistik()], 1) << "every 20 ticks";
  }
  // The local player left a running game: its heir goes with the game.
  CDummySpieler::loescheAlleDummySpieler();
}

TEST(AngestelltenStatistikTest, TextformUndFalscheLaengen)
{
  // A clock of its own: whether the player's statistics take a first sample step depends on it.
  CStatistikUmgebung umgebung;
  CDummySpieler spieler;
  // Nothing sampled yet; the first sample is due in the clock's first step.
  constexpr const char * ckStichproben = "Stichproben 0;1 ";
  CAngestelltenStatistik & statistik = const_cast<CAngestelltenStatistik &>(spieler.getAngestelltenStatistik());
  // The sample count closes the text; a text without it, as older saves hold, reads as well.
  EXPECT_EQ(finanzText(statistik), std::string(ckLeereFinanzen) + ckStichproben);

  std::string text = ckLeereFinanzen;
  text.replace(0, 10, "[ 10 20 300  ]");
  text.replace(text.rfind("{ 0 0 0 0 0 }"), 13, "{ 1 2 3 4 5 }");
  CFinanzHorcher horcher;
  {
    std::istringstream ein(text);
    ASSERT_TRUE(ein >> statistik);
  }
  EXPECT_TRUE(horcher.mAufrufe.empty()) << "reading fires nothing";
  EXPECT_EQ(finanzText(statistik), text + ckStichproben);
  EXPECT_EQ(statistik.getEinnahmenHotels(1), 20);
  EXPECT_EQ(statistik.getEinnahmenHotels(2), 310);
  EXPECT_EQ(statistik.getBilanzAttraktionenKomfort5(3).get(4), 5);

  const std::string ungueltig[] = {
    "[ 1 2  ]" + text.substr(text.find(']') + 1),       // a period list of two
    "[ 1 2 3 4  ]" + text.substr(text.find(']') + 1),   // a period list of four
    text.substr(0, text.size() - 40),                    // the input ends inside a record list
    text.substr(0, text.rfind('{')) + " ] ",             // three weeks of records
  };
  for (const std::string & kaputt : ungueltig)
  {
    CLogMitschnitt log;
    std::istringstream ein(kaputt);
    EXPECT_FALSE(ein >> statistik) << kaputt;
    EXPECT_EQ(finanzText(statistik), text + ckStichproben) << "a refused text changes nothing";
    EXPECT_GE(log.anzahl(CLog::EStufe::Fehler), 1u);
  }
}
