// The office's weekly charts read the local player's weekly means of the last three finished weeks.

#include "agents/commands/tests/AgentenTestHilfen.h"
#include "agents/statistics/CStatistikViewAlleAngestellten.h"
#include "agents/statistics/CStatistikViewBauarbeiter.h"
#include "agents/statistics/CStatistikViewBilanzKomfort.h"
#include "agents/statistics/CStatistikViewGebaeudeAuslastung.h"
#include "agents/statistics/CStatistikViewUrlauberAnzahl.h"
#include "agents/statistics/CStatistikViewUrlauberZufriedenheit.h"
#include "gui/framework/views/CTextFeld.h"
#include "simulation/guests/CUrlauberStatistik.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/players/CNetzwerkSpieler.h"
#include "simulation/statistics/CAngestelltenStatistik.h"
#include "simulation/statistics/CStatistikWertAnimateure.h"
#include "simulation/statistics/CStatistikWertAttraktionenAuslastung.h"
#include "simulation/statistics/CStatistikWertBauarbeiter.h"
#include "simulation/statistics/CStatistikWertBerater.h"
#include "simulation/statistics/CStatistikWertHotelAuslastung.h"
#include "simulation/statistics/CStatistikWertSpione.h"

#include <algorithm>
#include <array>
#include <locale>
#include <sstream>
#include <vector>

namespace
{
CViewRechteck statistikRechteck() { return CViewRechteck(CRechteck(0, 0, 300, 200), CIntvector2D(800, 600)); }

// Writes a weekly mean of a statistic of the local player (the tests play the sampling).
template <class TWert>
void setzeMittel(const TWert & wert, int kategorie, int woche, float mittel)
{
  // The player hands out its statistics as const, hence the cast. Writing the array directly fires
  // no change event, so a view shows the value only if it is built afterwards or some later event
  // makes it recompute. The second index counts weeks back: 1 is last week, 3 the oldest one the
  // charts show.
  const_cast<TWert &>(wert).mWochenDurchschnitte[static_cast<std::size_t>(kategorie)][static_cast<std::size_t>(woche)] =
    mittel;
}
} // namespace

// Checks that weekly means lose their decimals instead of being rounded, and that the chart over
// all staff weighs each kind's share by its head count.
TEST(StatistikViewsTest, AngestelltenSchnitteWerdenAbgeschnittenUndNachKoepfenGewichtet)
{
  CAgentenTestSpiel spiel;
  ASSERT_TRUE(spiel.gestartet);
  const CLokalerSpieler & lokal = ALokalerSpielerKlient::getLokalerSpieler();
  // Category 2 waiting, 1 on the way, 0 at work, 3 the head count; week 3 is group 1.
  setzeMittel(lokal.getStatistikWertBauarbeiter(), 2, 3, 99.9f);
  // The shown values run group by group with three bars each, so the index is (3 - week) * 3 + (2
  // - category). Category 0 in week 1 gives 2 * 3 + 2 = 8, category 2 in week 3 gives 0.
  setzeMittel(lokal.getStatistikWertBauarbeiter(), 0, 1, 40.5f);
  {
    // Built only after the means are written, because the view reads them in its constructor.
    CStatistikViewBauarbeiter view(statistikRechteck());
    const auto & w = view.getAngezeigteWerte();
    EXPECT_EQ(w[0], 99) << "group 1, waiting: three weeks back";
    EXPECT_EQ(w[8], 40) << "group 3, at work: last week";
    EXPECT_EQ(view.getMaxWertTextFeld()->getText(), L"100%");
  }

  struct SFall
  {
    // Both arrays follow the order of the setters in the loop below; a swapped entry would give a
    // share the wrong weight.
    std::array<float, 4> anteile; // waiting share of builders, entertainers, advisors, spies
    std::array<float, 4> koepfe;
    int erwartet;
  };
  // Expected is the sum of share times heads divided by all heads, cut to a whole number: 41 / 4 =
  // 10.25 gives 10, and (90 * 9 + 10 * 1) / 10 gives 82. With no heads at all the shares of 50
  // must not show, and the result is 0.
  const SFall faelle[] = {
    {{10, 10, 10, 11}, {1, 1, 1, 1}, 10},
    {{90, 0, 0, 10}, {9, 0, 0, 1}, 82},  // nine builders weigh nine times one spy
    {{50, 50, 50, 50}, {0, 0, 0, 0}, 0}, // no staff that week
  };
  for (const SFall & fall : faelle)
  {
    setzeMittel(lokal.getStatistikWertBauarbeiter(), 2, 2, fall.anteile[0]);
    setzeMittel(lokal.getStatistikWertAnimateure(), 2, 2, fall.anteile[1]);
    setzeMittel(lokal.getStatistikWertBerater(), 2, 2, fall.anteile[2]);
    setzeMittel(lokal.getStatistikWertSpione(), 2, 2, fall.anteile[3]);
    setzeMittel(lokal.getStatistikWertBauarbeiter(), 3, 2, fall.koepfe[0]);
    setzeMittel(lokal.getStatistikWertAnimateure(), 3, 2, fall.koepfe[1]);
    setzeMittel(lokal.getStatistikWertBerater(), 3, 2, fall.koepfe[2]);
    setzeMittel(lokal.getStatistikWertSpione(), 3, 2, fall.koepfe[3]);
    // A fresh view for each case, since the writes above report nothing that would make an older
    // one recompute. Week 2 is group 2, and waiting is its first bar, hence index 3.
    CStatistikViewAlleAngestellten view(statistikRechteck());
    EXPECT_EQ(view.getAngezeigteWerte()[3], fall.erwartet) << "group 2, waiting";
  }
}

TEST(StatistikViewsTest, AuswahlBestimmtWasDieGebaeudeUndUrlauberAnsichtenZeigen)
{
  CAgentenTestSpiel spiel;
  ASSERT_TRUE(spiel.gestartet);
  const CLokalerSpieler & lokal = ALokalerSpielerKlient::getLokalerSpieler();
  // Comfort class 4 (category 1), last week (group 3, bar 2: index 7).
  setzeMittel(lokal.getStatistikWertHotelAuslastung(), 1, 1, 60.0f);
  // An attraction mean holds one value per need instead of a single float, so setzeMittel does not
  // fit and the needs are set one by one. Needs 0, 1 and 3 are left as they are.
  auto & attraktionen = const_cast<CStatistikWertAttraktionenAuslastung &>(lokal.getStatistikWertAttraktionenAuslastung());
  attraktionen.mWochenDurchschnitte[1][1].set(2, 30.0f);
  attraktionen.mWochenDurchschnitte[1][1].set(4, 90.0f);

  CStatistikViewGebaeudeAuslastung auslastung(statistikRechteck());
  CStatistikViewBilanzKomfort bilanz(statistikRechteck());
  CStatistikViewUrlauberZufriedenheit zufriedenheit(statistikRechteck());
  CStatistikViewUrlauberAnzahl anzahl(statistikRechteck());
  EXPECT_EQ(auslastung.getAuswahl(), 5);
  EXPECT_FALSE(auslastung.getNurHotels());
  // Hotels at 60 and the needs at 30 and 90 give 60. The needs still at 0 are not counted; they
  // would pull the mean down.
  EXPECT_EQ(auslastung.getAngezeigteWerte()[7], 60) << "everything: the mean of the kinds in use";
  auslastung.setAuswahl(5, true);
  EXPECT_EQ(auslastung.getAngezeigteWerte()[7], 60);
  auslastung.setAuswahl(4, true);
  EXPECT_EQ(auslastung.getAngezeigteWerte()[7], 90) << "with a need the hotel flag has no effect";
  // Need 0 was given no value above, so its bar stays at 0 although needs 2 and 4 of the same
  // class and week have one.
  auslastung.setAuswahl(0, false);
  EXPECT_EQ(auslastung.getAngezeigteWerte()[7], 0);

  const CAngestelltenStatistik & finanzen = lokal.getAngestelltenStatistik();
  const CUrlauberStatistik & gaeste = lokal.getUrlauberStatistik();
  struct SFall
  {
    int auswahl;
    bool nurHotels;
  };
  // One case for each branch of the selection: everything, the hotels alone, and a single need.
  for (const SFall fall : {SFall{5, false}, SFall{5, true}, SFall{3, false}})
  {
    bilanz.setAuswahl(fall.auswahl, fall.nurHotels);
    zufriedenheit.setAuswahl(fall.auswahl, fall.nurHotels);
    // The expected number comes from the statistic's own getter, so this checks which source the
    // view picks and not a fixed amount. Class 5 last week is group 3, bar 3: index 2 * 3 + 2 = 8.
    const int b = fall.auswahl != 5 ? finanzen.getBilanzAttraktionenKomfort5(1).get(fall.auswahl)
                  : fall.nurHotels  ? finanzen.getBilanzHotelsKomfort5(1)
                                    : finanzen.getBilanzKomfort5(1);
    const int z = fall.auswahl != 5 ? gaeste.getDurchschnittlicheBeduerfnisWerteKomfort5(1).get(fall.auswahl)
                  : fall.nurHotels  ? gaeste.getDurchschnittlicheHotelZufriedenheitKomfort5(1)
                                    : gaeste.getDurchschnittlicheZufriedenheitKomfort5(1);
    EXPECT_EQ(bilanz.getAngezeigteWerte()[8], b) << fall.auswahl << fall.nurHotels;
    EXPECT_EQ(zufriedenheit.getAngezeigteWerte()[8], z) << fall.auswahl << fall.nurHotels;
  }
  // Index 0 is class 3 in the oldest week, three weeks back, hence the argument 3.
  EXPECT_EQ(anzahl.getAngezeigteWerte()[0], gaeste.getDurchschnittlichEingecheckteUrlauberKomfort3(3));
  EXPECT_EQ(anzahl.getMaxWertTextFeld()->getText(), L"10") << "no guests yet: the smallest scale";

  // In the first week of a game no group carries a week label.
  EXPECT_EQ(auslastung.getGruppe1TextFeld()->getText(), L"");
}

// Shows that the builder chart recomputes on the event and not on the write itself. The steps
// after the inner block run with the view destroyed; a handler still registered would then be
// called on a dead object.
TEST(StatistikViewsTest, AngestelltenAnsichtRechnetBeiJedemEreignisMitDenWertenDesLokalenSpielers)
{
  CAgentenTestSpiel spiel;
  ASSERT_TRUE(spiel.gestartet);
  const CLokalerSpieler & lokal = ALokalerSpielerKlient::getLokalerSpieler();
  {
    // Here the view is built before the value is written, the other way round than in the tests
    // above. Category 1 in week 2 lands at index (3 - 2) * 3 + (2 - 1) = 4.
    CStatistikViewBauarbeiter view(statistikRechteck());
    setzeMittel(lokal.getStatistikWertBauarbeiter(), 1, 2, 77.0f);
    EXPECT_EQ(view.getAngezeigteWerte()[4], 0) << "nothing changes between events";
    // Every player's builder statistic samples within 20 steps and fires the class-wide event.
    CSLSimulation::pausiere(false);
    // 45 steps cover the sampling interval of 20 more than twice, so the event comes whatever step
    // the sampling starts on.
    for (int i = 0; i < 45; ++i)
      CSLSimulation::getSimulation().schritt();
    EXPECT_EQ(view.getAngezeigteWerte()[4], 77) << "group 2, on the way";
  }
  // The view is gone and no longer listens.
  for (int i = 0; i < 45; ++i)
    CSLSimulation::getSimulation().schritt();
}

namespace
{
// Records which guest statistics reported a change.
class CUrlauberStatistikMelder : public CEreignisVerbindung1<const CUrlauberStatistik *>
{
public:
  // The event belongs to the class, so this hears the statistics of all players, in the order they
  // report.
  CUrlauberStatistikMelder() { CUrlauberStatistik::anmeldenAnEreignisAenderung(this); }
  // The event keeps a pointer to this object, so it must be taken off before the object goes.
  ~CUrlauberStatistikMelder() override { CUrlauberStatistik::abmeldenVonEreignisAenderung(this); }
  void aufrufen(const CUrlauberStatistik * statistik) override { gemeldet.push_back(statistik); }
  std::vector<const CUrlauberStatistik *> gemeldet;
};

// Gives the statistic, through its saved text, the mean number of class-3 guests three weeks back
// (group 1, bar 1 of the count chart); nothing is reported.
void setzeKomfort3VorDreiWochen(const CUrlauberStatistik & statistik, int anzahl)
{
  std::ostringstream aus;
  // The classic locale keeps decimal points and adds no thousands separators, so the text can be
  // cut up and read back.
  aus.imbue(std::locale::classic());
  aus << statistik;
  std::string text = aus.str();
  // The count lists follow the guest sets: all guests first, then class 3.
  std::size_t stelle = text.find("[ ");
  // Searching from one character further on skips the list of all guests and stops at the one of
  // class 3.
  stelle = text.find("[ ", stelle + 1);
  const std::size_t ende = text.find(" ]", stelle);
  std::istringstream woche(text.substr(stelle + 2, ende - stelle - 2));
  float w[4] = {};
  woche >> w[0] >> w[1] >> w[2];
  // Keeps the first three values and puts the new number in place of whatever follows them. With
  // three zeros and 42 the list starts "[ 0.000000 0.000000 0.000000 42"; the closing bracket
  // stays from the old text.
  text.replace(stelle, ende - stelle, "[ " + std::to_string(w[0]) + " " + std::to_string(w[1]) + " " +
                                        std::to_string(w[2]) + " " + std::to_string(anzahl) + " ");
  std::istringstream ein(text);
  ein.imbue(std::locale::classic());
  ein >> const_cast<CUrlauberStatistik &>(statistik);
}
} // namespace

TEST(StatistikViewsTest, GaesteAnsichtenHoerenNurAufDenLokalenSpieler)
{
  CAgentenTestSpiel spiel;
  ASSERT_TRUE(spiel.gestartet);
  CSLSimulation::pausiere(false);
  // An opponent that joins a few steps later: its statistics report on a step of their own.
  for (int i = 0; i < 7; ++i)
    CSLSimulation::getSimulation().schritt();
  CNetzwerkSpieler::newNetzwerkSpieler(9);
  const CUrlauberStatistik & lokal = ALokalerSpielerKlient::getLokalerSpieler().getUrlauberStatistik();
  CStatistikViewUrlauberAnzahl view(statistikRechteck());
  CUrlauberStatistikMelder melder;
  // `gesetzt` is what the statistic holds, `erwartet` what the chart should show; they differ
  // until the local statistic reports.
  int erwartet = 0, gesetzt = 42;
  setzeKomfort3VorDreiWochen(lokal, gesetzt);
  // Guards the text editing above: if the lists stood in another order, the rest of the test would
  // prove nothing.
  ASSERT_EQ(lokal.getDurchschnittlichEingecheckteUrlauberKomfort3(3), 42);
  bool nurFremd = false, nurLokal = false;
  for (int i = 0; i < 60; ++i)
  {
    // Cleared before each step, so the list names just the statistics that report in this one.
    melder.gemeldet.clear();
    CSLSimulation::getSimulation().schritt();
    const bool lokalGemeldet = std::find(melder.gemeldet.begin(), melder.gemeldet.end(), &lokal) != melder.gemeldet.end();
    if (lokalGemeldet)
      erwartet = gesetzt;
    // After the first local report the chart shows 42 while the statistic already holds 43. A
    // recompute on the opponent's report would show 43 too early and fail here.
    EXPECT_EQ(view.getAngezeigteWerte()[0], erwartet) << i;
    nurFremd = nurFremd || (!lokalGemeldet && !melder.gemeldet.empty());
    nurLokal = nurLokal || (lokalGemeldet && melder.gemeldet.size() == 1u);
    if (lokalGemeldet)
      setzeKomfort3VorDreiWochen(lokal, ++gesetzt); // the next local report shows it
  }
  // Without a step in which the opponent reports alone, the loop would not have shown that the
  // view ignores it.
  EXPECT_TRUE(nurFremd) << "the opponent's statistic reported alone at least once";
  EXPECT_TRUE(nurLokal);
  CNetzwerkSpieler::deleteNetzwerkSpieler(9);
}
