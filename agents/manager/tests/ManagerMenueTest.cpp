// The manager's menu of a running game on the shipped free beach map, opened through the office.

#include "agents/commands/tests/AgentenTestHilfen.h"
#include "agents/manager/CManagerMenue.h"
#include "agents/manager/CManagerMenueBilanz.h"
#include "agents/manager/CManagerMenueGewinneUndVerluste.h"
#include "agents/manager/CManagerMenueSpruch.h"
#include "agents/office/CBuero.h"
#include "agents/statistics/CStatistikViewBilanzKomfort.h"
#include "foundation/CUText.h"
#include "gui/framework/controls/CRadioSchalter.h"
#include "gui/framework/views/CTextFeld.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/players/CGeld.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/statistics/CAngestelltenStatistik.h"

#include <string>

// Periods: 0 the running week, 1 the last week, 2 the whole game.
namespace
{
// A hotel of comfort class 3 to 5 of the player with that income on its account.
IGebaeude * managerHotel(ISpieler & besitzer, std::uint32_t einnahmen)
{
  CGebaeudeFabrik & fabrik = CSLSimulation::getSimulation().getGebaeudeFabrik();
  for (const CGebaeudeTyp * typ : fabrik.getPrototypListe())
    if (typ->istHotel() && typ->getKomfortKlasse() >= 3 && typ->getKomfortKlasse() <= 5)
    {
      IGebaeude & haus = fabrik.produziereMitAddons(*typ);
      haus.setBesitzer(besitzer);
      haus.getGebaeudeKonto().Einnehmen(einnahmen);
      return &haus;
    }
  return nullptr;
}

void managerBilanzPruefen(CManagerMenueBilanz & seite, const CAngestelltenStatistik & statistik, int zeitraum)
{
  EXPECT_EQ(seite.getZeitraum(), zeitraum);
  for (int zeile = 0; zeile < CManagerMenueBilanz::mcAnzahlZeilen; ++zeile)
    EXPECT_EQ(seite.getBetragText(zeile)->getText(),
              Int2Geld(CManagerMenueBilanz::getBetrag(statistik, zeile, zeitraum)))
      << zeile << " in period " << zeitraum;
}

void managerLegendenPruefen(CManagerMenueGewinneUndVerluste & seite, const CAngestelltenStatistik & statistik)
{
  int werte[3] = {};
  CManagerMenueGewinneUndVerluste::getBilanzen(statistik, seite.getBeduerfnis(), seite.getNurHotels(), werte);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(seite.getLegendenText(i)->getText(), Int2Geld(werte[i])) << i;
  EXPECT_EQ(seite.getLegendenText(3)->getText(), Int2Geld(werte[0] + werte[1] + werte[2]));
}
} // namespace

TEST(ManagerMenueTest, BueroOeffnetDasMenueMitDenFinanzenDesSpielers)
{
  CAgentenTestSpiel spiel;
  ASSERT_TRUE(spiel.gestartet);
  spiel.fabrik.reset();
  CBuero buero(*spiel.wurzel);
  CLokalerSpieler & lokal = ALokalerSpielerKlient::getLokalerSpieler();
  const CAngestelltenStatistik & statistik = lokal.getAngestelltenStatistik();

  spiel.zustand->oeffneMenue(MENUE_Manager);
  CManagerMenue * menue = buero.getManagerMenue();
  ASSERT_NE(menue, nullptr);
  CManagerMenueBilanz & bilanz = *menue->getSeiteBilanz();
  CManagerMenueGewinneUndVerluste & gv = *menue->getSeiteGewinneUndVerluste();
  EXPECT_TRUE(bilanz.istSichtbar());
  EXPECT_FALSE(gv.istSichtbar());
  EXPECT_FALSE(menue->getSeiteSpruch()->istSichtbar());
  EXPECT_EQ(menue->getSeiteSpruch()->getSpruch()->getText(), CUText("AgentenUnterMenueSpruch").getText());

  // The balance opens on the whole game, its title replaced.
  EXPECT_EQ(bilanz.getTitel()->getText(), CUText("Gesamtbilanz").getText());
  EXPECT_TRUE(bilanz.getZeitraumSchalter(0)->getSchaltZustand());
  managerBilanzPruefen(bilanz, statistik, 2);
  // The profit is the balance, building costs included.
  for (int p = 0; p < 3; ++p)
    EXPECT_EQ(CManagerMenueBilanz::getBetrag(statistik, CManagerMenueBilanz::mcZeileBilanz, p),
              CManagerMenueBilanz::getBetrag(statistik, CManagerMenueBilanz::mcZeileGewinn, p))
      << p;

  // The profit and loss page opens on the whole balances.
  EXPECT_EQ(gv.getBeduerfnis(), 5);
  EXPECT_FALSE(gv.getNurHotels());
  managerLegendenPruefen(gv, statistik);

  // Income of the player's hotel: the account change updates the statistics, and both pages follow.
  const int einnahmenVorher = statistik.getEinnahmenHotels(0);
  IGebaeude * hotel = managerHotel(lokal, 1000);
  ASSERT_NE(hotel, nullptr);
  lokal.getKonto().Einnehmen(1);
  ASSERT_EQ(statistik.getEinnahmenHotels(0), einnahmenVorher + 1000);
  managerBilanzPruefen(bilanz, statistik, 2);
  managerLegendenPruefen(gv, statistik);

  // The period switches: title and amounts each time.
  spiel.druecke(*bilanz.getZeitraumSchalter(1));
  EXPECT_EQ(bilanz.getTitel()->getText(), CUText("Bilanz letzte Woche").getText());
  managerBilanzPruefen(bilanz, statistik, 1);
  spiel.druecke(*bilanz.getZeitraumSchalter(2));
  EXPECT_EQ(bilanz.getTitel()->getText(), CUText("Bilanz laufende Woche").getText());
  managerBilanzPruefen(bilanz, statistik, 0);
  EXPECT_EQ(bilanz.getBetragText(CManagerMenueBilanz::mcZeileHotels)->getText(),
            Int2Geld(einnahmenVorher + 1000));

  // The need selector's choices: hotels alone, one need's attractions, everything again.
  using S = CManagerMenueGewinneUndVerluste;
  struct SFall
  {
    int schalter;
    int beduerfnis;
    bool nurHotels;
  };
  const SFall faelle[] = {{S::mcSchalterHotel, 5, true},
                          {S::mcSchalterSport, 1, false},
                          {S::mcSchalterAbenteuer, 4, false},
                          {S::mcSchalterZufriedenheit, 5, false}};
  for (const SFall & fall : faelle)
  {
    spiel.druecke(*gv.getBeduerfnisSchalter(fall.schalter));
    EXPECT_EQ(gv.getBeduerfnis(), fall.beduerfnis);
    EXPECT_EQ(gv.getNurHotels(), fall.nurHotels);
    EXPECT_EQ(gv.getStatistikView()->getAuswahl(), fall.beduerfnis);
    EXPECT_EQ(gv.getStatistikView()->getNurHotels(), fall.nurHotels);
    managerLegendenPruefen(gv, statistik);
  }

  // Closed: no page hears the statistics any more; a reopening starts on the whole game again.
  spiel.zustand->oeffneMenue(MENUE_Kein);
  EXPECT_EQ(buero.getManagerMenue(), nullptr);
  lokal.getKonto().Einnehmen(1);
  spiel.zustand->oeffneMenue(MENUE_Manager);
  ASSERT_NE(buero.getManagerMenue(), nullptr);
  EXPECT_EQ(buero.getManagerMenue()->getSeiteBilanz()->getZeitraum(), 2);
  spiel.zustand->oeffneMenue(MENUE_Kein);
}

// What the player reads on the balance page after known bookings of the running week, worked out
// here from the bookings alone: income as it came, each expense as a positive amount, "Ausgaben:"
// their sum with the building costs, "Gewinn" income minus that sum, the same as the balance.
TEST(ManagerMenueTest, BilanzZeigtGebuchteBetraegeMitIhrenVorzeichen)
{
  CAgentenTestSpiel spiel;
  ASSERT_TRUE(spiel.gestartet);
  spiel.fabrik.reset();
  CBuero buero(*spiel.wurzel);
  CLokalerSpieler & lokal = ALokalerSpielerKlient::getLokalerSpieler();
  auto & statistik = const_cast<CAngestelltenStatistik &>(lokal.getAngestelltenStatistik());
  spiel.zustand->oeffneMenue(MENUE_Manager);
  ASSERT_NE(buero.getManagerMenue(), nullptr);
  CManagerMenueBilanz & bilanz = *buero.getManagerMenue()->getSeiteBilanz();
  spiel.druecke(*bilanz.getZeitraumSchalter(2)); // the running week

  // Whatever the week held before (expenses kept negative), as the player saw it.
  const int hotels = statistik.getEinnahmenHotels(0), attraktionen = statistik.getEinnahmenAttraktionen(0);
  const int unterhalt = -statistik.getAusgabenUnterhalt(0), animation = -statistik.getAusgabenAnimation(0);
  const int marketing = -statistik.getAusgabenMarketing(0), sabotage = -statistik.getAusgabenSabotage(0);
  const int baukosten = -statistik.getAusgabenBaukosten(0);

  ASSERT_NE(managerHotel(lokal, 1000), nullptr);
  statistik.bucheAusgabeAngestellter(&lokal, "Berater", 300);
  statistik.bucheAusgabeAngestellter(&lokal, "Animateur", 200);
  statistik.bucheAusgabeAngestellter(&lokal, "Bauarbeiter", 50);
  lokal.getKonto().Einnehmen(1);

  using B = CManagerMenueBilanz;
  const int einnahmen = hotels + 1000 + attraktionen;
  const int ausgaben = unterhalt + animation + 200 + marketing + 300 + sabotage + baukosten + 50;
  const struct
  {
    int zeile;
    int betrag;
  } erwartet[] = {{B::mcZeileHotels, hotels + 1000},
                  {B::mcZeileEinnahmen, einnahmen},
                  {B::mcZeileMarketing, marketing + 300},
                  {B::mcZeileAnimation, animation + 200},
                  {B::mcZeileBaukosten, baukosten + 50},
                  {B::mcZeileAusgaben, ausgaben},
                  {B::mcZeileGewinn, einnahmen - ausgaben},
                  {B::mcZeileBilanz, einnahmen - ausgaben}};
  for (const auto & e : erwartet)
    EXPECT_EQ(bilanz.getBetragText(e.zeile)->getText(), Int2Geld(e.betrag)) << "row " << e.zeile;
  spiel.zustand->oeffneMenue(MENUE_Kein);
}
