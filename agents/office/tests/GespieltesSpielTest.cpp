// A resort played as the runner's resort file builds it (two builders, two footpaths, two hotels,
// attractions, a restaurant and a second office) for a little more than a week, then every figure
// the office's windows show is held against what the game itself booked and counted on the way:
// the money, the buildings' own accounts, the guests in the hotels and each builder's state in
// every step.

#include "agents/architect/CArchitektenMenue.h"
#include "agents/architect/CArchitektenMenueGebaeudeUebersicht.h"
#include "agents/buildings/tests/SiegFensterTestHilfen.h"
#include "agents/commands/tests/AgentenTestHilfen.h"
#include "agents/manager/CManagerMenue.h"
#include "agents/manager/CManagerMenueBilanz.h"
#include "agents/manager/CManagerMenueGewinneUndVerluste.h"
#include "agents/office/CBuero.h"
#include "agents/staff/CAngestelltenUebersichtMenue.h"
#include "agents/staff/CAngestelltenUebersichtMenueAktionen.h"
#include "agents/statistics/CStatistikViewBauarbeiter.h"
#include "agents/statistics/CStatistikViewUrlauberAnzahl.h"
#include "agents/tourguide/CReiseLeiterMenue.h"
#include "agents/tourguide/CReiseleiterMenueUrlauberZahlen.h"
#include "foundation/CUText.h"
#include "foundation/ZufallSimu.h"
#include "gui/framework/controls/CRadioSchalter.h"
#include "gui/framework/views/CGUITakt.h"
#include "gui/framework/views/CTextFeld.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/core/ASimulationsBefehl.h"
#include "simulation/core/CSimulation.h"
#include "simulation/core/CZeit.h"
#include "simulation/core/ISimulationsBefehl.h"
#include "simulation/guests/CUrlauber.h"
#include "simulation/guests/CUrlauberStatistik.h"
#include "simulation/players/CGeld.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/staff/CAngestelltenPool.h"
#include "simulation/staff/CBauarbeiter.h"
#include "simulation/statistics/CAngestelltenStatistik.h"
#include "simulation/statistics/CStatistikWertBauarbeiter.h"
#include "tools/spiellaeufer/BefehlsDatei.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{
std::vector<SBefehlsZeile> ferienortBefehle()
{
  const auto pfad = std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "tools/daten/spiellaeufer/ferienort.txt";
  std::ifstream ein(pfad, std::ios::binary);
  std::stringstream inhalt;
  inhalt << ein.rdbuf();
  std::vector<SBefehlsZeile> befehle;
  std::string fehler;
  EXPECT_TRUE(leseBefehlsZeilen(inhalt.str(), pfad.string(), befehle, fehler)) << fehler;
  return befehle;
}

int gespieltZahl(CTextFeld * feld) { return std::stoi(feld->getText()); }

void pruefeGespieltesSpiel(int saat)
{
  setzeZurueckZufallSimu(saat);
  CAgentenTestSpiel spiel;
  ASSERT_TRUE(spiel.gestartet);
  spiel.fabrik.reset();
  CBuero buero(*spiel.wurzel);
  CLokalerSpieler & lokal = ALokalerSpielerKlient::getLokalerSpieler();
  CSimulation & simulation = CSLSimulation::getSimulationsObjekt();
  lokal.getKonto().setStartGeld(100000);
  for (int i = 0; i < 2; ++i)
    ASSERT_NE(lokal.stelleAngestelltenEin("Bauarbeiter"), nullptr);
  const int startGeld = lokal.getKonto().getSaldo();
  const std::vector<SBefehlsZeile> befehle = ferienortBefehle();
  ASSERT_FALSE(befehle.empty());

  // A week and a day: the first week, in which everything is built, closes, and its figures are
  // those the charts show as "last week".
  const std::uint32_t anfang = simulation.getZeitInSchritten();
  const std::uint32_t ersteWoche = simulation.getZeitConst().getWocheSeitBeginnAlsInt();
  const long schritte = 8L * CZeit::getSchritteProTag();
  std::array<long, 3> zustaende{}; // builder steps of the first week: waiting, on the way, at work
  std::array<long, 3> gastSchritte{}; // guest steps in the local hotels in the first week, comfort 3, 4, 5
  long wochenSchritte = 0;
  long baukosten = 0;
  std::size_t naechster = 0;
  CSLSimulation::pausiere(false);
  for (long n = 0; n < schritte; ++n)
  {
    const std::uint32_t jetzt = simulation.getZeitInSchritten() - anfang;
    for (; naechster < befehle.size() && befehle[naechster].schritt <= jetzt; ++naechster)
    {
      std::unique_ptr<ISimulationsBefehl> befehl(ASimulationsBefehl::newNachricht(befehle[naechster].text, &lokal));
      ASSERT_NE(befehl, nullptr) << befehle[naechster].zeile;
      const int vorher = lokal.getKonto().getSaldo();
      befehl->fuehreAus();
      baukosten += vorher - lokal.getKonto().getSaldo();
    }
    simulation.schritt();
    if (simulation.getZeitConst().getWocheSeitBeginnAlsInt() != ersteWoche)
      continue;
    for (const CBauarbeiter * b : lokal.getAngestelltenPoolConst()->getBauarbeiter())
      ++zustaende[!b->istAmZiel() ? 1 : b->istArbeitend() ? 2 : 0];
    ++wochenSchritte;
    for (const auto & [id, urlauber] : CUrlauber::getAlleUrlauber())
      if (urlauber != nullptr && urlauber->getHotel() != nullptr && urlauber->getHotel()->getBesitzer() == &lokal)
        if (const int k = urlauber->getKomfortKlasse() - 3; k >= 0 && k < 3)
          ++gastSchritte[static_cast<std::size_t>(k)];
  }
  ASSERT_EQ(naechster, befehle.size());
  ASSERT_GT(baukosten, 0);

  std::vector<IGebaeude *> eigene;
  for (CGebaeude * g : simulation.getGebaeudeFabrik().getProduktListe())
    if (g->getBesitzer() == &lokal)
      eigene.push_back(g);
  int hotels = 0, attraktionen = 0, bueros = 0, andere = 0;
  long einnahmenHotels = 0, einnahmenAndere = 0, unterhalt = 0;
  for (IGebaeude * g : eigene)
  {
    const CGebaeudeTyp & typ = g->getGebaeudeTyp();
    const long einnahmen = static_cast<long>(g->getGebaeudeKontoSeitEroeffnung().getEinnahmen()) +
                           static_cast<long>(g->getGebaeudeKonto().getEinnahmen());
    unterhalt += static_cast<long>(g->getGebaeudeKontoSeitEroeffnung().getAusgaben()) +
                 static_cast<long>(g->getGebaeudeKonto().getAusgaben());
    (typ.istHotel() ? einnahmenHotels : einnahmenAndere) += einnahmen;
    ++(typ.istFeriantenInformation() ? bueros : typ.istHotel() ? hotels : typ.istAttraktion() ? attraktionen : andere);
  }
  ASSERT_EQ(bueros, 2);
  ASSERT_EQ(hotels, 2);
  ASSERT_GE(attraktionen, 3);
  ASSERT_GT(einnahmenHotels, 0) << "guests came and paid";
  int inHotels = 0;
  for (const auto & [id, urlauber] : CUrlauber::getAlleUrlauber())
    if (urlauber != nullptr && urlauber->getHotel() != nullptr && urlauber->getHotel()->getBesitzer() == &lokal)
      ++inHotels;
  ASSERT_GT(inHotels, 0);

  // The manager's balance over the whole game: each row as the books hold it, and the whole as the
  // money moved.
  spiel.zustand->oeffneMenue(MENUE_Manager);
  ASSERT_NE(buero.getManagerMenue(), nullptr);
  CManagerMenueBilanz & bilanz = *buero.getManagerMenue()->getSeiteBilanz();
  spiel.druecke(*bilanz.getZeitraumSchalter(0));
  using B = CManagerMenueBilanz;
  const long geldBewegung = lokal.getKonto().getSaldo() - startGeld;
  const struct
  {
    int zeile;
    long betrag;
  } erwartet[] = {{B::mcZeileHotels, einnahmenHotels},
                  {B::mcZeileAttraktionen, einnahmenAndere},
                  {B::mcZeileEinnahmen, einnahmenHotels + einnahmenAndere},
                  {B::mcZeileUnterhalt, unterhalt},
                  {B::mcZeileBaukosten, baukosten},
                  {B::mcZeileAusgaben, unterhalt + baukosten},
                  {B::mcZeileGewinn, geldBewegung},
                  {B::mcZeileBilanz, geldBewegung}};
  for (const auto & e : erwartet)
    EXPECT_EQ(bilanz.getBetragText(e.zeile)->getText(), Int2Geld(static_cast<int>(e.betrag))) << "row " << e.zeile;

  // The profit and loss page over all buildings of each comfort class: the running week as the
  // buildings' own accounts of the week hold it.
  CManagerMenueGewinneUndVerluste & guv = *buero.getManagerMenue()->getSeiteGewinneUndVerluste();
  ASSERT_EQ(guv.getBeduerfnis(), 5);
  ASSERT_FALSE(guv.getNurHotels());
  long woche[3] = {};
  for (IGebaeude * g : eigene)
    if (const int k = g->getGebaeudeTyp().getKomfortKlasse() - 3; k >= 0 && k < 3)
      woche[k] += static_cast<long>(g->getGebaeudeKonto().getEinnahmen()) -
                  static_cast<long>(g->getGebaeudeKonto().getAusgaben());
  for (int k = 0; k < 3; ++k)
    EXPECT_EQ(guv.getLegendenText(k)->getText(), Int2Geld(static_cast<int>(woche[k]))) << "comfort " << k + 3;

  // The architect's overview counts the buildings that stand.
  spiel.zustand->oeffneMenue(MENUE_Architekt);
  ASSERT_NE(buero.getArchitektenMenue(), nullptr);
  CArchitektenMenueGebaeudeUebersicht & uebersicht = *buero.getArchitektenMenue()->getSeiteUebersicht();
  CGUITakt & takt = spiel.manager->getTaktManager();
  for (int i = 0; i < CArchitektenMenueGebaeudeUebersicht::mcTaktPeriode; ++i)
    takt.schritt();
  const int summen[4] = {bueros, hotels, attraktionen, andere};
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(gespieltZahl(uebersicht.getSummenText(i)), summen[i]) << i;

  // The tour guide's figure of all guests booked in now is the count of guests in the hotels.
  spiel.zustand->oeffneMenue(MENUE_Reiseleiter);
  ASSERT_NE(buero.getReiseleiterMenue(), nullptr);
  const std::wstring gaeste = buero.getReiseleiterMenue()->getSeiteZahlen()->getLegendenText(3)->getText();
  EXPECT_EQ(gaeste.substr(0, gaeste.find(L' ')), std::to_wstring(inHotels));

  // In the second week its chart shows the first week: the mean count of guests in the hotels, as
  // counted step by step, stands in the last group, labelled with that week.
  const CStatistikViewUrlauberAnzahl * zahlen = buero.getReiseleiterMenue()->getSeiteZahlen()->getStatistikView();
  ASSERT_NE(zahlen, nullptr);
  EXPECT_EQ(zahlen->getGruppe3TextFeld()->getText(), std::to_wstring(ersteWoche) + CUText(". Woche").getText());
  EXPECT_EQ(zahlen->getGruppe2TextFeld()->getText(), L"") << "no week before the first";
  int staerksteKlasse = 0;
  for (std::size_t k = 0; k < 3; ++k)
  {
    const double gezaehlt = static_cast<double>(gastSchritte[k]) / static_cast<double>(wochenSchritte);
    const int gezeigt = zahlen->getAngezeigteWerte()[6 + k];
    // Sampled every 20 steps and truncated: within a quarter above, a whole and a quarter below.
    EXPECT_GT(gezeigt, gezaehlt - 1.25) << "comfort " << k + 3;
    EXPECT_LT(gezeigt, gezaehlt + 0.25) << "comfort " << k + 3;
    staerksteKlasse = std::max(staerksteKlasse, gezeigt);
  }
  EXPECT_GT(staerksteKlasse, 0) << "guests stayed in the first week, so a bar stands";

  // The victory window's comparison: the balance as the money moved, the guests in the hotels.
  spiel.zustand->oeffneMenue(MENUE_Sieg);
  ASSERT_NE(buero.getSiegMenue(), nullptr);
  auto * vergleich = dynamic_cast<CSiegUnterMenueMultiPlayer *>(buero.getSiegMenue()->getSeite(3));
  ASSERT_NE(vergleich, nullptr);
  for (int i = 0; i < 20; ++i)
    takt.schritt();
  EXPECT_EQ(CSiegFensterTestZugang::bilanz(*vergleich, 0)->getText(), Int2Geld(static_cast<int>(geldBewegung)));
  EXPECT_EQ(CSiegFensterTestZugang::urlauber(*vergleich, 0)->getText(), std::to_wstring(inHotels));

  // The staff's activity chart for the builders in the first week: the shares of their steps spent
  // waiting, walking and at work, as counted step by step (sampled every 20 steps, so within a
  // point). Walking to a site and building are work the chart shows.
  spiel.zustand->oeffneMenue(MENUE_AngestelltenUebersicht);
  ASSERT_NE(buero.getAngestelltenUebersichtMenue(), nullptr);
  CAngestelltenUebersichtMenueAktionen & aktionen = *buero.getAngestelltenUebersichtMenue()->getSeiteAktionen();
  spiel.druecke(*aktionen.getSchalter(1));
  auto * chart = dynamic_cast<CStatistikViewBauarbeiter *>(aktionen.getStatistikView());
  ASSERT_NE(chart, nullptr);
  const long alle = zustaende[0] + zustaende[1] + zustaende[2];
  ASSERT_GT(zustaende[1], 0);
  ASSERT_GT(zustaende[2], 0);
  const auto & werte = lokal.getStatistikWertBauarbeiter().mWochenDurchschnitte;
  const int kategorien[3] = {2, 1, 0}; // waiting, on the way, at work
  for (int z = 0; z < 3; ++z)
  {
    const double gezaehlt = 100.0 * static_cast<double>(zustaende[static_cast<std::size_t>(z)]) / static_cast<double>(alle);
    const float mittel = werte[static_cast<std::size_t>(kategorien[z])][1];
    EXPECT_NEAR(mittel, gezaehlt, 1.0) << "state " << z;
    EXPECT_EQ(chart->getAngezeigteWerte()[static_cast<std::size_t>(6 + z)], static_cast<int>(mittel)) << z;
  }
  spiel.zustand->oeffneMenue(MENUE_Kein);
}
} // namespace

TEST(GespieltesSpielTest, FensterZeigenWasDasSpielGebuchtUndGezaehltHat)
{
  for (int saat : {3, 11, 29})
  {
    SCOPED_TRACE("seed " + std::to_string(saat));
    pruefeGespieltesSpiel(saat);
  }
}
