// The need selector, and the architect's menu of a running game on the shipped free beach map,
// opened through the office.

#include "agents/architect/CArchitektenMenue.h"
#include "agents/architect/CArchitektenMenueGebaeudeAuslastung.h"
#include "agents/architect/CArchitektenMenueGebaeudeListe.h"
#include "agents/architect/CArchitektenMenueGebaeudeUebersicht.h"
#include "agents/commands/tests/AgentenTestHilfen.h"
#include "agents/common/CGebaeudeUndUrlauberListenAnzeiger.h"
#include "agents/common/TBeduerfnisSteuerung.h"
#include "agents/office/CBuero.h"
#include "agents/statistics/CStatistikViewGebaeudeAuslastung.h"
#include "gui/framework/controls/CRadioSchalter.h"
#include "gui/framework/views/CGUITakt.h"
#include "gui/framework/views/CTextFeld.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/players/CGeld.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/players/CNetzwerkSpieler.h"
#include "simulation/statistics/CStatistikWertAttraktionenAuslastung.h"
#include "simulation/statistics/CStatistikWertGesamtAuslastung.h"
#include "simulation/statistics/CStatistikWertHotelAuslastung.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace
{
// A page that carries the selector and records what reaches it.
class CArchitektTestAuswahlSeite : public AUnterMenue, public TBeduerfnisSteuerung<CArchitektTestAuswahlSeite>
{
public:
  explicit CArchitektTestAuswahlSeite(const CViewRechteck & rechteck) : AUnterMenue(rechteck)
  {
    // This already calls setzeAuswahl once. aufrufe can take it, since members are constructed
    // before the constructor's body runs.
    erstelleBeduerfnisSteuerung();
  }
  // Runs after abbauen in the test below as well, so taking the selector down a second time has to
  // be harmless.
  ~CArchitektTestAuswahlSeite() override { loescheBeduerfnisSteuerung(); }
  void setzeAuswahl(int beduerfnis, bool nurHotels) { aufrufe.emplace_back(beduerfnis, nurHotels); }
  void abbauen() { loescheBeduerfnisSteuerung(); }

  // Kept in call order, because the tests compare whole sequences and not just the last choice.
  std::vector<std::pair<int, bool>> aufrufe;
};

using TArchitektAufrufe = std::vector<std::pair<int, bool>>;

// A new building of the first type the test accepts, owned by the player; null without such a type.
IGebaeude * architektenHaus(const std::function<bool(const CGebaeudeTyp &)> & passt, ISpieler & besitzer)
{
  CGebaeudeFabrik & fabrik = CSLSimulation::getSimulation().getGebaeudeFabrik();
  // The first accepted prototype wins, so the result depends on the order of the factory's list.
  // The tests therefore read class and need from the returned building and assume neither.
  for (const CGebaeudeTyp * typ : fabrik.getPrototypListe())
    if (passt(*typ))
    {
      IGebaeude & haus = fabrik.produziereMitAddons(*typ);
      haus.setBesitzer(besitzer);
      // All test buildings get this one field. It differs from (5, 5), where the view is moved
      // before a row is pressed.
      haus.setKoordinaten(CKoordinate(40, 40));
      return &haus;
    }
  return nullptr;
}

int architektenZahl(CTextFeld * feld)
{
  // stoi throws on an empty or non-numeric text, so a field that was never filled fails the test
  // and does not pass as 0.
  return std::stoi(feld->getText());
}

template <class TWert>
int architektenWert(const TWert & wert, int kategorie)
{
  // Fits the statistics whose current value is a single number; the attractions' value holds one
  // per need and is read separately in the test.
  return const_cast<TWert &>(wert).getAktuellenWert(kategorie);
}
} // namespace

// Tests the selector on a bare page that only records, so the sequence of calls can be compared
// without any statistics behind it.
TEST(ArchitektenMenueTest, BeduerfnisSteuerungMeldetAlteUndNeueWahlUndBautSichStillAb)
{
  CAgentenTestSpiel spiel;
  ASSERT_TRUE(spiel.gestartet);
  CArchitektTestAuswahlSeite seite(CViewRechteck(CRechteck(0, 0, 400, 300), CIntvector2D(800, 600)));
  using S = CArchitektTestAuswahlSeite;

  // Built: satisfaction on, the others off, one call with (5, false).
  EXPECT_EQ(seite.aufrufe, (TArchitektAufrufe{{5, false}}));
  ASSERT_NE(seite.getBeduerfnisGruppe(), nullptr);
  // Five needs, the hotels and satisfaction make seven.
  EXPECT_EQ(seite.getBeduerfnisGruppe()->getAnzahlElemente(), 7);
  for (int i = 0; i < S::mcAnzahlBeduerfnisSchalter; ++i)
    EXPECT_EQ(seite.getBeduerfnisSchalter(i)->getSchaltZustand(), i == S::mcSchalterZufriedenheit) << i;

  // Each press gives the old choice first and the new one last.
  struct SFall
  {
    int schalter;
    // The calls one press must send, in order; empty if it must send none.
    TArchitektAufrufe erwartet;
  };
  // Each row starts from the choice the row before it left, so the order matters. Hunger after the
  // start gives the old (5, false) and then (0, false); hotels keep need 5 and set the flag. The
  // second press of adventure finds its switch already on and must send nothing.
  const SFall faelle[] = {
    {S::mcSchalterHunger, {{5, false}, {0, false}}},  {S::mcSchalterSport, {{0, false}, {1, false}}},
    {S::mcSchalterHotel, {{1, false}, {5, true}}},    {S::mcSchalterErholung, {{5, true}, {2, false}}},
    {S::mcSchalterSpass, {{2, false}, {3, false}}},   {S::mcSchalterAbenteuer, {{3, false}, {4, false}}},
    {S::mcSchalterAbenteuer, {}},                     {S::mcSchalterZufriedenheit, {{4, false}, {5, false}}},
  };
  for (const SFall & fall : faelle)
  {
    // Leaves only the calls of the coming press to compare.
    seite.aufrufe.clear();
    spiel.druecke(*seite.getBeduerfnisSchalter(fall.schalter));
    EXPECT_EQ(seite.aufrufe, fall.erwartet) << fall.schalter;
    // Also holds for the repeated press: a switch that is on must not toggle off.
    EXPECT_TRUE(seite.getBeduerfnisSchalter(fall.schalter)->getSchaltZustand());
  }

  // Taken down with a switch on: no call, and nothing of it is left.
  spiel.druecke(*seite.getBeduerfnisSchalter(S::mcSchalterHotel));
  // The press on hotels has itself sent calls; once they are cleared, anything found afterwards
  // comes from the take-down.
  seite.aufrufe.clear();
  seite.abbauen();
  EXPECT_TRUE(seite.aufrufe.empty());
  // The getters must give null after the take-down, not pointers to deleted controls.
  EXPECT_EQ(seite.getBeduerfnisGruppe(), nullptr);
  EXPECT_EQ(seite.getBeduerfnisSchalter(S::mcSchalterHotel), nullptr);
}

// One opened menu is followed through its three pages, and later steps build on earlier ones: the
// hotel made for the overview is the one found, chosen and recycled in the list.
TEST(ArchitektenMenueTest, BueroOeffnetDasMenueMitDenZahlenDesSpiels)
{
  CAgentenTestSpiel spiel;
  ASSERT_TRUE(spiel.gestartet);
  spiel.fabrik.reset();
  CBuero buero(*spiel.wurzel);
  CLokalerSpieler & lokal = ALokalerSpielerKlient::getLokalerSpieler();
  // The opponent is there to show that foreign buildings are left out; the same number deletes him
  // at the end.
  CNetzwerkSpieler * gegner = CNetzwerkSpieler::newNetzwerkSpieler(7);

  // The office makes the menu in answer to this change of the open menu, so the getter is asked
  // only afterwards.
  spiel.zustand->oeffneMenue(MENUE_Architekt);
  CArchitektenMenue * menue = buero.getArchitektenMenue();
  ASSERT_NE(menue, nullptr);
  CArchitektenMenueGebaeudeUebersicht & uebersicht = *menue->getSeiteUebersicht();
  CArchitektenMenueGebaeudeAuslastung & auslastung = *menue->getSeiteAuslastung();
  CArchitektenMenueGebaeudeListe & listenSeite = *menue->getSeiteListe();
  EXPECT_TRUE(uebersicht.istSichtbar());
  EXPECT_FALSE(auslastung.istSichtbar());
  EXPECT_FALSE(listenSeite.istSichtbar());

  // The overview: counts before, then new buildings of the player and of the opponent.
  int summen[4], hotels[3], beduerfnisse[5][3];
  // The map may already hold buildings of the player, so everything later is expected as a
  // difference from these numbers.
  for (int i = 0; i < 4; ++i)
    summen[i] = architektenZahl(uebersicht.getSummenText(i));
  for (int k = 3; k <= 5; ++k)
  {
    hotels[k - 3] = architektenZahl(uebersicht.getHotelText(k));
    for (int b = 0; b < 5; ++b)
      beduerfnisse[b][k - 3] = architektenZahl(uebersicht.getBeduerfnisText(b, k));
  }
  // Only classes 3 to 5 have a column; a building outside them would raise just a total and leave
  // the table untested.
  const auto klasse = [](const CGebaeudeTyp & t) { return t.getKomfortKlasse() >= 3 && t.getKomfortKlasse() <= 5; };
  IGebaeude * hotel = architektenHaus([&](const CGebaeudeTyp & t) { return t.istHotel() && klasse(t); }, lokal);
  IGebaeude * attraktion = architektenHaus(
    [&](const CGebaeudeTyp & t) { return t.istAttraktion() && klasse(t) && t.getBeduerfnis() < 5; }, lokal);
  IGebaeude * anderes = architektenHaus(
    [](const CGebaeudeTyp & t) { return !t.istHotel() && !t.istAttraktion() && !t.istFeriantenInformation(); },
    lokal);
  // No class test is needed here, as the opponent's hotel must not raise any field.
  IGebaeude * fremdes = architektenHaus([](const CGebaeudeTyp & t) { return t.istHotel(); }, *gegner);
  ASSERT_TRUE(hotel && attraktion && anderes && fremdes);
  EXPECT_EQ(architektenZahl(uebersicht.getSummenText(1)), summen[1]) << "counted on the clock only";
  CGUITakt & takt = spiel.manager->getTaktManager();
  // Twenty steps span one whole period, so a recount falls among them wherever the clock stood at
  // the start.
  for (int i = 0; i < CArchitektenMenueGebaeudeUebersicht::mcTaktPeriode; ++i)
    takt.schritt();
  const int hotelKlasse = hotel->getGebaeudeTyp().getKomfortKlasse();
  const int attraktionKlasse = attraktion->getGebaeudeTyp().getKomfortKlasse();
  const int bedarf = attraktion->getGebaeudeTyp().getBeduerfnis();
  // No information office was added, so this total must stay as it was.
  EXPECT_EQ(architektenZahl(uebersicht.getSummenText(0)), summen[0]);
  EXPECT_EQ(architektenZahl(uebersicht.getSummenText(1)), summen[1] + 1) << "the opponent's hotel not counted";
  EXPECT_EQ(architektenZahl(uebersicht.getSummenText(2)), summen[2] + 1);
  EXPECT_EQ(architektenZahl(uebersicht.getSummenText(3)), summen[3] + 1);
  for (int k = 3; k <= 5; ++k)
  {
    // Only the new hotel's class may rise: with a hotel of class 4, the field for 4 gains one and
    // those for 3 and 5 stay. The table cells below follow the same rule by class and need.
    EXPECT_EQ(architektenZahl(uebersicht.getHotelText(k)), hotels[k - 3] + (k == hotelKlasse ? 1 : 0)) << k;
    for (int b = 0; b < 5; ++b)
      EXPECT_EQ(architektenZahl(uebersicht.getBeduerfnisText(b, k)),
                beduerfnisse[b][k - 3] + (k == attraktionKlasse && b == bedarf ? 1 : 0))
        << b << " " << k;
  }

  // The utilisation page: everything at first, then each choice's statistic.
  const auto legenden = [&](const std::function<int(int)> & wert) {
    // The line number is passed on as the category, so the check relies on the comfort constants
    // running from 0 to 3 in the order of the lines.
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(auslastung.getLegendenText(i)->getText(), std::to_wstring(wert(i)) + L"%") << i;
  };
  // The chart and the legends take their choice separately, so both are checked after each press.
  EXPECT_EQ(auslastung.getStatistikView()->getAuswahl(), 5);
  EXPECT_FALSE(auslastung.getStatistikView()->getNurHotels());
  legenden([&](int k) { return architektenWert(lokal.getStatistikWertGesamtAuslastung(), k); });
  using S = CArchitektenMenueGebaeudeAuslastung;
  spiel.druecke(*auslastung.getBeduerfnisSchalter(S::mcSchalterHotel));
  EXPECT_TRUE(auslastung.getStatistikView()->getNurHotels());
  legenden([&](int k) { return architektenWert(lokal.getStatistikWertHotelAuslastung(), k); });
  spiel.druecke(*auslastung.getBeduerfnisSchalter(S::mcSchalterErholung));
  EXPECT_EQ(auslastung.getBeduerfnis(), 2);
  EXPECT_EQ(auslastung.getStatistikView()->getAuswahl(), 2);
  // Need 2, recreation, is picked out of each class's value, as the page does it.
  legenden([&](int k) {
    return const_cast<CStatistikWertAttraktionenAuslastung &>(lokal.getStatistikWertAttraktionenAuslastung())
      .getAktuellenWert(k)
      .get(2);
  });

  // The list: the player's buildings only; the creation event refilled it while hidden.
  CGebaeudeUndUrlauberListenAnzeiger & liste = *listenSeite.getListe();
  EXPECT_FALSE(liste.getSortierSchalter(4)->istSichtbar()) << "no player sort";
  // The loss marks the hotel: its row is later found by the text -250. It has to be booked before
  // the press on the sort switch, because spending alone does not refresh the rows.
  hotel->getGebaeudeKonto().Ausgeben(250);
  spiel.druecke(*liste.getSortierSchalter(3)); // by profit; the refresh request refills
  int eigene = 0;
  // Counted from the product list and not from the page, so buildings the map brought along are
  // included in the expected number.
  for (const CGebaeude * g : CSLSimulation::getSimulation().getGebaeudeFabrik().getProduktListe())
    if (g->getBesitzer() == &lokal)
      ++eigene;
  // A row counts as filled if its name field has text.
  const auto gefuellt = [&]() {
    int n = 0;
    for (int z = 0; z < CGebaeudeUndUrlauberListenAnzeiger::mcAnzahlZeilen; ++z)
      n += liste.getFeld(0, z)->getText().empty() ? 0 : 1;
    return n;
  };
  // Three own buildings fill three rows, nine fill all six.
  EXPECT_EQ(gefuellt(), std::min(eigene, 6));
  int zeileHotel = -1;
  for (int z = 0; z < CGebaeudeUndUrlauberListenAnzeiger::mcAnzahlZeilen; ++z)
    if (liste.getFeld(3, z)->getText() == L"-250")
      zeileHotel = z;
  ASSERT_GE(zeileHotel, 0) << "a loss shows with its minus sign";

  // Choosing the row centres the view on the building: the same position as centring on its field.
  struct SArchitektPosition : CSpielZustand::TVerbindungPosition
  {
    // Keeps every reported position, so the test can check how many came as well as compare them.
    void aufrufen(const CIntvector2D & p) override { positionen.push_back(p); }
    std::vector<CIntvector2D> positionen;
  } position;
  // Moves the view away first, so that centring on the hotel is a real change. It happens before
  // the listener is signed on and is therefore not recorded.
  spiel.zustand->setZentralesFeld(CKoordinate(5, 5));
  spiel.zustand->anmeldenAnEreignisAenderungSpielAnsichtsPosition(&position);
  spiel.druecke(*liste.getZeilenSchalter(zeileHotel));
  // One press must move the view exactly once.
  ASSERT_EQ(position.positionen.size(), 1u);
  // Going back to (5, 5) and then straight to the hotel's field records two more positions. The
  // last is the reference for the first, which came from the row.
  spiel.zustand->setZentralesFeld(CKoordinate(5, 5));
  spiel.zustand->setZentralesFeld(hotel->getKoordinate());
  // The listener is a local object, so the game state must let go of it before the test ends.
  spiel.zustand->abmeldenVonEreignisAenderungSpielAnsichtsPosition(&position);
  EXPECT_EQ(position.positionen.front(), position.positionen.back());

  // A recycled building leaves the rows at once, before it is freed.
  CSLSimulation::getSimulation().getGebaeudeFabrik().recycleGebaeudeKompositum(*hotel);
  // eigene was counted with the hotel still standing, so one less is expected. With seven own
  // buildings the next one moves up and all six rows stay full. hotel must not be used from here
  // on.
  EXPECT_EQ(gefuellt(), std::min(eigene - 1, 6));
  for (int z = 0; z < CGebaeudeUndUrlauberListenAnzeiger::mcAnzahlZeilen; ++z)
    EXPECT_NE(liste.getFeld(3, z)->getText(), L"-250") << z;

  // Closing deletes the menu with its pages, so menue and the references taken from it are invalid
  // afterwards.
  spiel.zustand->oeffneMenue(MENUE_Kein);
  EXPECT_EQ(buero.getArchitektenMenue(), nullptr);
  CNetzwerkSpieler::deleteNetzwerkSpieler(7);
}

TEST(ArchitektenMenueTest, AuslastungInProzentWirdAbgeschnittenUndNichtBegrenzt)
{
  // Each case is utilisation, capacity and expected percent. 37 of 40 is 92.5, which rounding
  // would turn into 93; 5 of 0 covers the missing capacity; 50 of 40 shows that values above 100
  // pass through.
  const int faelle[][3] = {{37, 40, 92}, {0, 40, 0}, {5, 0, 0}, {50, 40, 125}, {40, 40, 100}};
  for (const auto & f : faelle)
    EXPECT_EQ(CArchitektenMenueGebaeudeListe::auslastungInProzent(f[0], f[1]), f[2]) << f[0] << "/" << f[1];
}
