// The status displays of a running game on the shipped data: the money display's colour, the rules
// of what counts as a building and as a guest, the victory ladder (only the local player's medals),
// the staff count and the calendar.

#include "app/CStatusLeiste.h"
#include "app/CStatusLeisteAngestellteAnzeiger.h"
#include "app/CStatusLeisteGebaeudeAnzeiger.h"
#include "app/CStatusLeisteGeldAnzeiger.h"
#include "app/CStatusLeisteSiegAnzeiger.h"
#include "app/CStatusLeisteUrlauberAnzeiger.h"
#include "app/CStatusLeisteZeitAnzeiger.h"
#include "app/tests/SpielAnwendungTestHilfen.h"
#include "gui/windows/tests/SpielErgebnisTestHilfen.h"
#include "foundation/CUText.h"
#include "gui/framework/views/CTextFeld.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/core/CZeit.h"
#include "simulation/players/CGeld.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/players/CNetzwerkSpieler.h"
#include "simulation/players/CSiegBedingungen.h"
#include "simulation/players/CSpielEndeBedingungen.h"
#include "simulation/core/AWegeSystemKlient.h"
#include "simulation/paths/IWegeSystem.h"
#include "simulation/staff/CAngestelltenPool.h"
#include "simulation/staff/CBauarbeiterFabrik.h"
#include "simulation/staff/CSpionFabrik.h"
#include "simulation/statistics/CAngestelltenStatistik.h"

#include <fstream>
#include <functional>
#include <iterator>
#include <list>
#include <sstream>
#include <string>

namespace
{
// Runs a started game on the shipped data and checks that each status display's text follows the
// simulation state. The tests share one pattern: build a display, note the starting value, change
// an account, a building, the staff pool or the clock, then read the display's text field again
// without a refresh call in between. Expected values are relative to the starting value wherever
// the loaded game may already hold something. The helpers create buildings, victory conditions and
// advisor spending, and what they create stays in the running game, so later steps of a test build
// on earlier ones. The last test plays whole days of a tutorial scenario instead.
class StatusLeisteAnzeigerTest : public CSpielAnwendungTestBasis
{
protected:
  static CLokalerSpieler & lokal() { return ALokalerSpielerKlient::getLokalerSpieler(); }
  static CRechteck anzeigeRechteck() { return CRechteck(0, 0, 120, 30); }
  // Expected texts are looked up by key rather than written out, so they follow whatever the
  // loaded data gives for that key.
  static std::wstring uebersetzt(const char * schluessel) { return CUText(schluessel).getText(); }

  // A new building composite of the first type the test accepts, owned by the player (or nobody) and,
  // when asked, placed; null without such a type.
  IGebaeude * haus(const std::function<bool(const CGebaeudeTyp &)> & passt, ISpieler * besitzer, bool platziert = true)
  {
    CGebaeudeFabrik & fabrik = simulation().getGebaeudeFabrik();
    // Each call adds another building, even for a type used before. The first match in prototype
    // order wins, so a loosely written test can pick a type that also has other properties.
    for (const CGebaeudeTyp * typ : fabrik.getPrototypListe())
      if (passt(*typ))
      {
        IGebaeude & kompositum = fabrik.produziereMitAddons(*typ);
        if (platziert)
          kompositum.setKoordinaten(CKoordinate(30, 30));
        // A null owner skips this step and leaves the building without one; the "hotel of no one"
        // case needs that.
        if (besitzer != nullptr)
          kompositum.setBesitzer(*besitzer);
        return &kompositum;
      }
    return nullptr;
  }
  static CSiegBedingungen beratungsAusgaben(int betrag)
  {
    // The conditions are built from their text form. An amount of 10 gives "Siegbedingungen: {
    // Mindestausgabenberater = 10 }", so spending on advisors is the sole condition named.
    std::istringstream ein("Siegbedingungen: { Mindestausgabenberater = " + std::to_string(betrag) + " }");
    return CSiegBedingungen(ein);
  }
  static void gibFuerBeraterAus(ISpieler & spieler, std::uint32_t betrag)
  {
    // The player hands out the statistics as const, so the cast is needed to book directly,
    // without a real advisor at work. Bookings add up: three of 10 count as 30.
    const_cast<CAngestelltenStatistik &>(spieler.getAngestelltenStatistik())
      .bucheAusgabeAngestellter(&spieler, "Berater", betrag);
  }
};
} // namespace

TEST_F(StatusLeisteAnzeigerTest, GeldIstRotWennDerSaldoNegativIst)
{
  ASSERT_TRUE(gestartet);
  CStatusLeisteGeldAnzeiger anzeiger(anzeigeRechteck());
  CTextFeld & feld = *anzeiger.getTextFeld();
  CGeld & konto = lokal().getKonto();
  const int saldo = konto.getSaldo();
  // The steps below need a start that is not negative: the white colour is expected first, and the
  // cast to an unsigned amount would turn a negative balance into a huge one.
  ASSERT_GE(saldo, 0);
  EXPECT_EQ(feld.getText(), Int2Geld(saldo));
  EXPECT_EQ(feld.getTextFarbe(), 0xFFFFFFFFu);

  // Spends the whole balance and 250 more, so the result is -250 whatever the start was: with 1000
  // in the account, 1250 are spent.
  konto.Ausgeben(static_cast<std::uint32_t>(saldo) + 250);
  EXPECT_EQ(feld.getText(), Int2Geld(-250));
  EXPECT_EQ(feld.getTextFarbe(), 0xFFFF0000u);
  // Brings the account to exactly 0, the border between the two colours.
  konto.Einnehmen(250);
  EXPECT_EQ(feld.getText(), Int2Geld(0));
  EXPECT_EQ(feld.getTextFarbe(), 0xFFFFFFFFu) << "a balance of 0 is white";
}

TEST_F(StatusLeisteAnzeigerTest, NurFertigeEigeneHotelsUndAttraktionenZaehlen)
{
  ASSERT_TRUE(gestartet);
  CNetzwerkSpieler * gegner = CNetzwerkSpieler::newNetzwerkSpieler(7);
  ASSERT_NE(gegner, nullptr);
  CStatusLeisteGebaeudeAnzeiger anzeiger(anzeigeRechteck());
  // The loaded game may already contain buildings that count, so the cases are measured from this
  // number.
  const int vorher = CStatusLeisteGebaeudeAnzeiger::zaehleGebaeude();
  auto text = [&](int n) { return Int2WString(n) + L" " + uebersetzt("Gebaeude"); };
  EXPECT_EQ(anzeiger.getTextFeld()->getText(), text(vorher));

  auto hotel = [](const CGebaeudeTyp & t) { return t.istHotel(); };
  // Hotels are excluded so that this case cannot be met by a type that is both, which would leave
  // plain attractions untested.
  auto attraktion = [](const CGebaeudeTyp & t) { return t.istAttraktion() && !t.istHotel(); };
  auto sonstiges = [](const CGebaeudeTyp & t) {
    return !t.istHotel() && !t.istAttraktion() && !t.istBaustelle() && !t.istAbrissstelle();
  };
  auto baustelle = [](const CGebaeudeTyp & t) { return t.istBaustelle(); };
  auto abriss = [](const CGebaeudeTyp & t) { return t.istAbrissstelle(); };
  struct SFall
  {
    const char * was;
    std::function<bool(const CGebaeudeTyp &)> typ;
    ISpieler * besitzer;
    bool platziert;
    // What the case adds to the count, 1 or 0.
    int zaehlt;
  };
  const SFall faelle[] = {
    {"own hotel", hotel, &lokal(), true, 1},
    {"own attraction", attraktion, &lokal(), true, 1},
    {"own building of another kind", sonstiges, &lokal(), true, 0},
    {"own construction site", baustelle, &lokal(), true, 0},
    {"own demolition site", abriss, &lokal(), true, 0},
    {"own hotel not placed", hotel, &lokal(), false, 0},
    {"another player's hotel", hotel, gegner, true, 0},
    {"a hotel of no one", hotel, nullptr, true, 0},
  };
  // Carried from case to case because the buildings stay: it reaches vorher + 2 after the two
  // counting cases and must hold there through the other six.
  int erwartet = vorher;
  for (const SFall & fall : faelle)
  {
    ASSERT_NE(haus(fall.typ, fall.besitzer, fall.platziert), nullptr) << fall.was;
    erwartet += fall.zaehlt;
    EXPECT_EQ(CStatusLeisteGebaeudeAnzeiger::zaehleGebaeude(), erwartet) << fall.was;
    EXPECT_EQ(anzeiger.getTextFeld()->getText(), text(erwartet)) << fall.was;
  }
  CNetzwerkSpieler::deleteNetzwerkSpieler(7);
}

TEST_F(StatusLeisteAnzeigerTest, UrlauberZaehlenNurInEigenenHotels)
{
  ASSERT_TRUE(gestartet);
  CNetzwerkSpieler * gegner = CNetzwerkSpieler::newNetzwerkSpieler(8);
  ASSERT_NE(gegner, nullptr);
  CStatusLeisteUrlauberAnzeiger anzeiger(anzeigeRechteck());
  const int vorher = CStatusLeisteUrlauberAnzeiger::zaehleUrlauber();
  IGebaeude * eigenes = haus([](const CGebaeudeTyp & t) { return t.istHotel(); }, &lokal());
  IGebaeude * fremdes = haus([](const CGebaeudeTyp & t) { return t.istHotel(); }, gegner);
  IGebaeude * attraktion = haus([](const CGebaeudeTyp & t) { return t.istAttraktion() && !t.istHotel(); }, &lokal());
  ASSERT_TRUE(eigenes && fremdes && attraktion);
  // The guests who must not count come first, with different numbers: a display that is 5 too high
  // points to the other player's hotel, 7 to the attraction, 12 to both.
  fremdes->setAuslastung(5);
  attraktion->setAuslastung(7);
  EXPECT_EQ(anzeiger.getTextFeld()->getText(), Int2WString(vorher) + L" " + uebersetzt("Urlauber"));
  eigenes->setAuslastung(3);
  EXPECT_EQ(CStatusLeisteUrlauberAnzeiger::zaehleUrlauber(), vorher + 3);
  EXPECT_EQ(anzeiger.getTextFeld()->getText(), Int2WString(vorher + 3) + L" " + uebersetzt("Urlauber"));
  CNetzwerkSpieler::deleteNetzwerkSpieler(8);
}

// Another player's medal is none of the local player's: the ladder climbs only with his own.
TEST_F(StatusLeisteAnzeigerTest, SiegLeiterNurMitDenMedaillenDesLokalenSpielers)
{
  ASSERT_TRUE(gestartet);
  CSpielEndeBedingungen * bedingungen = CSpielEndeBedingungen::getAktuelle();
  ASSERT_NE(bedingungen, nullptr);
  const CSiegBedingungen bronze = beratungsAusgaben(10), silber = beratungsAusgaben(20), gold = beratungsAusgaben(30);
  bedingungen->setSiegBedingungen("Bronze", &bronze);
  bedingungen->setSiegBedingungen("Silber", &silber);
  bedingungen->setSiegBedingungen("Gold", &gold);
  CNetzwerkSpieler * gegner = CNetzwerkSpieler::newNetzwerkSpieler(9);
  ASSERT_NE(gegner, nullptr);

  EXPECT_EQ(CStatusLeisteSiegAnzeiger::getSiegStufe(), "Auf dem Weg");
  // 30 would meet all three conditions at once, so a ladder that looked at any player's medals
  // would jump straight to Gold here.
  gibFuerBeraterAus(*gegner, 30);
  EXPECT_EQ(CStatusLeisteSiegAnzeiger::getSiegStufe(), "Auf dem Weg") << "the other player's Gold";
  const char * const leiter[] = {"Bronze", "Silber", "Gold"};
  for (const char * stufe : leiter)
  {
    // The local player's total goes 10, 20, 30 and meets each threshold exactly, so reaching the
    // amount must be enough without exceeding it.
    gibFuerBeraterAus(lokal(), 10);
    EXPECT_EQ(CStatusLeisteSiegAnzeiger::getSiegStufe(), stufe);
  }
  // Built only after Gold was reached: the display must show the current step from the start, not
  // just react to a later change.
  CStatusLeisteSiegAnzeiger anzeiger(anzeigeRechteck());
  EXPECT_EQ(anzeiger.getTextFeld()->getText(), uebersetzt("Gold"));
  CNetzwerkSpieler::deleteNetzwerkSpieler(9);
}

TEST_F(StatusLeisteAnzeigerTest, AngestellteZaehlenDenGanzenPool)
{
  ASSERT_TRUE(gestartet);
  CStatusLeisteAngestellteAnzeiger anzeiger(anzeigeRechteck());
  CAngestelltenPool & pool = *lokal().getAngestelltenPool();
  const int vorher = pool.getAnzahlAllerAngestellter();
  // Only exactly 1 takes the singular; 0 takes the plural form.
  auto text = [&](int n) { return Int2WString(n) + L" " + uebersetzt(n == 1 ? "Angestellter" : "Angestellte"); };
  EXPECT_EQ(anzeiger.getTextFeld()->getText(), text(vorher));
  CBauarbeiterFabrik & bauarbeiter = AWegeSystemKlient::getWegeSystem().getBauarbeiterFabrik();
  CSpionFabrik & spione = AWegeSystemKlient::getWegeSystem().getSpionFabrik();
  CAngestellter * a = bauarbeiter.produziere(*bauarbeiter.getPrototypListe().front());
  CAngestellter * b = spione.produziere(*spione.getPrototypListe().front());
  // The employer is set before the pool takes the staff member in.
  a->setArbeitgeber(&lokal());
  b->setArbeitgeber(&lokal());
  ASSERT_TRUE(pool.fuegeAngestelltenZu(a));
  EXPECT_EQ(anzeiger.getTextFeld()->getText(), text(vorher + 1));
  ASSERT_TRUE(pool.fuegeAngestelltenZu(b));
  EXPECT_EQ(anzeiger.getTextFeld()->getText(), text(vorher + 2)) << "a spy counts as much as a builder";
  pool.entferneAngestellten(a);
  EXPECT_EQ(anzeiger.getTextFeld()->getText(), text(vorher + 1));
  // One staff member is one "Angestellter"; none and several are "Angestellte".
  const std::list<CAngestellter *> alle = pool.getAlleAngestellten();
  // Walks a copy of the list, since each removal changes the pool. The spy b is kept to leave
  // exactly one member.
  for (CAngestellter * angestellter : alle)
    if (angestellter != b)
      pool.entferneAngestellten(angestellter);
  ASSERT_EQ(pool.getAnzahlAllerAngestellter(), 1);
  // Written out instead of looked up, which also pins the wording; a lookup on both sides would
  // agree even on a wrong text.
  EXPECT_EQ(anzeiger.getTextFeld()->getText(), L"1 Angestellter");
  pool.entferneAngestellten(b);
  EXPECT_EQ(anzeiger.getTextFeld()->getText(), L"0 Angestellte");
}

TEST_F(StatusLeisteAnzeigerTest, KalenderAendertSichEinmalAmTag)
{
  ASSERT_TRUE(gestartet);
  CStatusLeisteZeitAnzeiger anzeiger(anzeigeRechteck());
  CZeit & zeit = simulation().getZeit();
  // Reads the clock anew at each call, so the same lambda gives the expected text for any later
  // day.
  auto text = [&] {
    return CUText(zeit.getWochenTagAlsString()).getText() + L", " + zeit.getWocheSeitBeginnAlsString() +
           uebersetzt(". Woche");
  };
  EXPECT_EQ(anzeiger.getTextFeld()->getText(), text());
  // Guards against a lookup that yields nothing on both sides, which the comparison above would
  // not notice.
  EXPECT_NE(anzeiger.getTextFeld()->getText().find(L"Woche"), std::wstring::npos);
  // Walk to the first step of the next day: the text changes there, and not before.
  std::wstring zuletzt = anzeiger.getTextFeld()->getText();
  int wechsel = 0;
  // Two days' worth of steps cross exactly two day borders wherever in the day the walk starts. If
  // a day had 10 steps and 4 were already done, the text would change at steps 6 and 16.
  for (int i = 0; i < 2 * CZeit::getSchritteProTag(); ++i)
  {
    zeit.einSchritt();
    if (anzeiger.getTextFeld()->getText() != zuletzt)
    {
      ++wechsel;
      zuletzt = anzeiger.getTextFeld()->getText();
      EXPECT_EQ(zuletzt, text());
    }
  }
  EXPECT_EQ(wechsel, 2);
}

// In a scenario played day by day, the medal display that stands in the status bar from the start
// follows the daily check of the conditions: no medal, then Bronze, Silber and Gold as the advisors'
// spending reaches each (the first tutorial's 1,000, 2,000 and 3,000).
TEST(StatusLeisteSiegAnzeigerSpielTest, MedailleFolgtDerTaeglichenPruefung)
{
  std::string szenario;
  {
    std::ifstream ein(std::string(FERIANT_QUELLVERZEICHNIS) + "/data/global/data/szenarien/tutorial_01.dat",
                      std::ios::binary);
    szenario.assign(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
  }
  CErgebnisSpiel spiel(szenario);
  ASSERT_TRUE(spiel.gestartet);
  // One display is kept for the whole run, so each new medal has to reach an existing display.
  CStatusLeisteSiegAnzeiger anzeiger(CRechteck(0, 0, 200, 20));
  const std::wstring keine = CUText("Auf dem Weg").getText();
  EXPECT_EQ(anzeiger.getTextFeld()->getText(), keine);
  // A day passes without spending, which shows that the daily check alone awards nothing.
  spiel.tag();
  EXPECT_EQ(anzeiger.getTextFeld()->getText(), keine) << "nothing spent yet";
  for (const char * stufe : {"Bronze", "Silber", "Gold"})
  {
    // The spending must come before the day is played, as that day's check is what awards the
    // medal. The total grows to 1000, 2000 and 3000 over the three passes.
    ergebnisBeraterArbeitet(spiel.lokal(), 1000);
    spiel.tag();
    EXPECT_EQ(anzeiger.getTextFeld()->getText(), CUText(stufe).getText()) << "after the day that met " << stufe;
  }
}
