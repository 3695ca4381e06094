// The tour guide's menu on the shipped free beach game: guest numbers, satisfaction per choice of the
// need selector and the list of the local player's guests.

#include "agents/buildings/tests/GebaeudeFensterTestHilfen.h"
#include "agents/statistics/CStatistikViewUrlauberZufriedenheit.h"
#include "agents/tourguide/CReiseLeiterMenue.h"
#include "agents/tourguide/CReiseleiterMenueUrlauberUebersicht.h"
#include "agents/tourguide/CReiseleiterMenueUrlauberZahlen.h"
#include "agents/tourguide/CReiseleiterMenueUrlauberZufriedenheit.h"
#include "foundation/CViewRechteck.h"
#include "gui/framework/controls/CRadioSchalter.h"
#include "simulation/core/CZeit.h"
#include "simulation/guests/CUrlauber.h"
#include "simulation/guests/CUrlauberFabrik.h"
#include "simulation/guests/CUrlauberStatistik.h"
#include "simulation/guests/CUrlauberTyp.h"
#include "simulation/paths/CWegeGraphFusswegeUrlauber.h"
#include "simulation/paths/IWegeSystem.h"
#include "simulation/players/CDummySpieler.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
// Sets up a running game with one hotel of the local player and one of a rival, so that the tests
// can book guests on either side. Guests are made through the simulation's own factory, and their
// bookings reach the pages by the same event as in play.
class ReiseleiterMenueTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(spiel.gestartet);
    // Both hotels use this one type, which is not tied to a particular world; what matters to the
    // tests is their different owners.
    const CGebaeudeTyp * hotelTyp =
      spiel.typ([](const CGebaeudeTyp & t) { return t.istHotel() && !t.istWeltenSpezifisch(); });
    hotel = spiel.baue(hotelTyp, CKoordinate(8, 8), spiel.lokal());
    konkurrent = ASpieler::erstelle<CDummySpieler>();
    fremdesHotel = spiel.baue(hotelTyp, CKoordinate(16, 4), konkurrent);
    // A hotel that could not be built ends the setup here, before a test books guests into a null
    // pointer.
    ASSERT_TRUE(hotel && fremdesHotel);
  }
  // Runs before the fixture's members are destroyed, so a menu still open is closed while the game
  // exists.
  void TearDown() override { spiel.zustand->schliesseOffenesMenue(); }

  // A guest of the type booked into the hotel (none: no hotel); the booking tells the statistics.
  CUrlauber & gast(const char * typ, IGebaeude * hotelDesGastes)
  {
    CUrlauberFabrik & fabrik = CSLSimulation::getSimulation().getUrlauberFabrik();
    CUrlauber & urlauber = *fabrik.produziere(fabrik.getUrlauberTyp(typ));
    // The hotel is set before the reservation, which takes no argument and works on the guest's
    // own hotel. A null hotel is allowed and gives a guest who belongs to no player.
    urlauber.setHotel(hotelDesGastes);
    urlauber.reserviereDeinHotel();
    return urlauber;
  }
  const CUrlauberStatistik & statistik() { return spiel.lokal()->getUrlauberStatistik(); }
  static CViewRechteck seite() { return CViewRechteck(CRechteck(0, 0, 432, 240), CIntvector2D(432, 240)); }

  CGebaeudeFensterSpiel spiel;
  IGebaeude * hotel = nullptr;
  IGebaeude * fremdesHotel = nullptr;
  CDummySpieler * konkurrent = nullptr;
};

std::wstring reiseleiterText(CTextFeld * feld) { return feld->getText(); }

// The texts of column 0 to 3 of the filled rows, top down.
std::vector<std::wstring> reiseleiterSpalte(CGebaeudeUndUrlauberListenAnzeiger & liste, int spalte)
{
  std::vector<std::wstring> texte;
  // A row counts as filled when its name column has text, whichever column is asked for. An empty
  // cell in a filled row is therefore still returned and would show up in a comparison.
  for (int zeile = 0; zeile < CGebaeudeUndUrlauberListenAnzeiger::mcAnzahlZeilen; ++zeile)
    if (!liste.getFeld(0, zeile)->getText().empty())
      texte.push_back(liste.getFeld(spalte, zeile)->getText());
  return texte;
}
} // namespace

// Checks the four texts when the page is built, after bookings of the local player and after a
// booking of the rival.
TEST_F(ReiseleiterMenueTest, ZahlenZeigenJetztUndWochenmittelNurDesLokalenSpielers)
{
  CReiseleiterMenueUrlauberZahlen zahlen(seite());
  // Reads the statistics anew at each call, so the same lambda gives the expected text before and
  // after the bookings.
  const auto erwartet = [&](int i) {
    const CUrlauberStatistik & s = statistik();
    const int jetzt[4] = {s.getAktuellEingecheckteUrlauberKomfort3(), s.getAktuellEingecheckteUrlauberKomfort4(),
                          s.getAktuellEingecheckteUrlauberKomfort5(), s.getAktuellEingecheckteUrlauber()};
    const int woche[4] = {s.getDurchschnittlichEingecheckteUrlauberKomfort3(0),
                          s.getDurchschnittlichEingecheckteUrlauberKomfort4(0),
                          s.getDurchschnittlichEingecheckteUrlauberKomfort5(0), s.getDurchschnittlichEingecheckteUrlauber(0)};
    return std::to_wstring(jetzt[i]) + L" (" + std::to_wstring(woche[i]) + L")";
  };
  // Built: the values of the game at once, no placeholder.
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(reiseleiterText(zahlen.getLegendenText(i)), erwartet(i)) << i;
  // A fixed text beside the computed ones: index 3 is the total.
  EXPECT_EQ(reiseleiterText(zahlen.getLegendenText(3)), L"0 (0)") << "the shipped game starts without guests";

  // Bookings into the player's hotel: two of class 3, one of 4, one of 5.
  gast("Familie", hotel);
  gast("Partyurlauber", hotel);
  gast("Paerchen", hotel);
  gast("Luxusurlauber", hotel);
  ASSERT_EQ(statistik().getAktuellEingecheckteUrlauber(), 4);
  // Only the part before the average is fixed here: two guests of class 3, one each of 4 and 5,
  // four in all.
  const wchar_t * jetzt[4] = {L"2 (", L"1 (", L"1 (", L"4 ("};
  for (int i = 0; i < 4; ++i)
  {
    EXPECT_EQ(reiseleiterText(zahlen.getLegendenText(i)), erwartet(i)) << i;
    // Searching backwards from position 0 can match only at the start, so a result of 0 means that
    // the text begins with this count.
    EXPECT_EQ(reiseleiterText(zahlen.getLegendenText(i)).rfind(jetzt[i], 0), 0u) << i;
  }

  // Another player's booking fires the same event with his statistics: the page leaves its texts.
  zahlen.getLegendenText(0)->setText(L"-");
  // The dash is a marker: any rewrite of the text would replace it, so its survival shows that the
  // page ignored the event.
  gast("Familie", fremdesHotel);
  EXPECT_EQ(reiseleiterText(zahlen.getLegendenText(0)), L"-");
  // The same filter is tested by a direct call, without the event.
  zahlen.aktualisiereAnzeige(&konkurrent->getUrlauberStatistik());
  EXPECT_EQ(reiseleiterText(zahlen.getLegendenText(0)), L"-");
  // The local player's statistics do replace the marker, which shows that the page was still able
  // to write.
  zahlen.aktualisiereAnzeige(&statistik());
  EXPECT_EQ(reiseleiterText(zahlen.getLegendenText(0)), erwartet(0));
}

// Presses the selector's switches one after another and compares the page's choice, the chart's
// choice and the four texts with the statistics.
TEST_F(ReiseleiterMenueTest, ZufriedenheitFolgtDerWahlDesSelektors)
{
  // Guests of classes 3, 4 and 5 whose five needs all differ, so that each entry shows.
  CUrlauber * gaeste[3] = {&gast("Familie", hotel), &gast("Paerchen", hotel), &gast("Luxusurlauber", hotel)};
  // After a strong reduction of all five needs, each is raised by its own amount, ten apart
  // between needs and one apart between guests. The second guest (g = 1) gets 6, 16, 26, 36 and
  // 46, so a mixed-up need or comfort class would give another figure.
  for (int g = 0; g < 3; ++g)
  {
    TBeduerfnisse<float> null(0.0f, 100.0f);
    for (int b = 0; b < 5; ++b)
      null.set(b, -200.0f);
    gaeste[g]->BeduerfnisseWerdenBeeinflusst(null);
    gaeste[g]->beeinflussteHungerBeduerfnisWert(5.0f + static_cast<float>(g));
    gaeste[g]->beeinflussteSportBeduerfnisWert(15.0f + static_cast<float>(g));
    gaeste[g]->beeinflussteErholungBeduerfnisWert(25.0f + static_cast<float>(g));
    gaeste[g]->beeinflussteSpassBeduerfnisWert(35.0f + static_cast<float>(g));
    gaeste[g]->beeinflussteAbenteuerBeduerfnisWert(45.0f + static_cast<float>(g));
  }
  // The local variable hides the fixture's function of the same name, hence the explicit this.
  CReiseleiterMenueUrlauberZufriedenheit seite(this->seite());
  using S = CReiseleiterMenueUrlauberZufriedenheit;
  const CUrlauberStatistik & s = statistik();
  // Gives the expected values for need b in the page's own order: class 3, 4, 5, then all guests.
  const auto bedarf = [&](int b) {
    return std::vector<int>{s.getAktuelleBeduerfnisWerteKomfort3().get(b), s.getAktuelleBeduerfnisWerteKomfort4().get(b),
                            s.getAktuelleBeduerfnisWerteKomfort5().get(b), s.getAktuelleBeduerfnisWerte().get(b)};
  };
  ASSERT_NE(bedarf(1), bedarf(3)) << "the needs must differ for the test to tell them apart";

  // One step of the table: the switch to press, the choice it must lead to and a function for the
  // expected values, which is called only after the press.
  struct SFall
  {
    int schalter; // -1: as built
    int beduerfnis;
    bool hotels;
    std::function<std::vector<int>()> werte;
  };
  // Kept as a named function because two steps of the table expect the overall values.
  const std::function<std::vector<int>()> alle = [&]() {
    return std::vector<int>{s.getAktuelleZufriedenheitKomfort3(), s.getAktuelleZufriedenheitKomfort4(),
                            s.getAktuelleZufriedenheitKomfort5(), s.getAktuelleZufriedenheit()};
  };
  const std::function<std::vector<int>()> hotels = [&]() {
    return std::vector<int>{s.getAktuelleHotelZufriedenheitKomfort3(), s.getAktuelleHotelZufriedenheitKomfort4(),
                            s.getAktuelleHotelZufriedenheitKomfort5(), s.getAktuelleHotelZufriedenheit()};
  };
  // The steps build on each other, as the page keeps its choice from one to the next. Adventure
  // must stay last, because the check after the loop expects need 4 to be chosen still.
  const SFall faelle[] = {
    {-1, 5, false, alle},
    {S::mcSchalterHotel, 5, true, hotels},
    {S::mcSchalterZufriedenheit, 5, false, alle}, // need 5 again, without the hotels
    {S::mcSchalterHunger, 0, false, [&]() { return bedarf(0); }},
    {S::mcSchalterSport, 1, false, [&]() { return bedarf(1); }},
    {S::mcSchalterErholung, 2, false, [&]() { return bedarf(2); }},
    {S::mcSchalterSpass, 3, false, [&]() { return bedarf(3); }},
    {S::mcSchalterAbenteuer, 4, false, [&]() { return bedarf(4); }},
  };
  for (const SFall & fall : faelle)
  {
    // The first step presses nothing and so tests the state in which the page was built.
    if (fall.schalter >= 0)
      spiel.druecke(*seite.getBeduerfnisSchalter(fall.schalter));
    EXPECT_EQ(seite.getBeduerfnis(), fall.beduerfnis) << fall.schalter;
    // The chart is asked separately, since it holds its own copy of the choice.
    EXPECT_EQ(seite.getStatistikView()->getAuswahl(), fall.beduerfnis) << fall.schalter;
    EXPECT_EQ(seite.getStatistikView()->getNurHotels(), fall.hotels) << fall.schalter;
    const std::vector<int> werte = fall.werte();
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(reiseleiterText(seite.getLegendenText(i)), std::to_wstring(werte[static_cast<std::size_t>(i)]) + L"%")
        << fall.schalter << " " << i;
  }

  // Another player's statistics pass the page by; its own refresh the chosen values.
  seite.getLegendenText(3)->setText(L"-");
  seite.aktualisiereAnzeige(&konkurrent->getUrlauberStatistik());
  EXPECT_EQ(reiseleiterText(seite.getLegendenText(3)), L"-");
  // This booking fires the event with the local player's statistics, and the marker gives way to
  // the value of need 4, the last one chosen.
  gast("Familie", hotel);
  EXPECT_EQ(reiseleiterText(seite.getLegendenText(3)), std::to_wstring(bedarf(4)[3]) + L"%");
}

// Checks which guests are listed, what the four columns show, two sort orders with a reversal, and
// the removal of a guest.
TEST_F(ReiseleiterMenueTest, ListeZeigtNurDieGaesteDesLokalenSpielers)
{
  // The shipped dictionary, as the program loads it at start.
  const CUebersetzer woerterbuch(CHelfer::getTextDatei());
  // Makes sure that the translation is loaded and differs from the stored name; the sorting check
  // below depends on that difference.
  ASSERT_EQ(gfText("Paerchen"), L"P\u00E4rchen");
  CZeit & zeit = CSLSimulation::getSimulation().getZeit();
  const int tag = CZeit::getSchritteProTag();
  // The clock is set before each booking, so the first guest arrives on day 10 and the second on
  // day 11.
  zeit.setZeit(10 * tag);
  CUrlauber & party = gast("Partyurlauber", hotel);
  zeit.setZeit(10 * tag + tag);
  CUrlauber & paar = gast("Paerchen", hotel);
  // This guest of the rival and the next one without a hotel must both stay out of the list.
  gast("Familie", fremdesHotel);
  gast("Luxusurlauber", nullptr);
  // 3.9 and 2.9 days: whole days, rounded down.
  zeit.setZeit(10 * tag + tag + tag * 29 / 10);

  CReiseleiterMenueUrlauberUebersicht seite(this->seite());
  CGebaeudeUndUrlauberListenAnzeiger & liste = *seite.getListe();
  EXPECT_FALSE(liste.getSortierSchalter(4)->istSichtbar()) << "one player's guests: no player sort";
  // Sorts by name explicitly, so that the expected rows do not depend on which category was in
  // force before.
  ASSERT_TRUE(liste.sortiereNachKategorie(0));

  // By name as stored: "Paerchen" before "Partyurlauber", although "Pärchen" shows and sorts after it.
  using TTexte = std::vector<std::wstring>;
  EXPECT_EQ(reiseleiterSpalte(liste, 0), (TTexte{gfText("Paerchen"), gfText("Partyurlauber")}));
  EXPECT_EQ(reiseleiterSpalte(liste, 1), (TTexte{gfText("Komforturlauber"), gfText("Pauschalurlauber")}));
  // In name order the later guest comes first, so his 2 days stand above the 3 of the other.
  EXPECT_EQ(reiseleiterSpalte(liste, 2), (TTexte{L"2", L"3"}));
  EXPECT_EQ(reiseleiterSpalte(liste, 3),
            (TTexte{std::to_wstring(paar.getZufriedenheit()), std::to_wstring(party.getZufriedenheit())}));

  // By length of stay, longest first when reversed.
  spiel.druecke(*liste.getSortierSchalter(2));
  EXPECT_EQ(reiseleiterSpalte(liste, 2), (TTexte{L"2", L"3"}));
  spiel.druecke(*liste.getUmkehrSchalter());
  EXPECT_EQ(reiseleiterSpalte(liste, 2), (TTexte{L"3", L"2"}));
  // The names have turned along with the days, so whole rows were reversed and not a single
  // column.
  EXPECT_EQ(reiseleiterSpalte(liste, 0), (TTexte{gfText("Partyurlauber"), gfText("Paerchen")}));

  // A guest who leaves is gone from the rows before he is freed.
  CSLSimulation::getSimulation().getUrlauberFabrik().recycle(static_cast<CMobil &>(party));
  EXPECT_EQ(reiseleiterSpalte(liste, 0), (TTexte{gfText("Paerchen")}));
}

// Covers three guests: one on an ordinary field, one on field (0, 0) and one with no whereabouts.
// Only the first may move the view.
TEST_F(ReiseleiterMenueTest, GewaehlteZeileZentriertDieAnsichtAufDenGast)
{
  CUrlauber & irgendwo = gast("Familie", hotel);
  CUrlauber & daheim = gast("Paerchen", hotel);
  CUrlauber & unterwegs = gast("Luxusurlauber", hotel);
  IWegeGraph & graph = AWegeSystemKlient::getWegeSystem().getWegeGraphUrlauber();
  // The guest is placed on a path node at the pixel position of field (12, 9).
  irgendwo.setAufenthaltsort(
    graph.erstelleKnoten(CFloatVektor2D(CKoordinate(12, 9).getAlsAbsolutePixelKoordinateFlach())));
  daheim.setAufenthaltsort(graph.erstelleKnoten(CFloatVektor2D(0.0f, 0.0f)));
  // The target field is read back from the guest, as the page works from his position too, and
  // must not be (0, 0), which would count as no target.
  const CKoordinate feld = irgendwo.getFeldKoordinate();
  ASSERT_NE(feld, CKoordinate(0, 0));
  ASSERT_EQ(daheim.getFeldKoordinate(), CKoordinate(0, 0));
  ASSERT_FALSE(unterwegs.hatAufenthaltsort());

  CReiseleiterMenueUrlauberUebersicht seite(this->seite());
  CGebaeudeUndUrlauberListenAnzeiger & liste = *seite.getListe();
  // Records each reported view position in order, so that the test can count the moves and compare
  // them.
  struct SReiseleiterPosition : CSpielZustand::TVerbindungPosition
  {
    void aufrufen(const CIntvector2D & p) override { positionen.push_back(p); }
    std::vector<CIntvector2D> positionen;
  } position;
  // Moves the view before the listener is registered, so this change is not recorded.
  spiel.zustand->setZentralesFeld(CKoordinate(5, 5));
  spiel.zustand->anmeldenAnEreignisAenderungSpielAnsichtsPosition(&position);
  // Rows by stored name: Familie, Luxusurlauber, Paerchen.
  ASSERT_EQ(reiseleiterSpalte(liste, 0).size(), 3u);
  // Row 2 is the guest on (0, 0) and row 1 the one without whereabouts.
  spiel.druecke(*liste.getZeilenSchalter(2));
  spiel.druecke(*liste.getZeilenSchalter(1));
  EXPECT_TRUE(position.positionen.empty()) << "(0, 0) and nowhere leave the view";
  spiel.druecke(*liste.getZeilenSchalter(0));
  ASSERT_EQ(position.positionen.size(), 1u);
  // Finds the expected position by centring on the same field directly. The view is moved away
  // first, so that returning to the field is a change again and gets reported; the first record,
  // from the row, must then equal the last.
  spiel.zustand->setZentralesFeld(CKoordinate(5, 5));
  spiel.zustand->setZentralesFeld(feld);
  // The listener is a local object and has to leave the event before it goes out of scope.
  spiel.zustand->abmeldenVonEreignisAenderungSpielAnsichtsPosition(&position);
  EXPECT_EQ(position.positionen.front(), position.positionen.back());
}

// Checks which tab is visible at the start and that a page keeps its choice while another tab is
// shown.
TEST_F(ReiseleiterMenueTest, MenueOeffnetAufTab1UndSeitenBehaltenIhrenZustand)
{
  CReiseLeiterMenue menue;
  // A null from one of the getters would mean that the pages were created in another order than
  // the getters expect.
  ASSERT_TRUE(menue.getSeiteZahlen() && menue.getSeiteZufriedenheit() && menue.getSeiteUebersicht());
  EXPECT_TRUE(menue.getSeiteZahlen()->istSichtbar());
  EXPECT_FALSE(menue.getSeiteZufriedenheit()->istSichtbar());
  EXPECT_FALSE(menue.getSeiteUebersicht()->istSichtbar());

  // Tabs are counted from 1 here: 2 is satisfaction and 3 the guest list.
  menue.selektiereSchalter(2);
  CReiseleiterMenueUrlauberZufriedenheit & zufriedenheit = *menue.getSeiteZufriedenheit();
  spiel.druecke(*zufriedenheit.getBeduerfnisSchalter(CReiseleiterMenueUrlauberZufriedenheit::mcSchalterHunger));
  menue.selektiereSchalter(3);
  EXPECT_TRUE(menue.getSeiteUebersicht()->istSichtbar());
  EXPECT_FALSE(zufriedenheit.istSichtbar());
  menue.selektiereSchalter(2);
  // Need 0 is hunger; a page rebuilt on the tab change would be back at 5.
  EXPECT_EQ(zufriedenheit.getBeduerfnis(), 0) << "hunger kept across tabs";
}
