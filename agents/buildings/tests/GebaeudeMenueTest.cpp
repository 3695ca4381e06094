// The building window on the shipped free beach game: the fixed area by kind of building, the tabs
// re-pointed by kind, the sabotage slots, and the helpers the window and its pages share.

#include "agents/buildings/CBeduerfnisWerte.h"
#include "agents/buildings/GebaeudeFensterHilfen.h"
#include "agents/buildings/tests/GebaeudeFensterTestHilfen.h"
#include "agents/office/CBuero.h"
#include "simulation/guests/CUrlauberPool.h"
#include "simulation/guests/TBeduerfnisse.h"
#include "simulation/players/CDummySpieler.h"

#include <gtest/gtest.h>

// Ranks follow the values cut to whole numbers, and equal whole numbers put the higher index
// first. The first case cuts to 0, 3, 1, 2, 3: needs 4 and 1 tie at 3, so 4 leads, then come 3, 2
// and 0.
TEST(GebaeudeFensterHilfenTest, BeduerfnisMitRangNachGanzenWertenHoehererIndexZuerst)
{
  struct SFall
  {
    // The position in the array is the index of the need.
    std::array<float, 5> werte;
    std::array<int, 5> raenge; // the need at rank 1 to 5
  };
  const SFall faelle[] = {
    {{0.0f, 3.5f, 1.0f, 2.0f, 3.9f}, {4, 1, 3, 2, 0}},  // 3.5 and 3.9 are both 3: the higher index first
    {{2.7f, 2.2f, 0.5f, 0.0f, 0.0f}, {1, 0, 4, 3, 2}},  // 2.7 and 2.2 are both 2
    {{5.0f, 4.0f, 3.0f, 2.0f, 1.0f}, {0, 1, 2, 3, 4}},
    {{-1.5f, 0.0f, 0.0f, 0.0f, 0.0f}, {4, 3, 2, 1, 0}}, // -1.5 cuts to -1
  };
  for (const SFall & fall : faelle)
  {
    TBeduerfnisse<float> b;
    for (int i = 0; i < 5; ++i)
      b.set(i, fall.werte[static_cast<std::size_t>(i)]);
    // Ranks start at 1 and the table at 0, hence the shift by one.
    for (int rang = 1; rang <= 5; ++rang)
      EXPECT_EQ(b.getBeduerfnisMitRang(rang), fall.raenge[static_cast<std::size_t>(rang - 1)]) << "rank " << rang;
    // Ranks just outside 1 to 5 give the marker for no need instead of reading past the values.
    EXPECT_EQ(b.getBeduerfnisMitRang(0), TBeduerfnisse<float>::mcKeinBeduerfnis);
    EXPECT_EQ(b.getBeduerfnisMitRang(6), TBeduerfnisse<float>::mcKeinBeduerfnis);
  }
}

TEST(GebaeudeFensterHilfenTest, NamenProzenteUndWertefeld)
{
  EXPECT_EQ(CBeduerfnisWerte::getBeduerfnisName(0), "Hunger");
  EXPECT_EQ(CBeduerfnisWerte::getBeduerfnisName(4), "Abenteuer");
  // 5 and -1 are the nearest indices outside the five names; both give an empty name.
  EXPECT_EQ(CBeduerfnisWerte::getBeduerfnisName(5), "");
  EXPECT_EQ(CBeduerfnisWerte::getBeduerfnisName(-1), "");

  // Utilisation in percent: cut toward zero, 0 without capacity.
  EXPECT_EQ(gebaeudeAuslastungProzent(1, 3), 33);
  // This line tells cutting from rounding: 2 / 3 is 66.67 percent, which rounding would turn into
  // 67. The case of 1 / 3 gives 33 either way.
  EXPECT_EQ(gebaeudeAuslastungProzent(2, 3), 66);
  EXPECT_EQ(gebaeudeAuslastungProzent(12, 40), 30);
  EXPECT_EQ(gebaeudeAuslastungProzent(5, 0), 0);

  // 2 and 6 sit directly beside the valid range of 3 to 5, and -3 covers a negative class.
  for (int klasse : {2, 6, -3})
    EXPECT_EQ(komfortBildIndex(klasse), -1) << klasse;
  EXPECT_EQ(komfortBildIndex(5), 2);

  CWerteFeld feld;
  feld.reserviereUndFuelle(5, 7);
  ASSERT_EQ(feld.getLaenge(), 5u);
  // Index 4 is the last of five entries; reading one past it yields 0 rather than the fill value.
  EXPECT_EQ(feld.get(4), 7);
  EXPECT_EQ(feld.get(5), 0);
  // Filling again replaces the old content, so a length of 0 empties a field that held five
  // entries. A negative length counts as 0.
  feld.reserviereUndFuelle(0, 7);
  EXPECT_EQ(feld.getLaenge(), 0u);
  feld.reserviereUndFuelle(-2, 7);
  EXPECT_EQ(feld.getLaenge(), 0u);
}

// Looks up one type for each kind that the window treats differently, but places nothing: each
// test places the buildings it needs. GoogleTest makes a new fixture, and with it a new game, for
// every test.
class GebaeudeMenueTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // A fatal failure in SetUp keeps the test body from running, so the tests may use the game and
    // the types without checking them again.
    ASSERT_TRUE(spiel.gestartet);
    hotelTyp = spiel.typ([](const CGebaeudeTyp & t) { return t.istHotel() && !t.istWeltenSpezifisch(); });
    flughafenTyp = spiel.typ([](const CGebaeudeTyp & t) { return t.istFlughafen(); });
    tiTyp = spiel.typ([](const CGebaeudeTyp & t) { return t.istFeriantenInformation(); });
    // The second condition keeps out a type that answers to both kinds, since a hotel has its own
    // rows in the window.
    attraktionTyp = spiel.typ([](const CGebaeudeTyp & t) { return t.istAttraktion() && !t.istHotel(); });
    // Checked here because baue would quietly turn a missing type into a missing building; this
    // way the failure names the type.
    ASSERT_NE(hotelTyp, nullptr);
    ASSERT_NE(flughafenTyp, nullptr);
    ASSERT_NE(tiTyp, nullptr);
    ASSERT_NE(attraktionTyp, nullptr);
  }

  // Windows are locals of the test bodies, so they are gone before this member ends the game.
  CGebaeudeFensterSpiel spiel;
  const CGebaeudeTyp * hotelTyp = nullptr;
  const CGebaeudeTyp * flughafenTyp = nullptr;
  const CGebaeudeTyp * tiTyp = nullptr;
  const CGebaeudeTyp * attraktionTyp = nullptr;
};

// One window is led through a hotel, an airport, an office and an ownerless office. The order
// matters: each selection must replace what the one before left, for example the hotel's comfort
// picture, which the airport must clear.
TEST_F(GebaeudeMenueTest, ZeilenDesFestenBereichsNachArt)
{
  using Z = CGebaeudeFensterTestZugang;
  IGebaeude * hotel = spiel.baue(hotelTyp, CKoordinate(8, 8), spiel.lokal());
  ASSERT_NE(hotel, nullptr);
  CGebaeudeMenue menue;
  EXPECT_EQ(Z::auslastung(menue).getText(), L"") << "a new window shows nothing yet";

  // With a capacity above 2 a single guest leaves the hotel partly filled. For a capacity of 40
  // the text would be "1 / 40 (2%)", as 2.5 is cut to 2.
  const int k = hotel->getKapazitaet();
  ASSERT_GT(k, 2);
  hotel->setAuslastung(1);
  // The window is not handed the building; opening the menu on the game state has to reach it.
  spiel.zustand->oeffneMenueGebaeudeInfo(hotel);
  EXPECT_EQ(menue.getSelektiertesGebaeude(), hotel);
  EXPECT_EQ(Z::auslastung(menue).getText(), L"1 / " + std::to_wstring(k) + L" (" +
                                              std::to_wstring(gebaeudeAuslastungProzent(1, k)) + L"%)");
  EXPECT_EQ(gfBild(Z::auslastungIkon(menue)), "ikon_urlauber.png");
  EXPECT_EQ(Z::ueberschrift(menue).getText(), CUText(hotelTyp->getName()).getText());
  // Reputation: one value while advertising adds nothing.
  ASSERT_EQ(hotel->getRufAlsInt(), hotel->getRufMitWerbungAlsInt());
  EXPECT_EQ(Z::ruf(menue).getText(), std::to_wstring(hotel->getRufAlsInt()) + L"%");
  EXPECT_EQ(gfBild(Z::beduerfnis(menue)), "-") << "a hotel shows no need";
  EXPECT_EQ(gfBild(Z::komfort(menue)), "ikon_komfort" + std::to_string(hotelTyp->getKomfortKlasse()) + ".png");

  // The airport: guests who stayed in hotels, and a quarter of the pool's records.
  IGebaeude * flughafen = spiel.baue(flughafenTyp, CKoordinate(20, 8), nullptr);
  ASSERT_NE(flughafen, nullptr);
  spiel.zustand->oeffneMenueGebaeudeInfo(flughafen);
  const CUrlauberPool * pool = CSLSimulation::getSimulation().getUrlauberPool();
  // Whole-number division, so 7 records count as 1. Without a pool the expected number is 0.
  const int anmeldungen = pool != nullptr ? pool->getAnzahlUrlauber() / 4 : 0;
  EXPECT_EQ(Z::ruf(menue).getText(), std::to_wstring(anmeldungen) + L" " + gfText("Anmeldungen"));
  // No guest has been created in this test, so the count must be 0.
  EXPECT_EQ(Z::auslastung(menue).getText(), L"0 " + gfText("Urlauber"));
  EXPECT_EQ(gfBild(Z::komfort(menue)), "-");

  // An information office: the owner's buildings in its area (itself included) and its offices.
  IGebaeude * ti = spiel.baue(tiTyp, CKoordinate(12, 8), spiel.lokal());
  ASSERT_NE(ti, nullptr);
  spiel.zustand->oeffneMenueGebaeudeInfo(ti);
  const std::wstring gebaeude = Z::auslastung(menue).getText();
  // Splits the text at its first space and checks the unit apart from the number. Without a space
  // substr would throw, which also fails the test.
  EXPECT_EQ(gebaeude.substr(gebaeude.find(L' ')), L" " + gfText("Gebaeude"));
  // Only a lower bound, because the shipped map may add buildings of the player in the area; the
  // office itself guarantees one.
  EXPECT_GE(std::stoi(gebaeude), 1);
  EXPECT_EQ(Z::ruf(menue).getText(),
            std::to_wstring(spiel.lokal()->getFeriantenInformationenListe().size()) + L" " + gfText("TIs"));

  // An ownerless office counts nothing.
  IGebaeude * herrenlos = spiel.baue(tiTyp, CKoordinate(20, 20), nullptr);
  ASSERT_NE(herrenlos, nullptr);
  // There is no owner whose buildings or offices could be counted, so both rows must fall back to
  // 0 and not keep the numbers of the office before.
  spiel.zustand->oeffneMenueGebaeudeInfo(herrenlos);
  EXPECT_EQ(Z::auslastung(menue).getText(), L"0 " + gfText("Gebaeude"));
  EXPECT_EQ(Z::ruf(menue).getText(), L"0 " + gfText("TIs"));
  spiel.zustand->schliesseOffenesMenue();
}

// Which page a tab holds depends on the kind of building, while which page shows depends on the
// open tab. The test changes both in turn and checks that neither disturbs the other.
TEST_F(GebaeudeMenueTest, TabsFolgenDerArtAuchBeiOffenemDrittemTab)
{
  IGebaeude * hotel = spiel.baue(hotelTyp, CKoordinate(8, 8), spiel.lokal());
  IGebaeude * flughafen = spiel.baue(flughafenTyp, CKoordinate(20, 8), nullptr);
  IGebaeude * ti = spiel.baue(tiTyp, CKoordinate(12, 8), spiel.lokal());
  ASSERT_TRUE(hotel && flughafen && ti);
  CGebaeudeMenue menue;
  spiel.zustand->oeffneMenueGebaeudeInfo(hotel);
  // Tabs are numbered from 1. For a hotel, tab 1 holds the overview and tab 2 the balance.
  EXPECT_EQ(menue.getSeite(1), menue.getSeiteUebersicht());
  EXPECT_EQ(menue.getSeite(2), menue.getSeiteBilanz());
  EXPECT_TRUE(menue.getSeiteUebersicht()->istSichtbar());

  // An airport while tab 1 is open: both tabs take the airport pages, tab 1's shows.
  spiel.zustand->oeffneMenueGebaeudeInfo(flughafen);
  EXPECT_EQ(menue.getSeite(1), menue.getSeiteFlughafenUeberblick());
  EXPECT_EQ(menue.getSeite(2), menue.getSeiteFlughafenAbreise());
  EXPECT_TRUE(menue.getSeiteFlughafenUeberblick()->istSichtbar());
  EXPECT_FALSE(menue.getSeiteUebersicht()->istSichtbar());
  EXPECT_FALSE(menue.getSeiteFlughafenAbreise()->istSichtbar());

  // Tab 2, then an office: tab 2 keeps showing, now the office's page; tab 1 is the competition.
  menue.selektiereSchalter(2);
  EXPECT_TRUE(menue.getSeiteFlughafenAbreise()->istSichtbar());
  // No tab is chosen again here: the change of building alone must swap the page under the open
  // tab.
  spiel.zustand->oeffneMenueGebaeudeInfo(ti);
  EXPECT_EQ(menue.getSeite(1), menue.getSeiteTIWettkampf());
  EXPECT_EQ(menue.getSeite(2), menue.getSeiteTIGebaeude());
  EXPECT_TRUE(menue.getSeiteTIGebaeude()->istSichtbar());
  EXPECT_FALSE(menue.getSeiteFlughafenAbreise()->istSichtbar());
  EXPECT_FALSE(menue.getSeiteTIWettkampf()->istSichtbar());

  // With tab 3 open (always the guest list) a hotel still re-points the first two tabs, and none of
  // their pages shows.
  menue.selektiereSchalter(3);
  EXPECT_EQ(menue.getSeite(3), menue.getSeiteUrlauberListe());
  EXPECT_TRUE(menue.getSeiteUrlauberListe()->istSichtbar());
  spiel.zustand->oeffneMenueGebaeudeInfo(hotel);
  EXPECT_EQ(menue.getSeite(1), menue.getSeiteUebersicht());
  EXPECT_EQ(menue.getSeite(2), menue.getSeiteBilanz());
  // The pages have different classes, so the casts give the braced list the one element type it
  // needs.
  for (IUnterView * seite : {static_cast<IUnterView *>(menue.getSeiteUebersicht()),
                             static_cast<IUnterView *>(menue.getSeiteBilanz()),
                             static_cast<IUnterView *>(menue.getSeiteTIWettkampf()),
                             static_cast<IUnterView *>(menue.getSeiteTIGebaeude()),
                             static_cast<IUnterView *>(menue.getSeiteFlughafenUeberblick())})
    EXPECT_FALSE(seite->istSichtbar());
  // Choosing the tab brings up the page that was set while tab 3 was open.
  menue.selektiereSchalter(1);
  EXPECT_TRUE(menue.getSeiteUebersicht()->istSichtbar());
  spiel.zustand->schliesseOffenesMenue();
}

// The slots are made together with the window, from the players there are at that moment. Players
// must therefore exist before the window is built, and the test builds one window before and one
// after adding them.
TEST_F(GebaeudeMenueTest, SabotagePlaetzeJeAnderemSpielerUndKeineAltenIkonen)
{
  using Z = CGebaeudeFensterTestZugang;
  // The checks below count other players, so the game has to start with the local one alone.
  ASSERT_EQ(ASpieler::getSpielerListe().size(), 1u);
  {
    CGebaeudeMenue allein;
    for (std::size_t i = 0; i < 3; ++i)
      EXPECT_EQ(Z::sabotage(allein, i), nullptr) << "one player: no slot";
  }
  // The order of creation is the order in the player list, and so decides who gets which slot.
  auto * zweiter = ASpieler::erstelle<CDummySpieler>();
  auto * dritter = ASpieler::erstelle<CDummySpieler>();
  // A fourth and a fifth player; the game's end deletes all of them.
  ASpieler::erstelle<CDummySpieler>();
  ASpieler::erstelle<CDummySpieler>();
  {
    CGebaeudeMenue menue;
    for (std::size_t i = 0; i < 3; ++i)
      EXPECT_NE(Z::sabotage(menue, i), nullptr) << "at most three slots, made with five players";

    IGebaeude * hotel = spiel.baue(hotelTyp, CKoordinate(8, 8), spiel.lokal());
    ASSERT_NE(hotel, nullptr);
    // The marks are set against the list order, the third player first. Slots filled in order of
    // marking would come out swapped, so the checks below can tell the two apart.
    hotel->setAusspionierenderSpieler(dritter);
    hotel->setVerschrecktVon(zweiter);
    spiel.zustand->oeffneMenueGebaeudeInfo(hotel);
    // The owner has no slot: the others fill them in list order.
    EXPECT_EQ(gfBild(*Z::sabotage(menue, 0)), "ikon_sabotage.png");
    // The tint tells whose act the icon shows, as the picture alone names only the kind.
    EXPECT_EQ(Z::sabotage(menue, 0)->getEinfaerbung(), zweiter->getFarbe());
    EXPECT_EQ(gfBild(*Z::sabotage(menue, 1)), "ikon_Spionage.png");
    EXPECT_EQ(Z::sabotage(menue, 1)->getEinfaerbung(), dritter->getFarbe());
    // This slot belongs to the fourth player, who did nothing to the hotel; the fifth has none.
    EXPECT_EQ(gfBild(*Z::sabotage(menue, 2)), "-");

    // A building without an owner leaves no icon of the one before.
    IGebaeude * herrenlos = spiel.baue(attraktionTyp, CKoordinate(8, 20), nullptr);
    ASSERT_NE(herrenlos, nullptr);
    spiel.zustand->oeffneMenueGebaeudeInfo(herrenlos);
    // The slot views stay in place and only lose their pictures, so dereferencing them still works
    // here.
    for (std::size_t i = 0; i < 3; ++i)
      EXPECT_EQ(gfBild(*Z::sabotage(menue, i)), "-");
    spiel.zustand->schliesseOffenesMenue();
  }
}

TEST_F(GebaeudeMenueTest, TestKnoepfeNurImEditorUndNichtImNetzwerkspiel)
{
  using Z = CGebaeudeFensterTestZugang;
  {
    // Built with the flag off, so the button must not be made at all.
    CGebaeudeMenue menue;
    EXPECT_EQ(Z::spionageTestKnopf(menue), nullptr);
  }
  // Added before the second window is built, so that this player gets slot 0 in it.
  auto * zweiter = ASpieler::erstelle<CDummySpieler>();
  CHelfer::schalteGlobalesFlagEin("Editieren");
  IGebaeude * hotel = spiel.baue(hotelTyp, CKoordinate(8, 8), spiel.lokal());
  ASSERT_NE(hotel, nullptr);
  {
    CGebaeudeMenue menue;
    ASSERT_NE(Z::spionageTestKnopf(menue), nullptr);
    // The button acts on the selected building, so the hotel has to be selected before the press.
    spiel.zustand->oeffneMenueGebaeudeInfo(hotel);
    // Releasing marks every player: not yet visible ones spy, the others (the owner) scare.
    spiel.druecke(*Z::spionageTestKnopf(menue));
    EXPECT_TRUE(hotel->istEinsehbarFuer(zweiter));
    EXPECT_TRUE(hotel->istVerschrecktVon(spiel.lokal()));
    // The owner has no slot, so slot 0 is the second player's. The icon must appear without the
    // menu being opened again.
    EXPECT_EQ(gfBild(*Z::sabotage(menue, 0)), "ikon_Spionage.png");
    spiel.zustand->schliesseOffenesMenue();
  }
  // The flag is global and outlives the game, so later tests in the same process would otherwise
  // get windows with test buttons.
  CHelfer::schalteGlobalesFlagAus("Editieren");
}

TEST_F(GebaeudeMenueTest, DasBueroMachtDasFensterEinmalUndZeigtEsZumGebaeudeMenue)
{
  IGebaeude * hotel = spiel.baue(hotelTyp, CKoordinate(8, 8), spiel.lokal());
  ASSERT_NE(hotel, nullptr);
  // Taken before the office exists, so the later counts measure only what the office adds to the
  // root view.
  const std::size_t kinder = spiel.wurzel->getUnterViewListe().size();
  {
    // The inner block ends the office before the last count, which shows whose child the window
    // is.
    CBuero buero(*spiel.wurzel);
    EXPECT_EQ(buero.getGebaeudeMenue(), nullptr);
    buero.erstelleAgentenMenues();
    EXPECT_EQ(buero.getGebaeudeMenue(), nullptr) << "agent menus are made at their opening";
    buero.erstelleGebaeudeInfoFenster();
    CGebaeudeMenue * fenster = buero.getGebaeudeMenue();
    ASSERT_NE(fenster, nullptr);
    // Being made does not show it; it stays hidden until a building's menu is opened.
    EXPECT_FALSE(fenster->istSichtbar());
    EXPECT_EQ(spiel.wurzel->getUnterViewListe().size(), kinder + 1);

    spiel.zustand->oeffneMenueGebaeudeInfo(hotel);
    EXPECT_TRUE(fenster->istSichtbar());
    EXPECT_EQ(fenster->getSelektiertesGebaeude(), hotel);
    // Opening some other menu must hide the window but keep the object for the next time.
    spiel.zustand->oeffneMenue(MENUE_Tukan);
    EXPECT_FALSE(fenster->istSichtbar());
    EXPECT_EQ(buero.getGebaeudeMenue(), fenster) << "made once per game, not at each opening";
    // A second call must change nothing: the same pointer here, and at the end still just one more
    // child view than before.
    buero.erstelleGebaeudeInfoFenster();
    EXPECT_EQ(buero.getGebaeudeMenue(), fenster);
    spiel.zustand->schliesseOffenesMenue();
  }
  // The window stays with the parent view, which deletes it.
  EXPECT_EQ(spiel.wurzel->getUnterViewListe().size(), kinder + 1);
}
